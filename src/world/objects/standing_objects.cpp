/*
 * Fills the object record of a cell for things that stand or hang in a square, and handles their
 * use. BuildCell sets the kind, the pictures and mostly a map symbol; UpdateCell puts in the
 * current animation frames, and the animated classes call it from BuildCell so that the first
 * picture is complete. Part 0 holds the object and part 1 a flame or overlay, except in a group,
 * where each part is a copy. The Off flag of the instance hides things, or selects another picture
 * for flowers and stands.
 */
#include "world/objects/standing_objects.h"

#include <array>

#include "core/random/random.h"
#include "core/resources/resource_dir.h"
#include "data/content.h"
#include "data/player/item_count.h"
#include "data/player/player.h"
#include "world/map/object_instance.h"
#include "world/objects/cell_drawing.h"
#include "world/objects/object_reactions.h"
#include "world/world_context.h"

namespace {

constexpr int kRaisedElevation = 10000;
constexpr int kBushScatter = 1000;

constexpr size_t kMostCopies = 4;
// In eighths of a square.
constexpr std::array<Point, 7> kGroupPlaces{
    {{1, 1}, {5, 2}, {3, 3}, {7, 4}, {2, 5}, {6, 6}, {4, 7}}};
constexpr int kEighth = kWholeSquare / 8;

void DrawStanding(const CellView& view, int slot, MapSymbol symbol) {
  DrawCentred(view, ViewObjectKind::Standing, ObjectPicture(view, slot));
  SetSymbol(view, symbol);
}

// Hanging wins over Raised: a hanging thing gets no elevation even if both bits are set.
void DrawStandingOrHanging(const CellView& view, const SMapObjectType& type, uint16_t picture) {
  const bool hangs = type.Has(PlacementBit::Hanging);
  DrawCentred(view, hangs ? ViewObjectKind::Hanging : ViewObjectKind::Standing, picture);
  if (!hangs && type.Has(PlacementBit::Raised)) view.cell.object.elevation = kRaisedElevation;
}

bool HasOverlay(const SquareLayer& square) {
  return square.wallType != nullptr && square.wallType->frameCount1 != 0;
}

// Unlike IsUnlit, this goes by the clock alone, also underground.
bool IsOutByDay(const WorldContext& world, const SMapObjectType* type) {
  return IsNightLight(type) && !world.surroundings.IsNight();
}

// The second picture shows a picked plant. A type with a single picture stays at slot 0 even when
// it is off.
int SlotOfFlower(const CellView& view) {
  const SMapObjectType* flower = view.square.objectType;
  return flower != nullptr && flower->CountNonEmpty() > 1 && IsOff(view.instance) ? 1 : 0;
}

// Palette 0 matches only items that name no palette. Otherwise the notes of the two palettes are
// compared, not their indices, so different palettes with equal notes match. An item whose palette
// is not found never matches.
bool MatchesPalette(const SResourceDir& resources, const SItemType& item, PaletteId palette) {
  if (palette == 0) return item.iconPalette.empty();
  const PaletteId ofItem = resources.FindPaletteIndex(item.iconPalette);
  return ofItem != 0 && resources.PaletteNote(ofItem) == resources.PaletteNote(palette);
}

// Bit i of objectExtra selects place i, and the copies fill the parts without gaps. A value of 37
// has bits 0, 2 and 5, so copies 0, 1 and 2 stand at {1, 1}, {3, 3} and {6, 6}. With 127 the first
// four places are used and the rest are dropped. Bit 7 is ignored.
template <class PictureOfCopy>
void DrawCopies(const CellView& view, PictureOfCopy pictureOfCopy) {
  const auto chosen = static_cast<uint8_t>(view.square.objectExtra);
  size_t copy = 0;
  for (size_t i = 0; i < kGroupPlaces.size() && copy < kMostCopies; ++i) {
    if ((chosen >> i & 1) == 0) continue;
    view.cell.object.parts[copy] = {pictureOfCopy(static_cast<int>(copy)),
                                    view.square.objectPalette, kGroupPlaces[i].x * kEighth,
                                    kGroupPlaces[i].y * kEighth};
    ++copy;
  }
}

}  // namespace

bool OptionalObstacle::IsBlocking(const SResourceEx* instance) const {
  return Has(PlacementBit::Solid) && IsShown(instance);
}

bool Furniture::IsBlocking(const SResourceEx* instance) const { return IsShown(instance); }

// Adds bits and leaves those that are already set in lockTrap.
void SMapObjectBlock::Place(SResourceEx& instance) const { instance.lockTrap |= initByte; }

void SMapObjectBlock::BuildCell(const CellView& view) const {
  if (Has(PlacementBit::Large)) {
    DrawCentred(view, ViewObjectKind::LargeSprite, ObjectPicture(view, 0));
  } else {
    DrawStandingOrHanging(view, *this, ObjectPicture(view, 0));
  }
  SetSymbol(view, MapSymbol::Block);
  // Must follow the drawing of the object, as the overlay goes on top of it in part 1.
  UpdateCell(view);
}

void SMapObjectBlock::UpdateCell(const CellView& view) const {
  const SMapSquare& square = view.square;
  if (IsOff(view.instance) || !HasOverlay(square) || IsUnlit(view.world, square.objectType)) return;
  // Other overlays animate without adding light to the cell.
  if (IsNightLight(square.objectType)) AddFlameLight(view.cell, view.world.random);
  view.cell.object.parts[1] = {CurrentFrame(view.world, square.wallType), square.wallPalette, x0,
                               y0};
}

std::string_view SMapObjectBlock::GetLoopSound(const SoundSource& source) const {
  return HasOverlay(source.square) ? SoundWhileBurning(*this, source) : std::string_view();
}

