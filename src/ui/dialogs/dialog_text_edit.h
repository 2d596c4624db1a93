#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/controls/text_cursor_ctrl.h"
#include "ui/dialog.h"

// An edit line with a keyboard on the screen, for the player's name. The first letter of each word
// is a capital unless the player says otherwise. It answers kOkId or kCancelId.
class SDialogTextEdit : public SDialog {
 public:
  using SDialog::SDialog;

  void Open(std::string_view text = {});
  void SetText(std::string_view text);
  const std::string& GetText() const { return line_.GetText(); }

 private:
  enum class Shift { Off, NextLetter, Locked };

  static constexpr size_t kLetterCount = 26;

  void AddKeys();
  void SetUpKey(SButtonCtrl& key, std::string_view caption, Action action);
  void TypeChar(char character);
  void Backspace();
  void NextKeyboardMode();
  void SetWordStart(bool atWordStart);
  void UpdateCaptions();

  std::array<SButtonCtrl, kLetterCount> letters_;
  STextCursorCtrl line_;
  STextCtrl indicator_;
  Shift shift_ = Shift::Off;
};
