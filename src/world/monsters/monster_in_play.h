#pragma once

class SMap;
struct SMonster;
struct WorldContext;

// A monster of the running game. The rules of this folder are short-lived objects made from one:
// `MonsterSprite({world, map, monster}).Update()`.
struct MonsterInPlay {
  WorldContext& world;
  SMap& map;
  SMonster& monster;
};
