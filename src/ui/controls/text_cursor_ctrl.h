#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/ctrl.h"
#include "ui/skin/text_styles.h"

// An edit line with a blinking cursor after its text. Its owner does the typing.
class STextCursorCtrl : public SCtrl {
 public:
  STextCursorCtrl() : SCtrl(kTickEvents) {}

  // Empties the line. The style's background is painted.
  void Setup(const TextStyle& style, Colour cursor, int maxLength);
  void SetText(std::string_view text);
  const std::string& GetText() const { return text_; }
  // Refuses a character beyond the maximum length or the line's width.
  void InsertChar(char character);
  void DeleteChar();

  int HandleTick() override;
  void Draw() override;
  std::string ShownText() const override { return text_; }

 private:
  void ShowCursor();
  // In the selected font: whether the text and the cursor after it fit the line.
  bool HasRoomFor(std::string_view text) const;

  std::string text_;
  TextStyle style_;
  Colour cursorColour_;
  int maxLength_ = 0;
  bool cursorShown_ = false;
  std::uint32_t lastBlink_ = 0;
};
