/*
 * Lays out a radio button for each skill and describes the one that is checked. The radio group
 * holds the skill's number as its value, and both the description and the owner's answer come from
 * it through GetSkill.
 */
#include "screens/character/creation/dialog_select_skill.h"

#include "core/layouts/control_ids.h"
#include "data/tables/skill_table.h"
#include "ui/controls/topic_button_ctrl.h"

namespace {

// A button for each skill, in the order of their numbers, which begin at 1.
constexpr auto kSkillIds = SkillChoiceControls::kSkill;
// Open finds a button's id by its skill number, so there must be one id for each skill.
static_assert(kSkillIds.size() == kSkillCount);
constexpr int kBoxId = SkillChoiceControls::kBox;
constexpr int kDescriptionId = SkillChoiceControls::kDescription;
constexpr int kDescriptionLabelId = SkillChoiceControls::kLabel;

}  // namespace

void SDialogSelectSkill::Open(Skill skill) {
  BeginFramedLayout(Layout::SkillChoice);
  AddTitle("Select a skill", kTitleText);
  AddBox(kBoxId);
  choices_.Begin(*this, [this](int /*skill*/) { ShowDescription(); });
  for (const Skill choice : kAllSkills) {
    const int number = static_cast<int>(choice);
    const auto name = Ui().IsTinyScreen() ? skills_.GetShortName(choice) : skills_.GetName(choice);
    // Skill numbers begin at 1 and the ids at index 0, so skill 1 takes kSkillIds[0].
    choices_.Add(Add<STopicButtonCtrl>(kSkillIds[number - 1]).Setup(name, kBodyText), number);
  }
  AddLabel(kDescriptionLabelId, "Skill description:", kBodyText.In(kWhite));
  Place(description_, kDescriptionId).Setup({});
  AddOkCancel();

  // Checked before the description is drawn, because ShowDescription asks the group for its value.
  choices_.Select(static_cast<int>(skill));
  ShowDescription();
}

void SDialogSelectSkill::ShowDescription() {
  if (const SSkill* skill = skills_.GetAt(GetSkill())) description_.SetText(skill->description);
  Invalidate();
}
