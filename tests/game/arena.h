#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "data/monsters/monster_type.h"
#include "game/game_components.h"
#include "game/motion/player_position.h"
#include "game/window/square_window.h"
#include "graphics/view/view_grid.h"
#include "support/game_test.h"
#include "world/map/map.h"
#include "world/objects/map_object_type.h"

struct WorldDraft;

// The types that a test makes up. They outlive the game that points at them.
struct ArenaTypes {
  std::vector<std::unique_ptr<SMapObjectType>> objectTypes;
  std::deque<SMonsterType> monsterTypes;
};

// Plays in a bare world: the surface sections "West" and "East", side by side, and the whole map
// "Cellar". A test puts what it needs straight onto the squares of the window, whose coordinates it
// uses throughout. The game begins by day in the middle of "West", facing north.
class ArenaTest : private ArenaTypes, public GameTest {
 protected:
  static constexpr Point kMiddle{17, 17};
  static constexpr std::string_view kWest = "arena0101";
  static constexpr std::string_view kEast = "arena0201";
  static constexpr std::string_view kCellar = "arena_cellar";

  void SetUp() override;
  // For a test that needs more of the world than its maps.
  virtual void AddToWorld(WorldDraft& /*world*/) {}

  SMap& Map(std::string_view name);
  void Enter(std::string_view mapName, Point at = kMiddle, int facing = 0);

  // Its pictures are numbers that no other type has, and that nothing is drawn for.
  SMapObjectType& NewType(ObjectKind kind, int pictureCount = 1);
  void PutWall(Point at);
  // A named thing on that square, for the test to hand its id to.
  SResourceEx& AddInstance(Point at);

  SMonsterType& NewMonsterType(AttackKind attack = AttackKind::Melee);
  SMonsterType& NewPersonType();
  SMonster& Put(const SMonsterType& type, Point at);
  Point SquareOf(const SMonster& monster);

  SquareWindow& Window() { return Game().window; }
  SMapSquare& Square(Point at) { return *Window().GetSquare(at); }
  SViewCell& Cell(Point at) { return Game().grid.Cell(at.x, at.y); }
  SViewMonster& SpriteOf(const SMonster& monster) { return Game().grid.monsters[monster.viewSlot]; }
  void Rebuild();

 private:
  uint16_t nextPicture_ = 30000;
};
