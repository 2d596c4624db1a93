#pragma once

#include "game/dialogs/enchanting/entry_editor.h"
#include "game/dialogs/enchanting/number_field.h"
#include "ui/helpers/paged_list.h"

// Edits the one entry of a wand or a scroll: a spell that the player knows, the skill that it is
// cast with, and a wand's charges.
class SDialogEnchantEntryWandScroll final : public EntryEditor {
 public:
  explicit SDialogEnchantEntryWandScroll(GameContext& context) : EntryEditor(context) {}

  void Open(const SEffect& entry, int availableStorage, DescriptionMode mode) override;

 private:
  void PlaceNumbers();
  void FillSpells();
  void OnSpellChosen();

  PagedList spells_;
  NumberField charges_;
  NumberField skill_;
};
