/*
 * Fills a list with the character classes and writes out the primary skills of the selected one.
 * Each row holds its class's number, from which GetClass makes the answer, so the row order need
 * not follow the numbering. The dialog changes nothing itself; its owner reads the class after OK.
 */
#include "screens/character/creation/dialog_select_class.h"

#include <string>

#include "core/layouts/control_ids.h"
#include "data/tables/char_class_table.h"
#include "data/tables/skill_table.h"

namespace {

constexpr int kListId = ClassChoiceControls::kList;
constexpr int kListBoxId = ClassChoiceControls::kBox;
constexpr int kDividerId = ClassChoiceControls::kDivider;
constexpr int kSkillsLabelId = ClassChoiceControls::kLabel;
// A line for each of the class's primary skills.
constexpr auto kSkillIds = ClassChoiceControls::kSkill;
// The loops below index the ids by skill slot, so a layout with too few lines must not compile.
static_assert(kSkillIds.size() == kPrimarySkillCount);

}  // namespace

void SDialogSelectClass::Open() {
  BeginFramedLayout(Layout::ClassChoice);
  AddTitle("Select a class", kTitleText);
  AddFrame(kDividerId, kSmallFrame, kLeftSide);
  AddBox(kListBoxId);
  Place(list_, kListId).Setup(kBodyText.On(kBlack)).SetNoFrame();
  On(kListId, Click::Select, [this] { ShowClass(); });
  AddLabel(kSkillsLabelId, "Primary skills:", kBodyText.In(kWhite));
  for (int slot = 0; slot < kPrimarySkillCount; ++slot) {
    Place(skillNames_[slot], kSkillIds[slot]).Setup({});
  }
  AddOkCancel();

  list_.Clear();
  for (const CharClass charClass : kAllCharClasses) {
    list_.AddRow({.text = std::string(SCharClassTable::GetDisplayName(charClass)),
                  .data = static_cast<int>(charClass)});
  }
  list_.Refresh();
  // Fills the skill lines for the opening row, after the rows exist for GetClass to read.
  ShowClass();
}

void SDialogSelectClass::ShowClass() {
  const SCharClass* charClass = SCharClassTable::GetAt(GetClass());
  // A class without a table entry leaves the earlier skill names standing.
  if (!charClass) return;
  for (int slot = 0; slot < kPrimarySkillCount; ++slot) {
    skillNames_[slot].SetText(skills_.GetName(charClass->skills[slot]));
  }
  Invalidate();
}
