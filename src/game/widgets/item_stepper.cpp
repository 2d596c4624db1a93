/*
 * Steps through a list of item pointers and shows the current one. Every change of list or
 * position ends in SetPosition, which limits the position and brings the arrows, picture and text
 * into line with it. Place comes first, as it supplies the caption function that SetPosition
 * calls.
 */
#include "game/widgets/item_stepper.h"

#include <algorithm>
#include <utility>

#include "core/text/format.h"
#include "data/items/item.h"
#include "ui/dialog.h"

namespace {

ItemStepper::Caption ConditionCaption(const SItem& item) {
  return {FormatText("Condition: %s", GetConditionName(*item.type, item.value))};
}

}  // namespace

void ItemStepper::Place(SDialog& dialog, const Ids& ids, const Action& onStep) {
  Place(dialog, ids, onStep, {});
}

void ItemStepper::Place(SDialog& dialog, const Ids& ids, const Action& onStep, Options options) {
  options_ = std::move(options);
  if (!options_.caption) options_.caption = ConditionCaption;
  dialog.Place(picture_, ids.picture);
  // The handler keeps this stepper's address, so the stepper must not move after placing. It steps
  // before onStep runs, which therefore sees the new item.
  arrows_.Place(dialog, ids.previous, ids.next, {}, [this, onStep](int direction) {
    SetPosition(position_ + direction);
    return onStep();
  });
  dialog.Place(text_, ids.text).Setup(options_.textStyle);
  SetItems({}, kNoPosition);
}

void ItemStepper::SetItems(std::vector<SItem*> items, int position) {
  items_ = std::move(items);
  SetPosition(position);
}

void ItemStepper::SetItems(std::vector<SItem*> items, const SItem* shown) {
  const auto found = std::ranges::find(items, shown);
  // The position is worked out before the list is moved away, as the iterator belongs to it.
  const int position = found == items.end() ? kNoPosition : static_cast<int>(found - items.begin());
  SetItems(std::move(items), position);
}

void ItemStepper::SetPosition(int position) {
  const int last = static_cast<int>(items_.size()) - 1;
  // With three items, 5 becomes 2. Without items, last is -1, the same as kNoPosition, so the slot
  // is empty.
  position_ = std::clamp(position, kNoPosition, last);
  arrows_.Update(position_ > (options_.canBeEmpty ? kNoPosition : 0), position_ < last);
  const SItem* item = Current();
  if (!item) {
    picture_.SetItem({});
    text_.SetText({}, {});
    return;
  }
  const Caption caption = options_.caption(*item);
  picture_.SetItem(ItemIcon::Of(*item->type, services_), caption.count);
  text_.SetText(item->type->displayName, caption.body);
}

void ItemStepper::RemoveCurrent() {
  if (!Current()) return;
  // Only the pointer goes. Of three items, removing the one at 0 shows the next at 0, and removing
  // the one at 2 shows the one at 1.
  items_.erase(items_.begin() + position_);
  Refresh();
}
