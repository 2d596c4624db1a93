#pragma once

#include <string_view>

#include "ui/controls/border_ctrl.h"
#include "ui/controls/text_ctrl.h"
#include "ui/helpers/stepper.h"

// A caption and a boxed number from 1 up, with arrows that step it by one and, if placed, by ten.
class NumberField {
 public:
  struct Ids {
    int caption;
    int box;
    int number;
    int lower;
    int raise;
  };

  // `onChange` gets the new number after a click.
  NumberField& Place(SDialog& dialog, const Ids& ids, std::string_view caption,
                     Handler<int> onChange);
  NumberField& PlaceTens(SDialog& dialog, int lowerId, int raiseId);

  // Does not call the handler.
  void Set(int number, int maximum);
  void SetVisible(bool visible);

 private:
  void ShowNumber();

  STextCtrl caption_;
  SBorderCtrl box_;
  STextCtrl number_;
  Stepper stepper_;
};
