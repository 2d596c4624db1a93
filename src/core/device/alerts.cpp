/*
 * The public alerts differ only in what they format; one helper then shows the finished text
 * through the form manager. ContactRequest shows nothing itself and only builds text.
 */
#include "core/device/alerts.h"

#include "core/text/format.h"
#include "platform/screen/form_manager.h"

namespace {

void ShowAlert(FormManager& forms, std::string_view text) {
  forms.FrmCustomAlert(kTextAlert, text, "", "");
}

}  // namespace

void AlertWithNumber(FormManager& forms, std::string_view format, uint32_t number) {
  ShowAlert(forms, FormatText(format, number));
}

void AlertWithTwoNumbers(FormManager& forms, std::string_view format, uint32_t a, uint32_t b) {
  ShowAlert(forms, FormatText(format, a, b));
}

void AlertWithTextAndNumbers(FormManager& forms, std::string_view format, std::string_view text,
                             uint32_t a, uint32_t b) {
  ShowAlert(forms, FormatText(format, text, a, b));
}

std::string ContactRequest() {
  std::string request = "Please contact us at ";
  for (const char character : std::string_view(VALDRUNE_SUPPORT_ADDRESS)) {
    // A percent sign is doubled so that formatting turns it back into one: "a%b" is written as
    // "a%%b".
    request.append(character == '%' ? 2 : 1, character);
  }
  return request;
}
