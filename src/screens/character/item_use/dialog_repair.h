#pragma once

#include <vector>

#include "game/widgets/item_stepper.h"
#include "ui/dialog.h"
#include "ui/helpers/paged_list.h"

struct GameContext;

// The player's hammers and worn equipment. Each OK is one attempt at a repair; only Cancel answers.
class SDialogRepair final : public SDialog {
 public:
  explicit SDialogRepair(GameContext& context);

  // A broken hammer leaves none chosen.
  void Open(const SItem& hammer);

 private:
  void AddControls();
  void CollectItems(const SItem& hammer);
  void FillItemList();
  void DoRepair();
  StateCode Close();

  GameContext& context_;
  int skill_ = 0;
  std::vector<SItem*> wornItems_;  // One for each row of the list.
  ItemStepper hammers_;
  PagedList list_;
};
