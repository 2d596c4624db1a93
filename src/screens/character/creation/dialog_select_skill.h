#pragma once

#include "data/tables/character_ids.h"
#include "ui/dialog.h"
#include "ui/helpers/radio_group.h"

class SSkillTable;

// Offers all the skills, whatever the race, and describes the checked one. It answers kOkId or
// kCancelId.
class SDialogSelectSkill : public SDialog {
 public:
  SDialogSelectSkill(UiContext& ui, const SSkillTable& skills) : SDialog(ui), skills_(skills) {}

  void Open(Skill skill);
  Skill GetSkill() const { return ToSkill(choices_.Value()); }

 private:
  void ShowDescription();

  const SSkillTable& skills_;
  RadioGroup choices_;
  STextCtrl description_;
};
