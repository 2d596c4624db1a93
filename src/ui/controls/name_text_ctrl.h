#pragma once

#include <string>
#include <string_view>

#include "ui/ctrl.h"
#include "ui/skin/text_styles.h"

// A name and a description side by side in two colours, centred as a pair.
class SNameTextCtrl : public SCtrl {
 public:
  void SetStyle(const TextStyle& nameStyle, Colour descriptionColour);
  void SetName(std::string_view name);
  void SetTitle(std::string_view description);

  void Draw() override;
  std::string ShownText() const override { return name_ + ' ' + description_; }
  bool IsTextCut() const override;

 private:
  // In the font that is selected. The name stands to its left.
  Rect DescriptionBox() const;
  int NameWidth() const;

  std::string name_;
  std::string description_;
  TextStyle style_;
  Colour descriptionColour_;
};
