/*
 * Lists the inventory items that can be worked on, describes the selected one and leads on to the
 * next step. Open records who does the work and how much storage they can fill, then builds the
 * controls and calls FillList, which stores inventory indices in the rows. SelectedItem turns the
 * selected row back into an item for DescribeItem and Choose. A null `enchanter_` stands for a
 * spell and decides what follows a step: the dialog closes after a spell's, while an enchanter's
 * list is filled again and stays open.
 */
#include "game/dialogs/enchanting/dialog_enchant_item.h"

#include <optional>
#include <string>

#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "data/people/npc.h"
#include "data/player/player.h"
#include "game/dialogs/enchanting/wand_rules.h"
#include "game/game_context.h"

namespace {

constexpr int kListCaptionId = EnchantItemChoiceControls::kCaption;
constexpr int kListId = EnchantItemChoiceControls::kList;
constexpr int kPageUpId = EnchantItemChoiceControls::kUp;
constexpr int kPageDownId = EnchantItemChoiceControls::kDown;
constexpr int kDescriptionId = EnchantItemChoiceControls::kDescription;
constexpr int kStorageId = EnchantItemChoiceControls::kStorage;
constexpr int kDescriptionFrameId = EnchantItemChoiceControls::kBox;

}  // namespace

SDialogEnchantItem::SDialogEnchantItem(GameContext& context)
    : SDialog(context.ui), context_(context) {}

void SDialogEnchantItem::Open(const SNpc* enchanter, int magnitude, Mode mode) {
  enchanter_ = enchanter;
  // This limit belongs to whoever does the work and knows nothing of the item. Enchantment lowers
  // the limit it is given to the item's own capacity: 300 here and a capacity of 120 leave 120.
  storageLimit_ = kStoragePerLevel * (enchanter ? enchanter->enchantPower : magnitude);
  mode_ = mode;

  Reset();
  BeginFramedLayout(Layout::EnchantItemChoice);
  AddFrame(kDescriptionFrameId);
  AddTitle(mode == Mode::Recharge ? "Select the item to be recharged"
                                  : "Select the item to be enchanted");
  AddLabel(kListCaptionId, "Items:");
  Place(list_, kListId).Setup(kBodyText.On(kBlack));
  list_.PlaceArrows(kPageUpId, kPageDownId, kUpDownArrows).OnSelect([this] { DescribeItem(); });
  Place(description_, kDescriptionId).Setup({});
  AddStorageLine();
  AddButton(kOkId, kOkButton);
  On(kOkId, Click::Confirm, [this] { Choose(); });
  AddButton(kClose, kCancelButton);
  On(kClose, Click::Confirm, [this] { return Close(); });
  // Has to come last, because it fills the list and also writes the description, and both must be
  // placed by then.
  FillList();
}

// The messages of the recharge dialog may be wider than it is, and leave their edges on this one.
void SDialogEnchantItem::Draw() {
  if (SubDialog() == &recharge_ && recharge_.IsInvalid()) Invalidate();
  SDialog::Draw();
}

void SDialogEnchantItem::AddStorageLine() {
  // Recharging by a spell involves no storage limit, so the line is left out. An enchanter's limit
  // is shown in both modes.
  if (!enchanter_ && mode_ == Mode::Recharge) return;
  AddLabel(kStorageId, FormatText("%s can enchant items up to %u storage.",
                                  enchanter_ ? enchanter_->displayName : "You", storageLimit_));
}

// The selection keeps its row, so the item that follows a finished one is next.
void SDialogEnchantItem::FillList() {
  const int selection = list_.Selection();
  list_.Clear();
  for (int index = 0; const SItem* item = context_.player.GetInventoryItem(index); ++index) {
    // The two tests never hold for the same item: CanBeEnchanted wants one without effects, and
    // GetChargesToRefill gives nothing for such an item. Enchant mode thus lists blank items
    // together with wands that lack charges, and Recharge mode lists just those wands.
    if (mode_ == Mode::Enchant && CanBeEnchanted(*item)) {
      list_.AddRow({.text = item->type->displayName, .data = index});
    } else if (GetChargesToRefill(*item)) {
      list_.AddRow({.text = item->GetName(context_.content), .data = index});
    }
  }
  list_.Refresh();
  list_.SetSelection(selection);
  DescribeItem();
}

SItem* SDialogEnchantItem::SelectedItem() const {
  // The row data is an index into the inventory, not the row number. It holds only as long as the
  // inventory keeps its order, so the list must be filled again after a change.
  return list_.SelectedRow() ? context_.player.GetInventoryItem(list_.GetRowData()) : nullptr;
}

void SDialogEnchantItem::DescribeItem() {
  const SItem* item = SelectedItem();
  if (!item) return description_.SetText("", "");
  // A value here means a wand that lacks charges: one with 3 of 10 reads " (3/10 charges)".
  // Without a value the item is a blank one, and its storage is shown instead.
  const std::optional<int> fullCharges = GetChargesToRefill(*item);
  description_.SetText(item->GetName(context_.content),
                       fullCharges
                           ? FormatText(" (%u/%u charges)", item->value, *fullCharges)
                           : FormatText("Enchant storage: %u\r\r", item->type->enchantCapacity));
}

void SDialogEnchantItem::Choose() {
  SItem* item = SelectedItem();
  if (!item) return;
  // This test is enough to tell the two kinds of work apart, since a loaded wand gets into the
  // list only when it lacks charges.
  if (IsLoadedWand(*item)) {
    if (!enchanter_) return RechargeBySpell(*item);
    recharge_.Open(*enchanter_, *item);
    return Show(recharge_);
  }
  if (item->type->Is(ItemCategory::Magic) && !context_.player.KnowsAnySpell()) {
    return ShowMessageBox("You don't know any spells - this item cannot be enchanted.");
  }
  enchant_.Open(enchanter_, *item, storageLimit_);
  Show(enchant_);
}

// The dialog closes after the message in both cases, so a wand that cannot be recharged ends the
// spell's work too.
void SDialogEnchantItem::RechargeBySpell(SItem& wand) {
  const bool recharged = RechargeWand(wand, context_.content);
  ShowMessageBox(recharged ? "The wand has been recharged." : "The wand cannot be recharged",
                 kAnswerOk, [this](int /*answer*/) { return Close(); });
}

void SDialogEnchantItem::Show(SDialog& nextStep) {
  // The answer is ignored, so cancelling the next step also closes the dialog for a spell. For an
  // enchanter the list is rebuilt, because the finished item may no longer belong in it.
  OpenSubDialog(nextStep, [this](int /*answer*/) {
    if (!enchanter_) return Close();
    context_.player.RecalcEquipment();
    FillList();
    return StateCode::Stay;
  });
}

// The item may be one that the player is wearing.
StateCode SDialogEnchantItem::Close() {
  context_.player.RecalcEquipment();
  return Answer(kClose);
}
