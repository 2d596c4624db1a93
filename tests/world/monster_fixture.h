#pragma once

#include "world/monsters/monster_in_play.h"
#include "world/world_fixture.h"

// A hostile creature of 20 hit points, north of the player. Its attributes count as 1, so it
// resists poison and magic by 1 %, which takes nothing off an amount below 100. Frame n of its base
// type is the picture 100 + n.
class MonsterFixture : public WorldFixture {
 protected:
  static constexpr Point kAt{5, 5};

  MonsterFixture() {
    for (uint16_t id = 100; id < 110; ++id) baseType.pictureIds.push_back(id);
    type.baseType = &baseType;
  }

  MonsterInPlay Subject() { return {world, map, monster}; }

  SMonsterBaseType baseType;
  SMonsterType& type = DefineMonster(content, "rat");
  SMap map{MapHeader{}};
  SMonster& monster = *map.CreateMonster(type, kAt);
};
