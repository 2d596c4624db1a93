#pragma once

#include <cstdint>

#include "data/magic/spell_school.h"
#include "game/widgets/item_cells.h"

class SDialog;
class SStream;
struct GameContext;

// Saved games hold the numbers of all of these.
enum class InventoryPage : int32_t { Items, Sheet, Journal, Spells };
enum class SheetTab : int32_t { Main, Skills, Abilities, Diseases, Effects };
enum class EffectFilter : int32_t { Dynamic, Constant, All };
enum class QuestFilter : int32_t { All, Active, Solved, Failed };
inline constexpr int kInventoryPageCount = 4;
inline constexpr int kSheetTabCount = 5;
inline constexpr int kEffectFilterCount = 3;
inline constexpr int kQuestFilterCount = 4;

// What the inventory screen is showing. All of it is saved, but a visit starts with only
// `showsInfo` as it was.
struct InventoryView {
  InventoryPage page = InventoryPage::Items;
  InventoryPage returnPage = InventoryPage::Items;  // Stored, but no rule reads it.
  SheetTab tab = SheetTab::Main;
  bool showsInfo = true;  // The selected item's description takes the equipment's place.
  ItemFilter itemFilter = ItemFilter::All;
  EffectFilter effectFilter = EffectFilter::Dynamic;
  QuestFilter questFilter = QuestFilter::All;
  SpellSchool school = SpellSchool::None;

  void StartVisit();
  void Serialize(SStream& stream);

 private:
  bool IsValid() const;
};

// What the pages and tabs of the inventory screen work with.
struct InventoryParts {
  GameContext& context;
  SDialog& screen;
  InventoryView& view;
};
