/*
 * Decides what each hand shows and how far it reaches into the view, and sways both hands as the
 * player steps. The Rest methods work out a hand's look from the equipped items and write it to
 * the shared view grid. A bob starts with StartHandBob, which stores the centres that StepHandBob
 * then sways around, frame by frame.
 */
#include "game/combat/hands.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/resources/resource_dir.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "graphics/view/view_grid.h"

namespace {

constexpr std::string_view kFist = "bres_fpsfist";

constexpr int kWeaponHandReach = 96;
constexpr int kOffHandReach = 100;

// One entry for each frame of a step.
constexpr auto kBobPath =
    std::to_array<Point>({{1, 1}, {2, 2}, {3, 3}, {3, 4}, {4, 4}, {4, 3}, {5, 2}, {5, 1}});
// Steps take these in turn, so the hands come back to where they were.
constexpr auto kBobSigns = std::to_array<Point>({{1, 1}, {-1, -1}, {-1, 1}, {1, -1}});
// It leaves room for the widest sway.
constexpr int kWidestBobReach = 95;

// A hand at 96 is centred on 95, so the widest sway of 5 takes it to 100 at most.
Point BobCentreOf(const ViewHand& hand) {
  return {std::min<int>(hand.scaleX, kWidestBobReach), hand.scaleY};
}

}  // namespace

int HandLook::GetFrameCount() const {
  return picture != nullptr ? static_cast<int>(picture->frames.size()) : 0;
}

// A missing picture or a frame outside the range, negative ones included, gives picture 0.
uint16_t HandLook::GetFrame(int frame) const {
  return frame >= 0 && frame < GetFrameCount() ? picture->frames[static_cast<size_t>(frame)] : 0;
}

void HandLook::ShowOn(ViewHand& hand, int frame) const {
  hand.picture = GetFrame(frame);
  hand.palette = palette;
}

Point HandLook::GetOffset() const {
  return picture != nullptr ? Point{picture->horizontalOffset, picture->verticalOffset} : Point{};
}

void Hands::Reset() {
  grid_.weaponHand = grid_.offHand = {};
  grid_.arrowShown = false;
  weaponHandRest_ = offHandRest_ = {};
  bobCount_ = bobIndex_ = 0;
}

void Hands::RefreshHands() {
  RestWeaponHand();
  RestOffHand();
}

void Hands::RestWeaponHand() {
  const SItem* weapon = context_.player.GetFirstHandItem();
  // A throwing weapon is passed on as null, so the hand at rest shows the fist.
  const bool thrown = weapon != nullptr && weapon->type->Is(WeaponType::Throwing);
  Rest(grid_.weaponHand, LookOfHeld(thrown ? nullptr : weapon), kWeaponHandReach);
}

void Hands::RestOffHand() {
  SViewGrid& grid = grid_;
  grid.arrowShown = false;
  const SItem* weapon = context_.player.GetFirstHandItem();
  // A launcher leaves the off hand without a picture or reach.
  if (weapon != nullptr && weapon->type->IsLauncher()) return Rest(grid.offHand, {}, 0);

  const SItem* item = context_.player.GetEquipped(EquipSlot::OffHand);
  // An empty off hand shows the fist, and that picture is mirrored just as a weapon's is.
  grid.offHandMirrored = item == nullptr || item->type->Is(ItemCategory::Weapon);
  Rest(grid.offHand, LookOfHeld(item), kOffHandReach);
}

void Hands::Rest(ViewHand& hand, HandLook look, int fullReach) {
  const bool frozen = context_.player.IsParalyzed();
  // A paralysed hand stays where it is, unless it has not been placed since the game was loaded.
  if (!frozen || hand.scaleY == 0) {
    // A full reach of 96 and an offset of 10, 20 give 86, 76; SetReach turns a negative result
    // into 0.
    SetReach(hand, look.IsMissing() ? Point{} : Point{fullReach, fullReach} - look.GetOffset());
  }
  if (look.IsMissing()) return HandLook{}.ShowOn(hand, 0);
  // Paralysis also swaps the palette for the picture's second one.
  if (frozen) look.palette = context_.resources.FindPaletteIndex(look.picture->palette2);
  look.ShowOn(hand, look.picture->actionFrame);
}

void Hands::SetReach(ViewHand& hand, Point reach) {
  // Clamped before the cast, since -3 would wrap to 65533 in a uint16_t.
  hand.scaleX = static_cast<uint16_t>(std::max(reach.x, 0));
  hand.scaleY = static_cast<uint16_t>(std::max(reach.y, 0));
  grid_.RecomputeSizes();
}

// The centre is wherever the hands are now. From 90, four full steps take the weapon hand's scaleX
// to 95, 90, 85 and back to 90.
void Hands::StartHandBob() {
  weaponHandRest_ = BobCentreOf(grid_.weaponHand);
  offHandRest_ = BobCentreOf(grid_.offHand);
  bobIndex_ = 0;
  ++bobCount_;
}

void Hands::StepHandBob() {
  // The path is used up after eight frames; further calls do nothing until StartHandBob resets the
  // index.
  if (bobIndex_ == kBobPath.size()) return;
  // StartHandBob has already counted this step, so the first one takes sign 0. It must run before
  // any call here.
  const Point sign = kBobSigns[(bobCount_ - 1) % kBobSigns.size()];
  const Point path = kBobPath[bobIndex_++];
  const Point sway{path.x * sign.x, path.y * sign.y};
  SetReach(grid_.weaponHand, weaponHandRest_ + sway);
  // The off hand sways against the weapon hand.
  SetReach(grid_.offHand, offHandRest_ - sway);
}

HandLook Hands::LookNamed(std::string_view name) const {
  return {context_.content.itemTypes.FindFpsItem(name, context_.resources)};
}

HandLook Hands::LookOf(const SItemType& type) const {
  const SItemLook* look = context_.content.itemTypes.FindLook(type.lookName);
  if (look == nullptr) return {};
  // The picture comes from the look and the palette from the item type, so types that share a look
  // can differ in colour.
  return {LookNamed(look->fpsName).picture, context_.resources.FindPaletteIndex(type.fpsPalette)};
}

HandLook Hands::LookOfHeld(const SItem* item) const {
  return item != nullptr ? LookOf(*item->type) : LookNamed(kFist);
}
