#pragma once

#include "game/saved_games.h"
#include "screens/character/inventory/inventory_view.h"
#include "screens/character/inventory/items_page.h"
#include "screens/character/inventory/journal_page.h"
#include "screens/character/inventory/spells_page.h"
#include "screens/character/sheet/character_sheet.h"
#include "ui/helpers/radio_group.h"
#include "ui/state.h"

// The inventory and character screen, entered with InventoryParams. It shows one of four pages, and
// around it their tabs, the gold and the load, and the ways out.
class SStateInventory : public SState, public SavedScreen {
 public:
  explicit SStateInventory(GameContext& context);

  void Enter(const StateParams& params) override;
  void Leave() override;
  void Serialize(SStream& stream, int version) override;

 private:
  Layout PageLayout() const;
  void ShowPage();
  void AddFrames();
  void AddButtons();
  void UpdateGoldText();
  StateCode OpenMainMenu();
  StateCode Close();
  bool StandsOnScriptedFloor() const;

  GameContext& context_;
  InventoryParams opened_;
  InventoryView view_;
  InventoryParts parts_{context_, *this, view_};

  STextCtrl gold_;
  RadioGroup pageTabs_;
  ItemsPage items_{parts_, [this] { UpdateGoldText(); }};
  CharacterSheet sheet_{parts_, [this] { ShowPage(); }, [this] { UpdateGoldText(); }};
  JournalPage journal_{parts_};
  SpellsPage spells_{parts_};
};
