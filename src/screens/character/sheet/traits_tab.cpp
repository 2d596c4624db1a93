/*
 * Builds a heading and a described list for the player's abilities or diseases. RowsOf turns the
 * traits into rows keyed by internal name, and DescribeFrom makes the callback that takes such a
 * key back to its content table to describe the row. Both build methods follow the same order:
 * label, list with its callback, then rows. They share one list_, so an object holds one kind of
 * trait at a time.
 */
#include "screens/character/sheet/traits_tab.h"

#include <span>
#include <vector>

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "screens/character/sheet/sheet_styles.h"
#include "ui/dialog.h"

namespace {

constexpr int kDiseasesHeadingId = SheetDiseasesControls::kHeading;
constexpr int kAbilitiesHeadingId = SheetAbilitiesControls::kHeading;
constexpr DescribedList::Ids kDiseasesIds{
    SheetDiseasesControls::kFrame[1],    SheetDiseasesControls::kBox[0],
    SheetDiseasesControls::kPrevious[0], SheetDiseasesControls::kFrame[2],
    SheetDiseasesControls::kBox[1],      SheetDiseasesControls::kPrevious[1]};
// The boxes stand in the opposite order to those of kDiseasesIds: kBox[1] comes first here,
// kBox[0] there. Copying one set from the other would swap them.
constexpr DescribedList::Ids kAbilitiesIds{
    SheetAbilitiesControls::kFrame[1],    SheetAbilitiesControls::kBox[1],
    SheetAbilitiesControls::kPrevious[0], SheetAbilitiesControls::kFrame[2],
    SheetAbilitiesControls::kBox[0],      SheetAbilitiesControls::kPrevious[1]};

// Dereferences each pointer unchecked, so the span must hold no nulls. The order of the traits
// becomes the order of the rows.
template <typename Trait>
std::vector<SDialogListItem> RowsOf(std::span<const Trait* const> traits) {
  std::vector<SDialogListItem> rows;
  for (const Trait* trait : traits) {
    // The player reads displayName, while the key carries the name that FindByName looks up later.
    rows.push_back({.text = trait->displayName, .key = trait->name.GetText()});
  }
  return rows;
}

// The callback holds references to the table and the context, so both must outlive the list that
// keeps it. Never pass a temporary table.
template <typename Table>
DescribedList::Describe DescribeFrom(const Table& table, const GameContext& context) {
  return [&table, &context](const SDialogListItem& row) {
    const auto* trait = table.FindByName(row.key);
    // A key that the table doesn't know gives an empty description instead of a null dereference.
    if (!trait) return Description{};
    return SheetDescription(context.ui, trait->displayName, trait->Describe(context.content));
  };
}

}  // namespace

void TraitsTab::BuildAbilities() {
  const GameContext& context = parts_.context;
  parts_.screen.AddLabel(kAbilitiesHeadingId, "Abilities:");
  list_.Place(parts_.screen, kAbilitiesIds, SheetListLook(kPaleColour, kPaleColour),
              DescribeFrom(context.content.abilities, context));
  list_.SetRows(RowsOf(context.player.GetAbilities()));
}

void TraitsTab::BuildDiseases() {
  const GameContext& context = parts_.context;
  parts_.screen.AddLabel(kDiseasesHeadingId, "Diseases:");
  list_.Place(parts_.screen, kDiseasesIds, SheetListLook(kPaleColour, kLightGrey),
              DescribeFrom(context.content.diseases, context));
  list_.SetRows(RowsOf(context.player.GetDiseases()));
}
