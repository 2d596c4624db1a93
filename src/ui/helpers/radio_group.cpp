/*
 * Ties controls to values: a pick checks its control before the handler runs, so Value() is
 * already new there. Begin must precede Add.
 */
#include "ui/helpers/radio_group.h"

#include <utility>

#include "ui/dialog.h"

void RadioGroup::Begin(SDialog& dialog, Handler<int> onPick, Click click) {
  dialog_ = &dialog;
  onPick_ = std::move(onPick);
  click_ = click;
  // value_ stays as it was until the next Select.
  choices_.clear();
}

void RadioGroup::Add(SCtrl& ctrl, int value) {
  choices_.push_back({&ctrl, value});
  dialog_->On(ctrl.Id(), click_, [this, value] {
    Select(value);
    return onPick_(value);
  });
}

void RadioGroup::Select(int value) {
  value_ = value;
  for (const Choice& choice : choices_) choice.ctrl->SetChecked(choice.value == value);
}
