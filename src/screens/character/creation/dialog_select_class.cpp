#include "screens/character/creation/dialog_select_class.h"

#include <string>

#include "data/tables/char_class_table.h"
#include "data/tables/skill_table.h"

namespace {

constexpr int kListId = 53;
constexpr int kListBoxId = 54;
constexpr int kDividerId = 55;
constexpr int kSkillsLabelId = 56;
constexpr int kFirstSkillId = 57;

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
    Place(skillNames_[slot], kFirstSkillId + slot).Setup({});
  }
  AddOkCancel();

  list_.Clear();
  for (const CharClass charClass : kAllCharClasses) {
    list_.AddRow({.text = std::string(SCharClassTable::GetDisplayName(charClass)),
                  .data = static_cast<int>(charClass)});
  }
  list_.Refresh();
  ShowClass();
}

void SDialogSelectClass::ShowClass() {
  const SCharClass* charClass = SCharClassTable::GetAt(GetClass());
  if (!charClass) return;
  for (int slot = 0; slot < kPrimarySkillCount; ++slot) {
    skillNames_[slot].SetText(skills_.GetName(charClass->skills[slot]));
  }
  Invalidate();
}
