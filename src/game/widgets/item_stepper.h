#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/widgets/item_ctrl.h"
#include "ui/controls/title_text_ctrl.h"
#include "ui/helpers/page_arrows.h"

struct GameServices;
struct SItem;

// Shows one of several items (a mortar, a lock pick, a hammer, an ingredient) with its name and
// condition, and has arrows that step through them. It points at the items, so give it new ones
// whenever they change.
class ItemStepper {
 public:
  static constexpr int kNoPosition = -1;

  struct Ids {
    int picture;
    int text;
    int previous;
    int next;
  };
  // What is shown of an item besides its icon and its name.
  struct Caption {
    std::string body;
    int count = 0;
  };
  struct Options {
    // Without it: "Condition: good".
    std::function<Caption(const SItem&)> caption = {};
    // The previous arrow leads from the first item to the empty slot.
    bool canBeEmpty = false;
    STitleTextCtrl::Style textStyle = {
        .titleFont = FontSlot::Normal, .topOffset = 1, .titleGap = false};
  };

  explicit ItemStepper(const GameServices& services) : services_(services) {}

  // Starts without items. `onStep` runs after the player has used an arrow.
  void Place(SDialog& dialog, const Ids& ids, const Action& onStep, Options options);
  void Place(SDialog& dialog, const Ids& ids, const Action& onStep = {});

  // A position past the end is that of the last item.
  void SetItems(std::vector<SItem*> items, int position);
  // The same at the given item; the slot is empty if that is not among them.
  void SetItems(std::vector<SItem*> items, const SItem* shown);
  void SetPosition(int position);
  // The next item takes its place, or else the one before.
  void RemoveCurrent();
  // Shows the current item again, after it has changed.
  void Refresh() { SetPosition(position_); }

  int Position() const { return position_; }
  // Null while the slot is empty.
  SItem* Current() const { return position_ == kNoPosition ? nullptr : items_[position_]; }
  SItemCtrl& Picture() { return picture_; }

 private:
  const GameServices& services_;
  Options options_;
  std::vector<SItem*> items_;
  int position_ = kNoPosition;
  SItemCtrl picture_;
  STitleTextCtrl text_;
  PageArrows arrows_;
};
