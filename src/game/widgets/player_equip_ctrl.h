#pragma once

#include "data/items/item_kinds.h"
#include "game/widgets/item_icon.h"
#include "ui/ctrl.h"

struct GameServices;

// A figure with the icons of what the player wears and holds. It answers a touch on a slot.
class SPlayerEquipCtrl : public SCtrl {
 public:
  explicit SPlayerEquipCtrl(const GameServices& services)
      : SCtrl(kPenEvents), services_(services) {}

  void Setup() { tappedSlot_ = EquipSlot::None; }
  EquipSlot TappedSlot() const { return tappedSlot_; }
  // On the screen; empty for the quiver, which the figure does not show.
  Rect SlotRect(EquipSlot slot) const;

  int HandlePen(const PenEvent& pen) override;
  void Draw() override;

 private:
  IconSize SlotSize() const;

  const GameServices& services_;
  EquipSlot tappedSlot_ = EquipSlot::None;
};
