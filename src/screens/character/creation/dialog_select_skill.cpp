#include "screens/character/creation/dialog_select_skill.h"

#include "data/tables/skill_table.h"
#include "ui/controls/topic_button_ctrl.h"

namespace {

// A skill's button has this id plus the skill's number.
constexpr int kSkillIdBase = 62;
constexpr int kBoxId = 83;
constexpr int kDescriptionId = 84;
constexpr int kDescriptionLabelId = 85;

}  // namespace

void SDialogSelectSkill::Open(Skill skill) {
  BeginFramedLayout(Layout::SkillChoice);
  AddTitle("Select a skill", kTitleText);
  AddBox(kBoxId);
  choices_.Begin(*this, [this](int /*skill*/) { ShowDescription(); });
  for (const Skill choice : kAllSkills) {
    const int number = static_cast<int>(choice);
    const auto name = Ui().IsTinyScreen() ? skills_.GetShortName(choice) : skills_.GetName(choice);
    choices_.Add(Add<STopicButtonCtrl>(kSkillIdBase + number).Setup(name, kBodyText), number);
  }
  AddLabel(kDescriptionLabelId, "Skill description:", kBodyText.In(kWhite));
  Place(description_, kDescriptionId).Setup({});
  AddOkCancel();

  choices_.Select(static_cast<int>(skill));
  ShowDescription();
}

void SDialogSelectSkill::ShowDescription() {
  if (const SSkill* skill = skills_.GetAt(GetSkill())) description_.SetText(skill->description);
  Invalidate();
}
