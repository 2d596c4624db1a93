#pragma once

#include <string>

#include "data/player/player_effect.h"
#include "screens/character/inventory/described_list.h"
#include "screens/character/inventory/inventory_view.h"
#include "ui/helpers/radio_group.h"

// The character sheet's tab with the effects that act on the player, by kind.
class EffectsTab {
 public:
  explicit EffectsTab(const InventoryParts& parts) : parts_(parts) {}

  void Build();

 private:
  void AddFilters();
  void SetEffectFilter(EffectFilter filter);
  std::string LinesOf(PlayerEffectKind kind) const;

  InventoryParts parts_;
  DescribedList list_;
  RadioGroup filters_;
};
