#pragma once

#include <array>
#include <string>
#include <string_view>

#include "screens/character/inventory/inventory_view.h"
#include "screens/character/sheet/raises.h"
#include "ui/controls/button_ctrl.h"
#include "ui/controls/text_ctrl.h"
#include "ui/controls/topic_button_ctrl.h"
#include "ui/handler.h"

// The character sheet's first tab: the player's standing, fighting values, attributes and
// resistances. Attribute points are spent here.
class MainTab {
 public:
  struct RowIds {
    int label;
    int value;
  };

  // `onRaise` runs when an attribute has changed, and with it perhaps the carrying capacity.
  MainTab(const InventoryParts& parts, Action onRaise);

  void Build();
  void CommitRaises();

 private:
  struct AttributeRow {
    STextCtrl value;
    SButtonCtrl plus;
  };

  static constexpr size_t kResistanceCount = 4;

  void AddRow(const RowIds& ids, std::string_view label, std::string_view value);
  void PlaceRow(const RowIds& ids, std::string_view label, STextCtrl& value);
  void AddStanding();
  void AddAttributes();
  void AddResistances();
  std::string ExperienceText() const;
  std::string OutfitText() const;
  void FillValues();

  SDialog& screen_;
  SPlayer& player_;
  Action onRaise_;
  PendingRaises raises_;

  STextCtrl damage_;
  STextCtrl armorClass_;
  STextCtrl hitPoints_;
  STextCtrl spellPoints_;
  std::array<AttributeRow, kAttributeCount> attributes_;
  STextCtrl points_;
  std::array<STextCtrl, kResistanceCount> resistances_;
  STopicButtonCtrl undo_;
};
