#pragma once

#include <cstdint>

#include "world/roles/map_placement.h"

class MonsterRounds;
class SquareWindow;
class Walkers;
struct GameContext;
struct PlayerPosition;
struct SViewGrid;
struct SViewMonster;

// Puts monsters and containers on the squares of the window, and gives each the number of its
// view record.
class SquarePlacement final : public MapPlacement {
 public:
  SquarePlacement(const GameContext& context, SViewGrid& grid, PlayerPosition& position,
                  SquareWindow& window, Walkers& walkers, MonsterRounds& rounds)
      : context_(context),
        grid_(grid),
        position_(position),
        window_(window),
        walkers_(walkers),
        rounds_(rounds) {}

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
  SViewMonster& GetMonsterSprite(int viewSlot) override;
  bool HasRunOut() const { return ranOut_; }
  // Numbers everything in the window from 1 again. All squares must then be rebuilt.
  void NumberSquareContents();

 private:
  bool TakeFreeSlot(Point at, SMonster& monster);
  void NumberPile(SItemContainer* container);
  uint16_t TakeNumber(int& counter, int limit);

  const GameContext& context_;
  SViewGrid& grid_;
  PlayerPosition& position_;
  SquareWindow& window_;
  Walkers& walkers_;
  MonsterRounds& rounds_;
  int nextMonsterSlot_ = 1;
  int nextPileId_ = 1;
  bool ranOut_ = false;
};