void SMapObjectBlock::HandleEvent(ObjectEvent& event) const {
  if (event.trigger == Trigger::Use) UseAsPassage(*this, event);
}

void SMapObjectBlockAnim::BuildCell(const CellView& view) const {
  // Returns before the symbol is set, so unlike a plain block this one stays off the map while it
  // is off.
  if (IsOff(view.instance)) return;
  UpdateCell(view);
  SetSymbol(view, MapSymbol::Block);
}

void SMapObjectBlockAnim::UpdateCell(const CellView& view) const {
  if (IsOff(view.instance)) return;
  const SMapObjectType* drawn = view.square.objectType;
  // A night light shows its still picture by day and its animation by night; other types are
  // animated at all hours.
  DrawStandingOrHanging(
      view, *this,
      IsOutByDay(view.world, this) ? ObjectPicture(view, 0) : CurrentFrame(view.world, drawn));
  if (linkedType != nullptr && !IsUnlit(view.world, drawn)) {
    view.cell.object.parts[1] = {CurrentFrame(view.world, linkedType), 0, x0, y0};
  }
}

std::string_view SMapObjectBlockAnim::GetLoopSound(const SoundSource& source) const {
  return SoundWhileBurning(*this, source);
}

void SMapObjectPillar::BuildCell(const CellView& view) const {
  view.cell.object.kind = ViewObjectKind::Pillar;
  view.cell.object.parts[0] = {ObjectPicture(view, 0), view.square.objectPalette};
  SetSymbol(view, MapSymbol::Pillar);
}

void SMapObjectTree::BuildCell(const CellView& view) const {
  DrawStanding(view, 0, MapSymbol::Tree);
}

void SMapObjectBush::BuildCell(const CellView& view) const {
  DrawStanding(view, 0, MapSymbol::Bush);
  // The offsets are added to the place that DrawStanding has just set, so it has to come first.
  // Half the range is subtracted to spread them to both sides of the middle. They are drawn anew
  // at each build.
  ViewPart& bush = view.cell.object.parts[0];
  bush.x += view.world.random.Next(kBushScatter) - kBushScatter / 2;
  bush.y += view.world.random.Next(kBushScatter) - kBushScatter / 2;
}

void SMapObjectFlower::BuildCell(const CellView& view) const {
  DrawStanding(view, SlotOfFlower(view), MapSymbol::Flower);
}

const SItemType* SMapObjectFlower::FindItemTypeForObject(const WorldContext& world,
                                                         PaletteId palette) const {
  // Without a picture of the picked plant, it is only scenery.
  if (CountNonEmpty() == 1) return nullptr;
  // The first match in the order of the item types wins.
  for (const SItemType& item : world.content.itemTypes.types) {
    if (item.Is(ItemCategory::Ingredient) && item.name.EqualsText(itemName) &&
        MatchesPalette(world.resources, item, palette)) {
      return &item;
    }
  }
  return nullptr;
}

void SMapObjectFlower::HandleEvent(ObjectEvent& event) const {
  // A flower without an instance has nowhere to keep the Off flag and cannot be picked; one that
  // is already off was picked before.
  if (event.trigger != Trigger::Use || event.instance == nullptr || IsOff(event.instance)) return;
  const WorldContext& world = event.world;
  const SItemType* item =
      FindItemTypeForObject(world, event.square != nullptr ? event.square->objectPalette : 0);
  // Checked before the flag is set, so a plant that yields nothing keeps its picture.
  if (item == nullptr) return;
  event.instance->Set(InstanceFlag::Off);
  world.player.ReportItemsFound(item->name, 1);
  PlayNearSound(world, "bsnd_tearflower");
  // The picking sound is already playing, so the message brings none.
  world.messages.QueueMessage("You have found " + DescribeItemCount(*item, 1) + ".",
                              MessageBoxQueue::kNoSound);
  event.changed = true;
}

void SMapObjectStand::BuildCell(const CellView& view) const {
  // Without an instance the stand shows slot 0, the same as when it is off.
  DrawStanding(view, view.instance != nullptr && !IsOff(view.instance) ? 1 : 0, MapSymbol::Stand);
}

void SMapObjectTable::BuildCell(const CellView& view) const {
  DrawStanding(view, 0, MapSymbol::Table);
}

void SMapObjectTable::HandleEvent(ObjectEvent& event) const {
  if (event.trigger == Trigger::Use) ShowInstanceText(event);
}

void SMapObjectGroup::BuildCell(const CellView& view) const {
  view.cell.object.kind = ViewObjectKind::Group;
  const SMapObjectType* drawn = view.square.objectType;
  const bool isAnimated = IsKind(drawn, ObjectKind::BlockAnim);
  // While the animation runs, UpdateCell does all the drawing. By day a night light falls through
  // to still copies of slot 0.
  if (isAnimated && !IsOutByDay(view.world, drawn)) return UpdateCell(view);
  const int slot = IsKind(drawn, ObjectKind::Flower) ? SlotOfFlower(view) : 0;
  const uint16_t picture = isAnimated ? 0 : ObjectPicture(view, slot);
  DrawCopies(view, [picture](int) { return picture; });
}

void SMapObjectGroup::UpdateCell(const CellView& view) const {
  const SMapObjectType* drawn = view.square.objectType;
  if (!IsKind(drawn, ObjectKind::BlockAnim)) return;
  // The copy number goes in as a lead, so that the copies are not all on the same frame.
  DrawCopies(view, [&](int copy) { return CurrentFrame(view.world, drawn, copy); });
}

std::string_view SMapObjectGroup::GetLoopSound(const SoundSource& source) const {
  if (!IsKind(source.square.objectType, ObjectKind::BlockAnim)) return {};
  return SoundWhileBurning(*this, source);
}
