/*
 * Offers the usable hammers and the worn weapons and armour in the pack, and lets the player try
 * repairs until Cancel. Open collects both sets, and DoRepair rolls one attempt and then updates
 * what it changed. wornItems_ and the list must stay in step, since the selected row is the index
 * of the item. Both sets point at items in the pack, so Close empties them.
 */
#include "screens/character/item_use/dialog_repair.h"

#include <cstddef>
#include <string>
#include <utility>

#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "screens/character/item_use/repair_rules.h"

namespace {

constexpr int kHeadingId = RepairControls::kTitle;
constexpr int kListId = RepairControls::kList;
constexpr ItemStepper::Ids kHammerIds{.picture = RepairControls::kPicture,
                                      .text = RepairControls::kText,
                                      .previous = RepairControls::kPrevious,
                                      .next = RepairControls::kNext};
constexpr int kHammerPromptId = RepairControls::kHammerPrompt;
constexpr int kItemPromptId = RepairControls::kItemPrompt;
constexpr int kPageUpId = RepairControls::kUp;
constexpr int kPageDownId = RepairControls::kDown;

constexpr int kConditionColumnWidth = 80;

// The condition appears as a name, so a repair that stays within the same name leaves the row
// looking unchanged.
SDialogListItem RowOf(const SItem& item) {
  return {.text = item.type->displayName,
          .rightText = std::string(GetConditionName(*item.type, item.value))};
}

}  // namespace

SDialogRepair::SDialogRepair(GameContext& context)
    : SDialog(context.ui), context_(context), hammers_(context) {}

void SDialogRepair::Open(const SItem& hammer) {
  // Holds for all attempts of this opening; the uses counted in DoRepair do not alter the odds
  // before the next one.
  skill_ = context_.player.GetSkill(Skill::Repair);
  AddControls();
  CollectItems(hammer);
  FillItemList();
}

void SDialogRepair::AddControls() {
  BeginFramedLayout(Layout::HammerRepair);
  AddLabel(kHeadingId, "Repair", kTitleText.On(kBlack).Centred());
  AddLabel(kHammerPromptId, "Select a repair hammer to use:", kBodyText.In(kWhite).On(kBlack));
  hammers_.Place(*this, kHammerIds);
  AddLabel(kItemPromptId, "Select the item to be repaired:", kBodyText.In(kWhite));
  Place(list_, kListId)
      .Setup(kBodyText.On(kBlack))
      .SetNoFrame()
      .SetTextColumn(kConditionColumnWidth);
  // Selecting a row does nothing by itself; DoRepair reads the selection when OK is pressed.
  list_.PlaceArrows(kPageUpId, kPageDownId).OnSelect({});
  AddButton(kOkId, kRepairButton, Key::Use);
  AddButton(kCancelId, kCancelButton, Key::Cancel);
  On(kOkId, Click::None, [this] { DoRepair(); });
  On(kCancelId, Click::Confirm, [this] { return Close(); });
}

void SDialogRepair::CollectItems(const SItem& hammer) {
  std::vector<SItem*> hammers;
  wornItems_.clear();
  for (SItem& item : context_.player.GetInventory()) {
    if (IsUsableHammer(item)) hammers.push_back(&item);
    if (NeedsRepair(item)) wornItems_.push_back(&item);
  }
  hammers_.SetItems(std::move(hammers), &hammer);
}

void SDialogRepair::FillItemList() {
  list_.Clear();
  for (const SItem* item : wornItems_) list_.AddRow(RowOf(*item));
  list_.Refresh();
}

void SDialogRepair::DoRepair() {
  SItem* hammer = hammers_.Current();
  // Without a hammer or a selected row, OK does nothing, and no use of the skill is counted.
  if (!hammer || !list_.SelectedRow()) return;
  const int row = list_.Selection();
  SItem& item = *wornItems_[static_cast<size_t>(row)];

  const bool mended = RollRepair(skill_, *hammer, item, context_.random);
  context_.player.CountSkillUse(Skill::Repair);
  context_.sounds.PlaySound(mended ? "bsnd_repairok" : "bsnd_repairfail");
  // Each attempt wears the hammer, failed ones too, so this check does not depend on the outcome.
  hammer->IsBroken() ? hammers_.RemoveCurrent() : hammers_.Refresh();
  // A success need not mend the item fully. Below its maximum it keeps its row, with the condition
  // updated; at the maximum it leaves the vector, and the list is refilled so that the rows match
  // again.
  if (NeedsRepair(item)) {
    list_.SetRow(row, RowOf(item));
  } else {
    wornItems_.erase(wornItems_.begin() + row);
    FillItemList();
  }
}

// The items may be gone by the next opening.
StateCode SDialogRepair::Close() {
  hammers_.SetItems({}, ItemStepper::kNoPosition);
  wornItems_.clear();
  list_.Clear();
  return Answer(kCancelId);
}
