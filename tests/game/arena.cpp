/*
 * Builds a bare world of three maps, installs it as a database, starts a game in it and then fills
 * single squares on request. The maps and whatever AddToWorld adds must be in the draft before it
 * is written, because the game loads only the database. The later helpers take window squares and
 * ask the window which map and which local square lie behind them. Types made here stay in
 * containers of the fixture, since squares keep plain pointers to them.
 */
#include "game/arena.h"

#include <string>
#include <utility>

#include "data/player/player.h"
#include "game/actors/nearby_monsters.h"
#include "game/actors/walkers.h"
#include "game/window/map_entry.h"
#include "game/window/placement.h"
#include "game/window/view_builder.h"
#include "support/test_world.h"
#include "world/database/world_db_set.h"
#include "world/database/world_draft.h"

namespace {

SMap& AddMap(WorldDraft& world, std::string_view name, bool surface) {
  MapHeader header{.name = SName(name)};
  if (surface) header.flags = static_cast<uint16_t>(MapFlag::Surface);
  return world.maps.Add(std::make_unique<MapDraft>(MapDraft{SMap(header), {}})).map;
}

PdbFile DatabaseOf(WorldDraft& world) {
  WorldWriter writer;
  EXPECT_TRUE(world.Write(writer));
  return BaseWorldDatabase(writer);
}

}  // namespace

void ArenaTest::SetUp() {
  WorldDraft world;
  world.header = {.name = "base", .gridWidth = 2, .gridHeight = 1, .mapPrefix = "arena"};
  AddMap(world, kWest, true)
      .AddObject({.name = SName("base_startgameetherim"), .id = 1, .x = 10, .y = 10});
  AddMap(world, kEast, true);
  AddMap(world, kCellar, false);
  AddToWorld(world);
  Device().Install(DatabaseOf(world));
  StartGame({.name = "Tester", .race = Race::Etherim});
  // Stops a test at once if the game did not begin on the west map.
  ASSERT_EQ(Window().GetMap(), &Map(kWest));
}

SMap& ArenaTest::Map(std::string_view name) { return *Game().worlds.FindMap(name); }

void ArenaTest::Enter(std::string_view mapName, Point at, int facing) {
  Game().worlds.GetCurrentWorld()->SetCurrentMap(&Map(mapName));
  Game().position.square = at;
  Game().position.angle = facing * kQuarterTurn;
  Game().mapEntry.EnterMap();
  Game().walkers.UpdateWalkers();
}

SMapObjectType& ArenaTest::NewType(ObjectKind kind, int pictureCount) {
  // Growing the vector moves only the owning pointers, so references handed out earlier stay
  // valid.
  SMapObjectType& type = *objectTypes.emplace_back(SMapObjectTypeTable::CreateType(kind));
  for (int i = 0; i < pictureCount; ++i) {
    type.pictureNames.emplace_back("picture");
    type.pictureIds.push_back(nextPicture_++);
  }
  return type;
}

void ArenaTest::PutWall(Point at) { Square(at).objectType = &NewType(ObjectKind::Wall); }

SResourceEx& ArenaTest::AddInstance(Point at) {
  SMap& map = *Window().GetMapOfSquare(at);
  const Point local = Window().MapSquare(at);
  // Takes the lowest free id from 1 up: with 1 and 2 in use, the new thing gets 3.
  uint8_t id = 1;
  while (map.FindObjectById(id) != nullptr) ++id;
  return map.AddObject({.name = SName("thing" + std::to_string(id)),
                        .id = id,
                        .x = static_cast<uint8_t>(local.x),
                        .y = static_cast<uint8_t>(local.y)});
}

SMonsterType& ArenaTest::NewMonsterType(AttackKind attack) {
  // A deque keeps references to its elements valid when more are added at the end.
  SMonsterType& type = monsterTypes.emplace_back();
  type.name = SName("beast" + std::to_string(monsterTypes.size()));
  type.displayName = "Beast";
  type.kind = MonsterKind::Creature;
  type.attackKind = attack;
  type.maxHp = 100;
  type.minDamage = type.maxDamage = 1;
  return type;
}

SMonsterType& ArenaTest::NewPersonType() {
  SMonsterType& type = NewMonsterType(AttackKind::None);
  type.kind = MonsterKind::Person;
  return type;
}

SMonster& ArenaTest::Put(const SMonsterType& type, Point at) {
  SMap& map = *Window().GetMapOfSquare(at);
  SMonster& monster = *map.CreateMonster(type, Window().MapSquare(at));
  EXPECT_TRUE(Game().placement.PlaceSectionMonster(map, monster, monster.GetSquare()));
  monster.viewSlot = Game().placement.NextMonsterSlot();
  // SquareOf finds only what the window already lists, so the monster has to be placed before
  // this.
  Game().builder.BuildSquareDraw(SquareOf(monster));
  Game().nearby.UpdateMonstersAround();
  Game().walkers.UpdateWalkers();
  return monster;
}

Point ArenaTest::SquareOf(const SMonster& monster) {
  // Searches by address, and checks that the window square leads back to the monster's own square.
  for (const PlacedMonster& placed : Window().MonstersIn(WindowArea::Whole())) {
    if (placed.monster != &monster) continue;
    EXPECT_EQ(Window().MapSquare(placed.at), monster.GetSquare());
    return placed.at;
  }
  return {-1, -1};
}

void ArenaTest::Rebuild() { Game().builder.RebuildAllSquares(); }
