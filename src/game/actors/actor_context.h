#pragma once

#include "game/game_context.h"

class EventQueue;
class MonsterRounds;
class NearbyMonsters;
class GameBoxes;
class SquarePlacement;
class SquareWindow;
class TargetBoxes;
class Walkers;
struct PlayerPosition;
struct SViewGrid;

// What the monsters and the people near the player work with as they plan, walk and steal.
struct ActorContext : GameContext {
  SViewGrid& grid;
  PlayerPosition& position;
  EventQueue& events;
  GameBoxes& boxes;
  TargetBoxes& targets;
  SquareWindow& window;
  SquarePlacement& placement;
  NearbyMonsters& nearby;
  Walkers& walkers;
  MonsterRounds& rounds;
};
