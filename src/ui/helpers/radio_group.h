#pragma once

#include <vector>

#include "ui/handler.h"
#include "ui/skin/click.h"

class SCtrl;
class SDialog;

// Controls of which one is checked: tabs, filters, choices. Each stands for a value. The group
// points at its controls, so begin it again whenever the dialog is rebuilt.
class RadioGroup {
 public:
  // When the player picks a control it is checked, and `onPick` gets its value.
  void Begin(SDialog& dialog, Handler<int> onPick, Click click = Click::Select);
  // The control is placed already.
  void Add(SCtrl& ctrl, int value);
  // A value that no control has leaves all unchecked.
  void Select(int value);
  int Value() const { return value_; }

 private:
  struct Choice {
    SCtrl* ctrl;
    int value;
  };

  SDialog* dialog_ = nullptr;
  Handler<int> onPick_;
  Click click_ = Click::None;
  std::vector<Choice> choices_;
  int value_ = 0;
};
