/*
 * Shows the player's spells or magical items a page at a time and hands out the selected one. The
 * page follows from school_: TurnTo changes it, FillPage rebuilds the list and the status line
 * from it, and IsSpellMode decides whether SelectedSpell or SelectedItem can return anything. Both
 * school_ and list_ keep their state after the dialog closes, which lets Open find the last page
 * and row again.
 */
#include "game/dialogs/dialog_spellbook.h"

#include <string>

#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "core/text/format.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/widgets/magic_item_rows.h"
#include "game/widgets/school_buttons.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kPanel = SpellbookControls::kPanel;
constexpr int kFirstSchool = SpellbookControls::kSchool[0];
constexpr int kList = SpellbookControls::kList;
constexpr int kPageUp = SpellbookControls::kUp;
constexpr int kPageDown = SpellbookControls::kDown;
constexpr int kStatus = SpellbookControls::kStatus;

constexpr ButtonId kCloseButton{Pictures::kCloseSpellbookButton};
constexpr ButtonId kCastButton{Pictures::kCastButton};
constexpr int kMargin = 2;

bool IsBarred(const SPlayer& player, SpellSchool school) {
  return SSpellTable::GetSchoolSkill(school) == player.GetBarredSkill();
}

std::string WhyEmpty(const SPlayer& player, SpellSchool school) {
  // Tested first, because FillPage leaves a barred page empty whatever spells the player has.
  if (IsBarred(player, school)) {
    return player.IsUndeadRace() ? "You can't have any heal spells, since you're undead."
                                 : "You can't have any undead spells, since you aren't undead.";
  }
  if (school == SpellSchool::MagicItems) return "You don't have any magical items.";
  return FormatText("You don't know any %s.", SSpellTable::GetSchoolName(school));
}

}  // namespace

SDialogSpellbook::SDialogSpellbook(GameContext& context)
    : CornerDialog(context.ui, kClose), context_(context) {}

void SDialogSpellbook::Open() {
  // Read before FillPage clears the list.
  const int lastRow = list_.Selection();
  BeginInCorner(Layout::Spellbook, kMargin);
  AddPanel(kPanel, kSpellbookPanel, Transparency::SeeThrough);
  Place(status_, kStatus).Setup({}, kChooserText);
  const auto turnTo = [this](int school) { TurnTo(school); };
  schools_.Begin(*this, turnTo, Click::None);
  for (const SpellSchool school : kAllSpellSchools) {
    const int number = static_cast<int>(school);
    // Schools count from 1, hence the subtraction: school 3 gets the id kFirstSchool + 2, so the
    // ids must be consecutive. The group gets the school's own number, which is what TurnTo
    // expects.
    schools_.Add(AddButton(kFirstSchool + number - 1, SchoolButton(school)), number);
  }
  Place(list_, kList).Setup(kChooserText).SetBare();
  list_.PlaceArrows(kPageUp, kPageDown, kUpDownArrows).OnSelect({});
  AddClosingButton(kCast, kCastButton, Key::Spell);
  AddClosingButton(kClose, kCloseButton, Key::Hit);

  FillPage();
  // The page may have become shorter since. A last row of 4 is dropped if only four rows remain,
  // as these run from 0 to 3.
  if (lastRow > 0 && lastRow < list_.RowCount()) list_.SetSelection(lastRow);
}

void SDialogSpellbook::AddClosingButton(int id, ButtonId pictures, Key shortcut) {
  AddButton(id, pictures, shortcut);
  On(id, Click::None, [this, id] {
    context_.sounds.PlaySound("bsnd_bookclose");
    return Answer(id);
  });
}

StateCode SDialogSpellbook::HandleKey(Key key) {
  if (key != Key::TurnLeft && key != Key::TurnRight) return CornerDialog::HandleKey(key);
  // Counts pages from 0 so that the remainder can wrap at both ends. Adding the count first keeps
  // the operand from being negative: with seven schools, turning left from page 0 gives -1, then 6
  // and so school 7.
  const int page = static_cast<int>(school_) - 1 + (key == Key::TurnLeft ? -1 : 1);
  TurnTo((page + kSpellSchoolCount) % kSpellSchoolCount + 1);
  return StateCode::Stay;
}

void SDialogSpellbook::TurnTo(int school) {
  context_.sounds.PlaySound("bsnd_bookpage");
  school_ = static_cast<SpellSchool>(school);
  FillPage();
}

void SDialogSpellbook::FillPage() {
  schools_.Select(static_cast<int>(school_));
  list_.Clear();
  const SPlayer& player = context_.player;
  if (!IsSpellMode()) {
    // These rows must carry the pack index as their data, since SelectedItem looks the item up by
    // it.
    for (const auto& row : MakeMagicItemRows(player, context_.content, UnusableScrolls::LeftOut)) {
      list_.AddRow(row);
    }
  } else if (!IsBarred(player, school_)) {
    for (const SSpell* spell : player.GetSpells(school_)) {
      // The name is the key by which SelectedSpell finds the spell again.
      list_.AddRow({.text = spell->displayName, .key = spell->name.GetText()});
    }
  }
  list_.Refresh();
  // Set on a filled page too, to wipe out the explanation left by an empty one.
  status_.SetText(list_.RowCount() == 0 ? WhyEmpty(player, school_) : "");
}

const SSpell* SDialogSpellbook::SelectedSpell() const {
  return IsSpellMode() ? context_.content.spells.FindByName(list_.GetRowKey()) : nullptr;
}

SItem* SDialogSpellbook::SelectedItem() const {
  const SDialogListItem* row = IsSpellMode() ? nullptr : list_.SelectedRow();
  return row != nullptr ? context_.player.GetInventoryItem(row->data) : nullptr;
}
