/*
 * Lists the player's damaged items with their repair prices and mends the selected one for gold.
 * Open builds the controls and calls FillRows, which fills the list and damaged_ side by side, so
 * a row number finds its item. RepairSelected charges the player, then rebuilds the rows and the
 * gold text.
 */
#include "screens/town/shop/dialog_repair_shop.h"
#include "core/layouts/control_ids.h"
#include "screens/character/item_use/repair_rules.h"

#include "core/sound/sound_table.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "screens/town/shop/repair_prices.h"

namespace {

constexpr int kGoldId = RepairShopControls::kGold;
constexpr int kHeadingId = RepairShopControls::kHeading;
constexpr int kListId = RepairShopControls::kList;
constexpr int kRepairId = RepairShopControls::kRepair;
constexpr int kPromptId = RepairShopControls::kPrompt;
constexpr int kPageUpId = RepairShopControls::kUp;
constexpr int kPageDownId = RepairShopControls::kDown;
constexpr int kGoldBoxId = RepairShopControls::kGoldBox;

constexpr int kPriceColumnWidth = 80;

}  // namespace

SDialogRepairShop::SDialogRepairShop(GameContext& context)
    : SDialog(context.ui), context_(context) {}

void SDialogRepairShop::Open(int priceFactor) {
  // Must be set before FillRows, which prices each row with it.
  priceFactor_ = priceFactor;
  BeginFramedLayout(Layout::RepairShop);
  AddLabel(kHeadingId, "Repair", kTitleText.On(kBlack).Centred());
  AddBox(kGoldBoxId);
  Place(gold_, kGoldId).SetStyle(kBodyText.On(kBlack).Centred().Middle());
  AddLabel(kPromptId, "Select the item to be repaired:", kBodyText.In(kWhite));
  Place(list_, kListId).Setup(kBodyText.On(kBlack)).SetNoFrame().SetTextColumn(kPriceColumnWidth);
  list_.PlaceArrows(kPageUpId, kPageDownId, {.repeats = true}).OnSelect({});
  AddButton(kRepairId, kRepairButton, Key::Use);
  On(kRepairId, Click::None, [this] { RepairSelected(); });
  AddAnswerButton(kCancelId, kCancelButton, Key::Cancel);
  FillRows(0);
  ShowGold();
}

// Rebuilds both lists from the inventory. The pointers lead to the inventory's own items, so they
// hold only while it is left unchanged.
void SDialogRepairShop::FillRows(int selection) {
  damaged_.clear();
  list_.Clear();
  for (SItem& item : context_.player.GetInventory()) {
    if (!NeedsRepair(item)) continue;
    damaged_.push_back(&item);
    list_.AddRow({.text = item.type->displayName,
                  .rightText = GoldText(GetRepairPrice(item, priceFactor_, context_.player))});
  }
  list_.Refresh();
  list_.SetSelection(selection);
}

// Does nothing without a selected row or enough money.
void SDialogRepairShop::RepairSelected() {
  if (!list_.SelectedRow()) return;
  SItem& item = *damaged_[list_.Selection()];
  // Worked out before Refill, because the price depends on the value the item still lacks.
  const int price = GetRepairPrice(item, priceFactor_, context_.player);
  if (!context_.player.HasMoney(price)) return;

  context_.sounds.PlaySound("bsnd_repairok");
  item.Refill();
  context_.player.RemoveMoney(price);
  // The repaired item may drop out, so the same row number can now mean the next damaged item.
  FillRows(list_.Selection());
  ShowGold();
}

void SDialogRepairShop::ShowGold() {
  gold_.SetText(ToNumberGlyphs(
      FormatText("Player gold:\r%s%c", FormatBigNumber(context_.player.GetMoney()), kCoinGlyph)));
}
