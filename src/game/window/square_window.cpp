/*
 * Lays a whole map, or nine surface sections, over one grid of squares and answers look-ups by
 * window square. Arrange has to run first: it empties the grid and lists the sections, and
 * LoadSections then reads the maps into their places. A look-up goes from the square to its
 * section and on to that section's map, which finds the instance, monster or container by the id
 * stored in the square. Positions pass between map and window by way of a section's area and the
 * point where it begins.
 */
#include "game/window/square_window.h"

#include <algorithm>

#include "game/window/window_area.h"
#include "world/database/world_db.h"

namespace {

// What a section gives to the window along one axis.
struct Strip {
  // The first square taken, in the section's own coordinates, whereas `to` is a window coordinate.
  int from;
  int length;
  int to;
};

// `offset` is -1, 0 or 1: where the section lies from the current one.
constexpr Strip StripOf(int offset) {
  constexpr int kBorder = SquareWindow::kBorder;
  // With a border of 7, the section before gives its last 7 squares to window squares 0 to 6. The
  // one after gives its first 7 to the squares from 7 + kSectionSize on.
  if (offset < 0) return {kSectionSize - kBorder, kBorder, 0};
  if (offset > 0) return {0, kBorder, kBorder + kSectionSize};
  return {0, kSectionSize, kBorder};
}

// WindowPlace::kWholeSquare for the object itself; nothing when the layer lacks the instance.
std::optional<int> SideHolding(const SquareLayer& layer, int id) {
  // The object is tried before the sides, so an id found in both counts as the object.
  if (layer.objectObjectId == id) return WindowPlace::kWholeSquare;
  for (int side = 0; side < kSideCount; ++side) {
    if (layer.sideObjectId[side] == id) return side;
  }
  return std::nullopt;
}

}  // namespace

Point SquareWindow::CornerOf(const SMap* map) {
  return map && map->IsSurface() ? Point{kBorder, kBorder} : Point{};
}

SquareWindow::SquareWindow() : squares_(std::make_unique<SquareGrid>()) {}

void SquareWindow::Reset() {
  squares_->squares.fill({});
  squares_->squares2.fill({});
  world_ = nullptr;
  map_ = nullptr;
  // The old entries stay in the array, but Sections() and SectionOfSquare no longer reach them.
  sectionCount_ = 0;
}

void SquareWindow::Arrange(SWorldDb& world) {
  Reset();
  world_ = &world;
  map_ = world.GetCurrentMap();
  if (!IsSurface()) {
    // Area and window begin at the same corner here, so map squares and window squares have equal
    // coordinates.
    sections_[sectionCount_++] = {map_, WindowArea::kWholeWindow, {}};
    return;
  }
  // Row by row, west to east: SectionOfSquare works out its index from this order. Neighbours that
  // do not exist are stored with a null map, because leaving them out would shift the ones that
  // follow.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Strip x = StripOf(dx);
      const Strip y = StripOf(dy);
      SMap* map = dx == 0 && dy == 0 ? map_ : world.NeighbourMap(dx, dy);
      sections_[sectionCount_++] = {map, {x.from, y.from, x.length, y.length}, {x.to, y.to}};
    }
  }
}

void SquareWindow::LoadSections(WorldContext& context) {
  // A map must have been set by Arrange, as this path uses it unchecked.
  if (!IsSurface()) return map_->LoadWholeState(*squares_, context);
  for (const WindowSection& section : Sections()) {
    if (section.map != nullptr)
      section.map->LoadState(section.area, section.to, *squares_, context);
  }
}

bool SquareWindow::IsSurface() const { return map_ != nullptr && map_->IsSurface(); }

SMapSquare* SquareWindow::GetSquare(Point at) const {
  return IsInWindow(at) ? &squares_->At(at.x, at.y) : nullptr;
}

SMapSquare2* SquareWindow::GetSquareExtra(Point at) const {
  return IsInWindow(at) ? &squares_->UpperAt(at.x, at.y) : nullptr;
}

SquareLayer* SquareWindow::GetLayer(Point at, Storey storey) const {
  if (storey == Storey::Ground) return GetSquare(at);
  return GetSquareExtra(at);
}

const WindowSection* SquareWindow::SectionOfSquare(Point at) const {
  if (sectionCount_ == 0 || !IsInWindow(at)) return nullptr;
  if (sectionCount_ == 1) return sections_.data();
  const auto third = [](int place) -> size_t {
    return place < kBorder ? 0 : place < kBorder + kSectionSize ? 1 : 2;
  };
  // Square (3, 10) lies in the left third and the middle row, so the index is 3 * 1 + 0: the
  // western neighbour.
  const WindowSection& section = sections_[3 * third(at.y) + third(at.x)];
  return section.map != nullptr ? &section : nullptr;
}

