/*
 * Joins a caption, a framed box, a number and a stepper into one control. The stepper holds the
 * value, and the text is rewritten from it after each click and each Set. Place has to come first,
 * as it puts the controls into the dialog and connects the arrows.
 */
#include "game/dialogs/enchanting/number_field.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "ui/dialog.h"

NumberField& NumberField::Place(SDialog& dialog, const Ids& ids, std::string_view caption,
                                Handler<int> onChange) {
  dialog.Place(caption_, ids.caption).Setup(caption, kBodyText.Middle());
  dialog.Place(box_, ids.box).SetStyle(kSmallFrame, kAllSides).SetFill(kBlack);
  dialog.Place(number_, ids.number).SetStyle(kBodyText.On(kBlack).Middle());
  // The text is updated before the caller's handler runs. The handler captures this field's
  // address, so the field must not be moved once placed.
  stepper_.Place(dialog, ids.lower, ids.raise, [this, then = std::move(onChange)](int number) {
    ShowNumber();
    return then(number);
  });
  return *this;
}

NumberField& NumberField::PlaceTens(SDialog& dialog, int lowerId, int raiseId) {
  constexpr int kTen = 10;
  stepper_.PlaceJumps(dialog, lowerId, raiseId, kTen);
  return *this;
}

void NumberField::Set(int number, int maximum) {
  // The range goes first, so that the number is set against the new maximum and not the one from
  // the last use.
  stepper_.SetRange(1, maximum);
  stepper_.SetValue(number);
  ShowNumber();
}

void NumberField::SetVisible(bool visible) {
  // The arrows for tens are included even if PlaceTens was never called, as with the charges of a
  // wand.
  for (SCtrl* ctrl : std::initializer_list<SCtrl*>{
           &caption_, &box_, &number_, &stepper_.Arrows().Previous(), &stepper_.Arrows().Next(),
           &stepper_.Jumps().Previous(), &stepper_.Jumps().Next()}) {
    ctrl->SetVisible(visible);
  }
}

void NumberField::ShowNumber() { number_.SetText(std::to_string(stepper_.Value())); }
