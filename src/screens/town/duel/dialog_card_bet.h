#pragma once

#include "ui/dialog.h"
#include "ui/helpers/stepper.h"

struct SNpc;

// Asks for the bet of a card duel, up to the most that the person will play for. It answers its
// owner with OK or Cancel.
class SDialogCardBet final : public SDialog {
 public:
  using SDialog::SDialog;

  void Open(const SNpc& person);
  int Bet() const { return bet_.Value(); }

 private:
  void ShowBet();

  Stepper bet_;
  STextCtrl betText_;
};
