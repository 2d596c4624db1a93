// The part of ItemsPage that moves, uses and equips items.

#include <string>

#include "core/clock/clock.h"
#include "core/sound/sound_table.h"
#include "core/text/format.h"
#include "data/player/item_count.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "screens/character/inventory/items_page.h"
#include "ui/dialog.h"

namespace {

constexpr uint32_t kDoubleTapMilliseconds = 400;

}  // namespace

// Asked anew for each action, so a threat that arises while the page is open counts at once.
Threat ItemsPage::CurrentThreat() const {
  return context_.threat.IsUnderThreat() ? Threat::Immediate : Threat::None;
}

// Both taps must hit the same cell, at different times and at most 400 ms apart: after a tap at
// 1000, one at 1400 counts and one at 1401 does not. The unsigned difference stays right when the
// clock wraps around, as 100 - 4294967196 gives 200.
bool ItemsPage::IsSecondTap(uint32_t now) const {
  return grid_.LastReport().tapped && lastTap_ && lastTap_->cell == grid_.Selection() &&
         now != lastTap_->time && now - lastTap_->time <= kDoubleTapMilliseconds;
}

void ItemsPage::OnItemActivated() {
  const uint32_t now = context_.ui.clock.GetMilliseconds();
  if (grid_.LastReport().wantsEquip) {
    EquipItem();
  } else if (IsSecondTap(now)) {
    // Forgotten before acting, so that a third quick tap starts a new pair.
    lastTap_.reset();
    showsContainer_ ? TakeItem() : UseItem();
  } else {
    // A move of the selection is no tap, so neither half of a double tap.
    screen_.PlayClick(Click::Select);
    lastTap_.reset();
    if (grid_.LastReport().tapped) lastTap_ = Tap{grid_.Selection(), now};
    ShowSelectedItem();
    // Comes after ShowSelectedItem, which would otherwise write the item's text over a refusal.
    if (grid_.LastReport().wantsUse) UseItem();
  }
}

void ItemsPage::TakeItem() {
  const SItemSlotInfo* cell = grid_.SelectedCell();
  if (!cell) return;
  // Fetched before the item changes hands, since the message needs it afterwards. For money the
  // type's price is the amount: a price of 50 reads "You have taken 50 gold."
  const SItemType& type = cell->Type();
  context_.player.AddFoundItems(container_->RemoveItem(&cell->Item()));
  if (type.Is(ItemCategory::Money)) {
    AfterMove("bsnd_money", FormatText("You have taken %u gold.", type.price));
  } else {
    AfterMove("bsnd_pickup", FormatText("You have taken %s.", DescribeItemCount(type, 1)));
  }
}

void ItemsPage::DropItem() {
  const SItemSlotInfo* cell = grid_.SelectedCell();
  if (!cell) return;
  // The message is built from the item that AddItem returns, in its new place. container_ is not
  // tested, as only the drop button leads here and it is disabled without a container.
  const SItem& item = container_->AddItem(context_.player.RemoveFromInventory(cell->Item()));
  AfterMove("bsnd_drop", FormatText("You have dropped %s.", DescribeItemCount(*item.type, 1)));
}

// Removes the one cell instead of refilling the grid. It does not call ShowSelectedItem, whose
// text would take the place of the message. The last tap is dropped because another item may move
// into the cell, and a quick tap would then move that one too.
void ItemsPage::AfterMove(std::string_view sound, std::string_view message) {
  grid_.RemoveSelectedItem();
  lastTap_.reset();
  UpdateFilterButtons();
  UpdateUseButton();
  onPackChanged_();
  context_.sounds.PlaySound(sound);
  info_.ShowStatus(message);
}

void ItemsPage::UseItem() {
  const SItemSlotInfo* cell = grid_.SelectedCell();
  if (!cell) return;
  SItem& item = cell->Item();
  const ItemUse use = GetItemUse(*item.type, CurrentThreat());
  switch (use.kind) {
    case ItemUse::Kind::None: return;
    case ItemUse::Kind::Read:
      // The teaching happens here, while the argument is worked out, so it is done before the
      // dialog opens.
      return dialogs_.OpenItemReadDialog(
          *item.type, LearnFromReading(context_.player, *item.type, context_.content));
    case ItemUse::Kind::Brew: return dialogs_.OpenAlchemyDialog(item);
    case ItemUse::Kind::Repair: return dialogs_.OpenRepairDialog(item);
    case ItemUse::Kind::TooDangerous: screen_.PlayClick(Click::Select); break;
    // The refill shows the item's text, so it has to precede the refusal below.
    case ItemUse::Kind::Unusable: UpdateItemLists(Position::Kept); break;
  }
  info_.ShowStatus(use.refusal);
}

void ItemsPage::EquipItem() {
  SItem& item = grid_.SelectedCell()->Item();
  const EquipResult result = ToggleEquipped(context_.player, item, CurrentThreat(),
                                            ShowsInfo() ? Wording::Full : Wording::Brief);
  switch (result.outcome) {
    case EquipResult::Outcome::Ignored: return ShowSelectedItem();
    case EquipResult::Outcome::NeedsHand: return AskForHand(item);
    case EquipResult::Outcome::Changed: return AfterEquipping(result.message);
    case EquipResult::Outcome::Refused:
      UpdateItemLists(Position::Kept);
      info_.ShowStatus(result.message);
      return screen_.PlayClick(Click::Select);
  }
}

// Nothing is equipped until the answer arrives, and any answer but left or right leaves all as it
// was. The handler holds the item by reference, so the item must stay where it is until then.
void ItemsPage::AskForHand(SItem& item) {
  screen_.PlayClick(Click::Select);
  screen_.ShowMessageBox("On left or right hand?", kAnswerLeft | kAnswerRight,
                         [this, &item](int answer) {
                           if (answer != kAnswerLeft && answer != kAnswerRight) return;
                           const Hand hand = answer == kAnswerLeft ? Hand::Second : Hand::First;
                           AfterEquipping(WieldInHand(context_.player, item, hand));
                         });
}

// The message is set after the refill, which ends by showing the item's own text.
void ItemsPage::AfterEquipping(std::string_view message) {
  AfterPackChange();
  info_.ShowStatus(message);
  context_.sounds.PlaySound("bsnd_wear");
}

// Serves the dialogs as well, as the callback they were given in the constructor.
void ItemsPage::AfterPackChange() {
  UpdateItemLists(Position::Kept);
  onPackChanged_();
}