SMap* SquareWindow::GetMapOfSquare(Point at) const {
  const WindowSection* section = SectionOfSquare(at);
  return section != nullptr ? section->map : nullptr;
}

FloorPair SquareWindow::GetGround(Point at) const {
  if (const SMap* map = GetMapOfSquare(at)) return {map->mapFloorType, map->mapFloorPalette};
  // Beyond the edge of the world the default floor goes on. Before any map is entered there is no
  // ground at all.
  if (world_ == nullptr) return {};
  return {world_->GetDefaultFloorType(), world_->GetDefaultFloorPalette()};
}

std::optional<Point> SquareWindow::LocalSquare(const SMap& map, Point at) const {
  for (const WindowSection& section : Sections()) {
    if (section.map == &map && section.area.Contains(at)) {
      // For the western neighbour, x = kSectionSize - 7 becomes 0, the window's first column.
      return at - section.area.Origin() + section.to;
    }
  }
  return std::nullopt;
}

Point SquareWindow::MapSquare(Point at) const {
  const WindowSection* section = SectionOfSquare(at);
  // Without a section the point comes back unchanged and means nothing on a map, so callers must
  // check GetMapOfSquare as well.
  return section != nullptr ? at - section->to + section->area.Origin() : at;
}

// The id is looked up in the map that owns the square, so a neighbour's instance must be asked for
// by a square of that neighbour.
SResourceEx* SquareWindow::GetObjectAt(Point at, int id) const {
  SMap* map = id != 0 ? GetMapOfSquare(at) : nullptr;
  return map != nullptr ? map->FindObjectById(id) : nullptr;
}

SMonster* SquareWindow::GetMonsterAt(Point at, int id) const {
  const SMap* map = id != 0 ? GetMapOfSquare(at) : nullptr;
  return map != nullptr ? map->FindMonsterById(id) : nullptr;
}

SItemContainer* SquareWindow::GetContainerAt(Point at, int id) const {
  const SMap* map = id != 0 ? GetMapOfSquare(at) : nullptr;
  return map != nullptr ? map->FindContainerById(id) : nullptr;
}

SMonster* SquareWindow::GetMonsterInSlot(Point at, int slot) const {
  const SMapSquare* square = GetSquare(at);
  // The slot is used as an index unchecked and must be 0 or 1.
  return square != nullptr ? GetMonsterAt(at, square->monsterSlot[slot]) : nullptr;
}

bool SquareWindow::IsMonsterShown(Point at, const SMonster& monster) const {
  return IsShown(GetObjectAt(at, monster.objectId));
}

std::vector<PlacedMonster> SquareWindow::MonstersIn(const WindowArea& area) const {
  std::vector<PlacedMonster> found;
  for (const Point at : area) {
    for (int slot = 0; slot < kMonsterSlots; ++slot) {
      // Squares outside the window add nothing, as they have no monster to give.
      SMonster* monster = GetMonsterInSlot(at, slot);
      if (monster != nullptr && IsMonsterShown(at, *monster)) {
        found.push_back({GetMapOfSquare(at), monster, at, slot});
      }
    }
  }
  return found;
}

WindowPlace SquareWindow::SquareOfObject(const SMap& map, const SResourceEx& instance) const {
  // Lies outside the window, so GetLayer answers null and the search ends at once. An instance out
  // of view thus gets the square (-1, -1).
  constexpr Point kNowhere{-1, -1};
  const Point at = LocalSquare(map, {instance.x, instance.y}).value_or(kNowhere);
  for (const Storey storey : {Storey::Ground, Storey::Upper}) {
    const SquareLayer* layer = GetLayer(at, storey);
    if (layer == nullptr) break;
    if (const std::optional<int> side = SideHolding(*layer, instance.id))
      return {at, *side, storey};
  }
  return {at, WindowPlace::kWholeSquare, Storey::Upper};
}

const SMapObjectType* SquareWindow::TypeOfObject(const SMap& map,
                                                 const SResourceEx& instance) const {
  const WindowPlace place = SquareOfObject(map, instance);
  const SquareLayer* layer = GetLayer(place.at, place.storey);
  // SquareOfObject also answers with an upper square when it found nothing, so the layer is asked
  // again whether it really holds the instance.
  if (layer == nullptr || !SideHolding(*layer, instance.id)) return nullptr;
  return place.side == WindowPlace::kWholeSquare ? layer->objectType : layer->sideType[place.side];
}

bool SquareWindow::IsSquareExplored(Point at) const {
  const SMap* map = GetMapOfSquare(at);
  const Point local = MapSquare(at);
  // The map is tested first, so a point that MapSquare could not convert is not used.
  return map != nullptr && map->explored.TestExplored(local.x, local.y);
}

void SquareWindow::SetSquareExplored(Point at) {
  const Point local = MapSquare(at);
  if (SMap* map = GetMapOfSquare(at)) map->explored.SetExplored(local.x, local.y);
}
