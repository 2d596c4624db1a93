/*
 * Saves and restores what the inventory screen shows, and checks numbers that come from a saved
 * game before they are used.
 */
#include "screens/character/inventory/inventory_view.h"

#include "core/stream/stream.h"

namespace {

constexpr uint8_t kInventoryTag = 88;

// Compares as unsigned, so one test catches both ends: -1 becomes 4294967295 and fails like any
// number that is too high.
template <typename Enum>
bool IsBelow(Enum value, Enum end) {
  return static_cast<uint32_t>(value) < static_cast<uint32_t>(end);
}

}  // namespace

// Keeps the return page, the info switch and the school; the fields not named here go back to
// their defaults.
void InventoryView::StartVisit() {
  *this = {.returnPage = returnPage, .showsInfo = showsInfo, .school = school};
}

// A damaged record fails the stream and leaves the view as it was.
void InventoryView::Serialize(SStream& stream) {
  const InventoryView before = *this;
  stream.Require(stream.Tag(kInventoryTag));
  stream.Value32(page);
  stream.Value32(returnPage);
  stream.Value32(tab);
  stream.Value32(showsInfo);
  stream.Value32(itemFilter);
  stream.Value32(effectFilter);
  stream.Value32(questFilter);
  stream.Value32(school);
  // Checked only when reading, after all fields are in, so a bad number never leaves a half-read
  // view.
  if (stream.IsReading() && !stream.Require(IsValid())) *this = before;
}

bool InventoryView::IsValid() const {
  return IsBelow(page, InventoryPage{kInventoryPageCount}) &&
         IsBelow(returnPage, InventoryPage{kInventoryPageCount}) &&
         IsBelow(tab, SheetTab{kSheetTabCount}) &&
         IsBelow(itemFilter, ItemFilter{kItemFilterCount}) &&
         IsBelow(effectFilter, EffectFilter{kEffectFilterCount}) &&
         IsBelow(questFilter, QuestFilter{kQuestFilterCount}) &&
         static_cast<int>(school) <= kSpellSchoolCount;
}
