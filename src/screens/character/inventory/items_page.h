#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/widgets/item_info_box.h"
#include "game/widgets/items_ctrl.h"
#include "game/widgets/player_equip_ctrl.h"
#include "screens/character/inventory/inventory_view.h"
#include "screens/character/inventory/item_dialogs.h"
#include "screens/character/inventory/item_rules.h"
#include "ui/helpers/radio_group.h"

// The inventory's first page: a grid with the pack or with the container at hand, and beside it the
// equipment or the selected item's description. items_page.cpp has what the page shows, and
// items_page_actions.cpp what the player does on it.
class ItemsPage {
 public:
  // `onPackChanged` runs whenever the gold, the load or the capacity may have changed.
  ItemsPage(const InventoryParts& parts, Action onPackChanged);

  // Where items are taken from and dropped to; null where nothing can lie.
  void SetContainer(SItemContainer* container, bool shown);
  void Build();

 private:
  enum class Position { First, Kept };

  struct Tap {
    int cell;
    uint32_t time;
  };

  SItemContainer& ShownItems() const;
  bool ShowsInfo() const { return view_.showsInfo || showsContainer_; }
  Threat CurrentThreat() const;

  void AddFrames();
  void AddViewControls();
  void AddItemButtons();
  void AddFilters();
  void LayOutView();
  void UpdateItemLists(Position position);
  void UpdateFilterButtons();
  void UpdateUseButton();
  void ShowSelectedItem();
  void SelectFilter(ItemFilter filter);
  void ShowList(bool container);
  void ShowEquippedItem();

  void OnItemActivated();
  bool IsSecondTap(uint32_t now) const;
  void TakeItem();
  void DropItem();
  void AfterMove(std::string_view sound, std::string_view message);
  void UseItem();
  void EquipItem();
  void AskForHand(SItem& item);
  void AfterEquipping(std::string_view message);
  void AfterPackChange();

  GameContext& context_;
  SDialog& screen_;
  InventoryView& view_;
  Action onPackChanged_;
  SItemContainer* container_ = nullptr;
  bool showsContainer_ = false;
  std::optional<Tap> lastTap_;

  SItemsCtrl grid_;
  SPlayerEquipCtrl equipment_;
  ItemInfoBox info_;
  SButtonCtrl showInfo_;
  SButtonCtrl showEquipment_;
  SButtonCtrl use_;
  std::array<SButtonCtrl, kItemFilterCount> filterButtons_;
  RadioGroup filters_;
  ItemDialogs dialogs_;
};
