#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string_view>

#include "platform/input/event.h"
#include "platform/screen/window_manager.h"

class Host;

// Whether the application, rather than the system, decides when the writing area is shown.
enum class InputAreaPolicy : uint16_t { StayOpen = 0, Custom = 1 };

// True when the event was handled.
using FormEventHandler = std::function<bool(const SystemEvent&)>;

struct SystemForm {
  uint16_t id = 0;
  ScreenExtent size;
  SystemWindow window;
  InputAreaPolicy inputAreaPolicy = InputAreaPolicy::StayOpen;
  FormEventHandler handler;
  bool drawn = false;
};

// The launcher's one alert, which shows its three texts in a row.
inline constexpr uint16_t kTextAlert = 2001;

// Forms, which to a game are only a claim on the screen, and alerts.
class FormManager {
 public:
  explicit FormManager(Host& host) : host_(host) {}

  // A form without title or menu at the screen's top left. It lives until FrmCloseAllForms.
  SystemForm& FrmNewForm(uint16_t id, ScreenExtent size);
  void FrmSetEventHandler(SystemForm& form, FormEventHandler handler) const;
  void FrmSetActiveForm(SystemForm& form) { active_ = &form; }
  void FrmDrawForm(SystemForm& form) const { form.drawn = true; }
  SystemWindow& FrmGetWindowHandle(SystemForm& form) const { return form.window; }
  void FrmSetDIAPolicyAttr(SystemForm& form, InputAreaPolicy policy) const;
  void FrmCloseAllForms();

  SysError FrmCustomAlert(uint16_t alert, std::string_view first, std::string_view second,
                          std::string_view third);

  const SystemForm* ActiveForm() const { return active_; }

 private:
  Host& host_;
  std::list<SystemForm> forms_;
  SystemForm* active_ = nullptr;
};
