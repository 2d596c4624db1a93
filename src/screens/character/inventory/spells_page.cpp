/*
 * Shows the spells of one school at a time, or the magic items, with a description of the selected
 * row. Both Build and the school buttons go through ShowSchool, which stores the school in the
 * shared view and replaces the rows. Describe reads the stored school to tell which kind of row it
 * has been given, so the school and the rows have to change together.
 */
#include "screens/character/inventory/spells_page.h"

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/widgets/magic_item_rows.h"
#include "game/widgets/school_buttons.h"
#include "screens/character/inventory/spell_texts.h"
#include "ui/dialog.h"

namespace {

constexpr int kBackgroundId = SpellsControls::kBook;
// The remaining school buttons are numbered on from this id.
constexpr int kFirstSchoolId = SpellsControls::kSchool[0];
constexpr int kHeadingId = SpellsControls::kHeading;
constexpr int kSchoolNameId = SpellsControls::kSchoolName;
constexpr int kDescriptionLabelId = SpellsControls::kLabel;
constexpr DescribedList::Ids kListIds{SpellsControls::kFrame[1],    SpellsControls::kBox[0],
                                      SpellsControls::kPrevious[0], SpellsControls::kFrame[2],
                                      SpellsControls::kBox[1],      SpellsControls::kPrevious[1]};

constexpr TextStyle kPageText{FontSlot::Normal, Colour{0x000078}, Colour{0x6F87AB}};
constexpr DescribedList::Look kListLook{
    .rows = {FontSlot::Normal, Colour{0x6496C8}, Colour{0x00141E}},
    .title = Colour{0x9BFFFF},
    .body = Colour{0x8CAABE},
    .textBackground = Colour{0x000A14},
    .arrows = kUpDownArrows};

}  // namespace

void SpellsPage::Build() {
  SDialog& screen = parts_.screen;
  screen.AddPanel(kBackgroundId, kSpellbookPanel, Transparency::SeeThrough);
  screen.AddLabel(kHeadingId, "Spells", kPageText.Large());
  screen.AddLabel(kDescriptionLabelId, "Description:", kPageText);
  // Left empty here, as ShowSchool sets the name.
  screen.Place(schoolName_, kSchoolNameId).Setup({}, kPageText);
  spells_.Place(screen, kListIds, kListLook,
                [this](const SDialogListItem& row) { return Describe(row); });
  AddSchools();
  // Opens on this school each time, whatever the view held before. The list, the name and the
  // buttons must already be in place.
  ShowSchool(SpellSchool::Heal);
}

void SpellsPage::AddSchools() {
  schools_.Begin(
      parts_.screen, [this](int school) { ShowSchool(static_cast<SpellSchool>(school)); },
      Click::Confirm);
  for (int i = 0; i < kSpellSchoolCount; ++i) {
    // The position i sets the id, but the value handed to the group is that of the school itself,
    // so the buttons may stand in another order than the enum.
    schools_.Add(parts_.screen.AddButton(kFirstSchoolId + i, SchoolButton(kAllSpellSchools[i])),
                 static_cast<int>(kAllSpellSchools[i]));
  }
}

void SpellsPage::ShowSchool(SpellSchool school) {
  // Stored before the rows are replaced, because Describe would otherwise read a new row by the
  // rules of the former school.
  parts_.view.school = school;
  schools_.Select(static_cast<int>(school));
  schoolName_.SetText(SSpellTable::GetSchoolName(school));
  spells_.SetRows(MakeRows(school));
}

std::vector<SDialogListItem> SpellsPage::MakeRows(SpellSchool school) const {
  const GameContext& context = parts_.context;
  // Magic items are things in the pack rather than spells the player knows, so their rows come
  // from elsewhere and are found by `data`, not by `key`.
  if (school == SpellSchool::MagicItems) {
    return MakeMagicItemRows(context.player, context.content, UnusableScrolls::Listed);
  }
  std::vector<SDialogListItem> rows;
  for (const SSpell* spell : context.player.GetSpells(school)) {
    rows.push_back({.text = spell->displayName, .key = spell->name.GetText()});
  }
  return rows;
}

Description SpellsPage::Describe(const SDialogListItem& row) const {
  const GameContent& content = parts_.context.content;
  const SPlayer& player = parts_.context.player;
  if (parts_.view.school == SpellSchool::MagicItems) {
    const SItem* item = player.GetInventoryItem(row.data);
    // The item is looked up anew for each description; if it is no longer found, the description
    // is empty.
    if (!item) return {};
    return {item->GetName(content), DescribeMagicItem(*item, content)};
  }
  const SSpell* spell = content.spells.FindByName(row.key);
  if (!spell) return {};
  return {spell->displayName, DescribeSpell(*spell, player, content)};
}
