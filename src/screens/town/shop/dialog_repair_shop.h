#pragma once

#include <vector>

#include "ui/dialog.h"
#include "ui/helpers/paged_list.h"

struct GameContext;
struct SItem;

// A smith's repairs: the player's damaged gear, each piece with the price of making it as new.
class SDialogRepairShop final : public SDialog {
 public:
  explicit SDialogRepairShop(GameContext& context);

  // The smith's factor, in tenths.
  void Open(int priceFactor);

 private:
  void FillRows(int selection);
  void RepairSelected();
  void ShowGold();

  GameContext& context_;
  int priceFactor_ = 0;
  std::vector<SItem*> damaged_;  // one for each row

  PagedList list_;
  STextCtrl gold_;
};
