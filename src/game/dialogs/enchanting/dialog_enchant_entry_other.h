#pragma once

#include "game/dialogs/enchanting/entry_editor.h"
#include "game/dialogs/enchanting/number_field.h"
#include "ui/helpers/paged_list.h"
#include "ui/helpers/radio_group.h"

// Edits one enchantment of a weapon, armour or an accessory: when it acts, its kind, what it is
// aimed at and its value.
class SDialogEnchantEntryOther final : public EntryEditor {
 public:
  explicit SDialogEnchantEntryOther(GameContext& context) : EntryEditor(context) {}

  void Open(const SEffect& entry, int availableStorage, DescriptionMode mode) override;

 private:
  void PlaceUseClasses();
  void FillKindList();
  void OnKindChosen();
  void FillTargets();
  void OnTargetChosen();
  void ChangeValue(int shown);

  RadioGroup useClasses_;
  PagedList kinds_;
  STextCtrl targetsCaption_;
  PagedList targets_;
  NumberField value_;
};
