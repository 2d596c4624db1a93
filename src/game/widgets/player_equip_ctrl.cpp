/*
 * Draws a figure with the icons of the equipped items over it, and turns a touch on one of the
 * slots into the control's id. One table gives each slot's place for three screen sizes, and
 * SlotRect turns it into a screen rectangle. Drawing and touch both go through SlotRect, so an
 * icon and its touch area cannot drift apart.
 */
#include "game/widgets/player_equip_ctrl.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "data/player/player.h"
#include "game/game_context.h"
#include "graphics/display/display.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"
#include "ui/ui_context.h"

namespace {

constexpr PictureId kFigure{Pictures::kFigure};
constexpr PictureId kFirstRim{Pictures::kRims};

// The three points are offsets from the control's top left corner, one for each screen size.
struct SlotPlace {
  EquipSlot slot;
  Point large;
  Point square;
  Point tiny;
  std::optional<PictureId> rim = std::nullopt;  // Drawn over the icon.
};

// A slot without a row here is neither drawn nor touchable, and SlotRect gives an empty rectangle
// for it.
constexpr SlotPlace kSlotPlaces[] = {
    {EquipSlot::Helm, {66, 4}, {51, 3}, {33, 2}},
    {EquipSlot::Cloak, {128, 51}, {99, 39}, {64, 25}},
    {EquipSlot::Amulet, {6, 5}, {5, 4}, {3, 2}},
    {EquipSlot::Body, {6, 51}, {5, 39}, {3, 25}},
    {EquipSlot::Weapon, {128, 100}, {99, 77}, {64, 50}},
    {EquipSlot::OffHand, {6, 100}, {5, 77}, {3, 50}},
    {EquipSlot::Belt, {66, 56}, {51, 43}, {33, 28}, kFirstRim},
    {EquipSlot::FirstRing, {124, 154}, {96, 118}, {62, 77}, kFirstRim + 1},
    {EquipSlot::SecondRing, {8, 154}, {7, 118}, {4, 77}, kFirstRim + 2},
    {EquipSlot::Pants, {66, 97}, {51, 74}, {33, 48}},
    {EquipSlot::Boots, {66, 152}, {51, 116}, {33, 76}},
    {EquipSlot::Gauntlets, {128, 5}, {99, 4}, {64, 2}},
};

}  // namespace

IconSize SPlayerEquipCtrl::SlotSize() const {
  if (Ui().IsTinyScreen()) return IconSize::Tiny;
  return Ui().IsSmallScreen() ? IconSize::Small : IconSize::Medium;
}

Rect SPlayerEquipCtrl::SlotRect(EquipSlot slot) const {
  const SlotPlace* place = std::ranges::find(kSlotPlaces, slot, &SlotPlace::slot);
  if (place == std::end(kSlotPlaces)) return {};
  Point at = place->large;
  // The tiny offsets are reached through the small-screen test, so this relies on a tiny screen
  // also counting as small.
  if (Ui().IsSmallScreen()) at = Ui().IsTinyScreen() ? place->tiny : place->square;
  const int side = SideOf(SlotSize());
  return Rect::At(GetRect().Origin() + at, {side, side});
}

int SPlayerEquipCtrl::HandlePen(const PenEvent& pen) {
  for (const SlotPlace& place : kSlotPlaces) {
    if (AnswerTouch(pen, SlotRect(place.slot)) == kNoCommand) continue;
    // Stored before the id is returned, so that whoever receives the id can ask TappedSlot. A pen
    // report that hits no slot leaves the earlier one in place.
    tappedSlot_ = place.slot;
    return Id();
  }
  return kNoCommand;
}

void SPlayerEquipCtrl::Draw() {
  Display().DrawPicture(Ui().skin.Picture(kFigure), GetRect().Origin());
  for (const SlotPlace& place : kSlotPlaces) {
    const SItem* item = services_.player.GetEquipped(place.slot);
    const ItemIcon icon = item ? ItemIcon::Of(*item->type, services_) : ItemIcon{};
    // A slot without an icon picture shows the bare figure, without its rim.
    if (!icon.picture) continue;
    const Point at = SlotRect(place.slot).Origin();
    icon.Draw(Display(), at, SlotSize());
    if (place.rim) Display().DrawPictureTransparent(Ui().skin.Picture(*place.rim), at);
  }
}
