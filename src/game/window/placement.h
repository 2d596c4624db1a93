#pragma once

#include <cstdint>

#include "world/roles/map_placement.h"

struct GameParts;

// Puts monsters and containers on the squares of the window, and gives each the number of its
// view record.
class SquarePlacement final : public MapPlacement {
 public:
  explicit SquarePlacement(GameParts& game) : game_(game) {}

  void Reset();

  bool PlaceSectionMonster(SMap& map, SMonster& monster, Point at) override;
  void RemoveMonsterFromSquare(SMap& map, SMonster& monster) override;
  void PutContainerOnSquare(SMap& map, SItemContainer& container, Point at) override;
  // A new, empty pile on that window square. Null when its map has no room for another.
  SItemContainer* AddContainerAt(Point at);

  // Carries a monster that is walking, and its sprite, between two window squares. The second
  // must lie on the monster's map and have a free slot.
  void LeaveSquare(Point from, const SMonster& monster);
  void EnterSquare(Point to, SMonster& monster);

  // These answer 0, a record that is never drawn, when the numbers have run out.
  uint16_t NextMonsterSlot() override;
  uint16_t NextPileId() override;
  bool HasRunOut() const { return ranOut_; }
  // Numbers everything in the window from 1 again. All squares must then be rebuilt.
  void NumberSquareContents();

 private:
  bool TakeFreeSlot(Point at, SMonster& monster);
  void NumberPile(SItemContainer* container);
  uint16_t TakeNumber(int& counter, int limit);

  GameParts& game_;
  int nextMonsterSlot_ = 1;
  int nextPileId_ = 1;
  bool ranOut_ = false;
};
