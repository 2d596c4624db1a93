/*
 * Keeps track of which monsters and item piles stand on which square of the window, and hands out
 * the numbers by which the view knows them. A monster is recorded twice: by id in the window's
 * square and by view slot in the grid's cell. In both records, as in pile numbers, 0 means none.
 * Numbers are only counted upwards, so when they run out NumberSquareContents starts again from 1
 * and renumbers what is there.
 */
#include "game/window/placement.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/random/random.h"
#include "data/monsters/monster_type.h"
#include "game/actors/monster_rounds.h"
#include "game/actors/walkers.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/window/square_window.h"
#include "game/window/terrain.h"
#include "graphics/view/view_grid.h"
#include "world/map/map.h"

namespace {

// Where a monster goes when its own square has no room; the search begins at a random one.
constexpr std::array<Point, 8> kSquaresNearby{
    {{1, -1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, 1}}};

// The second of a square's two moves up when the first goes.
template <class Number>
void TakeOut(std::array<Number, 2>& slots, Number number) {
  if (slots[0] == number) {
    // Removing 5 from {5, 7} leaves {7, 0}. The free slot thus stays at the end.
    slots = {slots[1], 0};
  } else if (slots[1] == number) {
    slots[1] = 0;
  }
}

template <class Number>
bool PutIn(std::array<Number, 2>& slots, Number number) {
  // A number of 0, from a monster that got no view slot, changes nothing here.
  const auto free = std::ranges::find(slots, 0);
  if (free == slots.end()) return false;
  *free = number;
  return true;
}

}  // namespace

void SquarePlacement::Reset() {
  nextMonsterSlot_ = 1;
  nextPileId_ = 1;
  ranOut_ = false;
}

bool SquarePlacement::TakeFreeSlot(Point at, SMonster& monster) {
  if (at == position_.square) return false;
  // The slot is taken first, so a refused monster keeps its old square.
  if (!PutIn(window_.GetSquare(at)->monsterSlot, monster.id)) return false;
  monster.SetSquare(window_.MapSquare(at));
  return true;
}

// Also true when the square lies outside the window, as there is nothing to place then. False
// means that the monster's own square and all eight around it refused it.
bool SquarePlacement::PlaceSectionMonster(SMap& map, SMonster& monster, Point at) {
  const SquareWindow& window = window_;
  const std::optional<Point> home = window.LocalSquare(map, at);
  if (!home || TakeFreeSlot(*home, monster)) return true;
  // The search wraps round: starting at 6, it tries 6, 7 and then 0 to 5, so each nearby square is
  // tried once.
  const size_t first = context_.random.Next(static_cast<int>(kSquaresNearby.size()));
  for (size_t i = 0; i < kSquaresNearby.size(); ++i) {
    const Point nearby = *home + kSquaresNearby[(first + i) % kSquaresNearby.size()];
    // A monster must not spill onto a neighbouring map, because its id belongs to its own map.
    if (window.GetMapOfSquare(nearby) != &map || ObjectBlocks(window, nearby)) continue;
    if (TakeFreeSlot(nearby, monster)) return true;
  }
  return false;
}

void SquarePlacement::RemoveMonsterFromSquare(SMap& map, SMonster& monster) {
  // A monster outside the window stands in no slot here, but must still be dropped from the
  // walkers or the active monsters.
  if (const std::optional<Point> at = window_.LocalSquare(map, monster.GetSquare())) {
    LeaveSquare(*at, monster);
  }
  if (monster.type->IsPerson()) {
    walkers_.RemoveWalker(monster);
  } else {
    rounds_.ForgetActiveMonster(monster);
  }
}

// Clears both records of the monster, the counterpart of EnterSquare. The monster's own square is
// left as it was until EnterSquare sets the new one.
void SquarePlacement::LeaveSquare(Point from, const SMonster& monster) {
  TakeOut(window_.GetSquare(from)->monsterSlot, monster.id);
  TakeOut(grid_.Cell(from.x, from.y).monsterSlot, monster.viewSlot);
}

void SquarePlacement::EnterSquare(Point to, SMonster& monster) {
  monster.SetSquare(window_.MapSquare(to));
  PutIn(window_.GetSquare(to)->monsterSlot, monster.id);
  PutIn(grid_.Cell(to.x, to.y).monsterSlot, monster.viewSlot);
}

void SquarePlacement::PutContainerOnSquare(SMap& map, SItemContainer& container, Point at) {
  const std::optional<Point> local = window_.LocalSquare(map, at);
  if (!local) return;
  SMapSquare& square = *window_.GetSquare(*local);
  // A square holds one container. A later one stays in the map but is marked as lying on no
  // square.
  if (square.containerId != 0) {
    container.x = container.y = SItemContainer::kNoSquare;
    return;
  }
  square.containerId = container.id;
  // These are map coordinates, while the square above was found by its place in the window.
  container.x = static_cast<uint8_t>(at.x);
  container.y = static_cast<uint8_t>(at.y);
}

SItemContainer* SquarePlacement::AddContainerAt(Point at) {
  SMap* map = window_.GetMapOfSquare(at);
  // It gets its pile number when it is first drawn with something in it.
  SItemContainer* container = map != nullptr ? map->AddContainer() : nullptr;
  if (container != nullptr) PutContainerOnSquare(*map, *container, window_.MapSquare(at));
  return container;
}

uint16_t SquarePlacement::TakeNumber(int& counter, int limit) {
  // With a limit of 4 the numbers are 1, 2 and 3. The next call sets ranOut_ and moves the counter
  // to 5, and from then on calls return 0 without setting it again.
  if (counter < limit) return static_cast<uint16_t>(counter++);
  // Only the first refusal counts: a window that is crowded even when freshly numbered must not be
  // numbered again and again.
  if (counter == limit) ranOut_ = true;
  counter = limit + 1;
  return 0;
}

uint16_t SquarePlacement::NextMonsterSlot() {
  return TakeNumber(nextMonsterSlot_, SViewGrid::kMonsterCount);
}

uint16_t SquarePlacement::NextPileId() { return TakeNumber(nextPileId_, SViewGrid::kPileCount); }

void SquarePlacement::NumberPile(SItemContainer* container) {
  // An empty container gets 0, so it uses up none of the limited pile numbers.
  if (container != nullptr) container->objectId = container->IsEmpty() ? 0 : NextPileId();
}

void SquarePlacement::NumberSquareContents() {
  const SquareWindow& window = window_;
  Reset();
  for (const Point at : WindowArea::Whole()) {
    // The old view slots mean nothing once counting restarts, so the cell must not keep them.
    grid_.Cell(at.x, at.y).monsterSlot = {};
    const SMapSquare& square = *window.GetSquare(at);
    for (const int id : square.monsterSlot) {
      if (SMonster* monster = window.GetMonsterAt(at, id)) monster->viewSlot = NextMonsterSlot();
    }
    NumberPile(window.GetContainerAt(at, square.containerId));
    for (int side = 0; side < kSideCount; ++side) NumberPile(ShelfContents(window, at, side));
  }
  // Cleared even if numbers ran out during this pass. The counter is then past its limit, so the
  // flag stays down until the next Reset.
  ranOut_ = false;
}

SViewMonster& SquarePlacement::GetMonsterSprite(int viewSlot) { return grid_.monsters[viewSlot]; }
