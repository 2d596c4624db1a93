#pragma once

#include "ui/dialog.h"

struct GameContext;
struct SNpc;

// A trainer's lessons: each raises the trainer's skill by one point. It stays open for as many as
// the player wants and can pay.
class SDialogTraining final : public SDialog {
 public:
  explicit SDialogTraining(GameContext& context);

  void Open(const SNpc& trainer);

 private:
  void Describe();
  void Train();

  GameContext& context_;
  const SNpc* trainer_ = nullptr;
  int cost_ = 0;

  STextCtrl level_;
  STextCtrl verdict_;
  STextCtrl gold_;
  SButtonCtrl train_;
};
