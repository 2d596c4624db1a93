#pragma once

#include "screens/character/creation/dialog_face_select.h"
#include "screens/character/inventory/inventory_view.h"
#include "screens/character/sheet/effects_tab.h"
#include "screens/character/sheet/main_tab.h"
#include "screens/character/sheet/skills_tab.h"
#include "screens/character/sheet/traits_tab.h"
#include "ui/dialogs/dialog_text_edit.h"
#include "ui/helpers/radio_group.h"

// The inventory's page about the player: the portrait and the name, and one of five tabs.
class CharacterSheet {
 public:
  // `rebuild` makes the screen build its page again; `onRaise` runs when an attribute has changed.
  CharacterSheet(const InventoryParts& parts, Action rebuild, Action onRaise);

  // The screen begins this layout before it calls Build.
  Layout TabLayout() const;
  void Build();
  // The points spent so far can no longer be taken back.
  void CommitRaises();

 private:
  void AddHeader();
  void AddTabs();
  void OpenNameEdit();
  void OpenFaceSelect();

  InventoryParts parts_;
  Action rebuild_;
  RadioGroup tabs_;
  MainTab main_;
  SkillsTab skills_{parts_};
  TraitsTab traits_{parts_};
  EffectsTab effects_{parts_};
  SDialogTextEdit nameEdit_;
  SDialogFaceSelect faceSelect_;
};
