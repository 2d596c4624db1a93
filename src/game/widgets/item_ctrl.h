#pragma once

#include "game/widgets/item_icon.h"
#include "graphics/colour.h"
#include "ui/ctrl.h"

// One item's picture, with a count and a mark if wanted; or else an empty slot.
class SItemCtrl : public SCtrl {
 public:
  // A count below 2 is not shown.
  void SetItem(const ItemIcon& icon, int count = 0, bool marked = false, Colour background = {});
  void SetMark(bool marked);
  bool IsMarked() const { return marked_; }

  void Draw() override;

 private:
  void DrawCount(const Rect& box);

  ItemIcon icon_;
  int count_ = 0;
  bool marked_ = false;
  Colour background_;
};
