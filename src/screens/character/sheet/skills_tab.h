#pragma once

#include <array>
#include <span>
#include <string_view>

#include "screens/character/inventory/inventory_view.h"
#include "screens/character/sheet/raises.h"
#include "ui/controls/button_ctrl.h"
#include "ui/controls/text_ctrl.h"
#include "ui/controls/topic_button_ctrl.h"

// The character sheet's tab with the twenty skills. Skill points are spent here.
class SkillsTab {
 public:
  explicit SkillsTab(const InventoryParts& parts);

  void Build();
  void CommitRaises();

 private:
  struct Row {
    Skill skill = Skill::None;
    STextCtrl value;
    SButtonCtrl plus;
  };

  void AddRows(std::span<const Skill> skills, int firstRow, Colour labelColour);
  std::string_view NameOf(Skill skill) const;
  void RaiseSkill(Skill skill);
  void FillValues();

  SDialog& screen_;
  SPlayer& player_;
  const GameContent& content_;
  PendingRaises raises_;

  std::array<Row, kSkillCount> rows_;  // The primary skills come first.
  STextCtrl points_;
  STopicButtonCtrl undo_;
};
