#include "screens/character/sheet/traits_tab.h"

#include <span>
#include <vector>

#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "screens/character/sheet/sheet_styles.h"
#include "ui/dialog.h"

namespace {

constexpr int kDiseasesHeadingId = 513;
constexpr int kAbilitiesHeadingId = 523;
constexpr DescribedList::Ids kDiseasesIds{511, 512, 516, 514, 515, 518};
constexpr DescribedList::Ids kAbilitiesIds{521, 522, 524, 528, 520, 526};

template <typename Trait>
std::vector<SDialogListItem> RowsOf(std::span<const Trait* const> traits) {
  std::vector<SDialogListItem> rows;
  for (const Trait* trait : traits) {
    rows.push_back({.text = trait->displayName, .key = trait->name.GetText()});
  }
  return rows;
}

template <typename Table>
DescribedList::Describe DescribeFrom(const Table& table, const GameContext& context) {
  return [&table, &context](const SDialogListItem& row) {
    const auto* trait = table.FindByName(row.key);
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
