/*
 * Keeps the forms in a list and passes alerts to the host as one text.
 */
#include "platform/screen/form_manager.h"

#include <string>
#include <utility>

#include "platform/host.h"

SystemForm& FormManager::FrmNewForm(uint16_t id, ScreenExtent size) {
  // A list never moves its elements, so references handed out earlier, and active_, survive new
  // forms.
  return forms_.emplace_back(SystemForm{.id = id, .size = size});
}

void FormManager::FrmSetEventHandler(SystemForm& form, FormEventHandler handler) const {
  form.handler = std::move(handler);
}

void FormManager::FrmSetDIAPolicyAttr(SystemForm& form, InputAreaPolicy policy) const {
  form.inputAreaPolicy = policy;
}

void FormManager::FrmCloseAllForms() {
  // active_ points into forms_ and would dangle once the list is cleared.
  active_ = nullptr;
  forms_.clear();
}

SysError FormManager::FrmCustomAlert(uint16_t alert, std::string_view first,
                                     std::string_view second, std::string_view third) {
  if (alert != kTextAlert) return SysError::NotFound;
  // Nothing is put between the texts: "a", "b" and "c" show as "abc".
  host_.ShowAlert(std::string(first).append(second).append(third));
  return SysError::None;
}
