#pragma once

#include "game/game_context.h"

class ActionList;
class EventQueue;
class GamePanel;
class Hands;
class Missiles;
class MonsterRounds;
class Motion;
class NearbyMonsters;
class Reactions;
class SpellCasting;
class SquareEvents;
class SquareWindow;
class TargetBoxes;
class ViewBuilder;
class WeaponHits;
class Weather;
struct PlayerPosition;
struct SViewGrid;
struct WorldContext;

// What the actions of the player and of the monsters work with while they run: the view that they
// move, the squares that they strike and the components that answer them. The game's components
// build it, before some of these are made; nothing reads it until the first action starts.
struct ActionContext : GameContext {
  SViewGrid& grid;
  WorldContext& world;
  PlayerPosition& position;
  Motion& motion;
  Weather& weather;
  EventQueue& events;
  GamePanel& panel;
  TargetBoxes& targets;
  SquareWindow& window;
  ViewBuilder& builder;
  NearbyMonsters& nearby;
  MonsterRounds& rounds;
  ActionList& actions;
  Hands& hands;
  SpellCasting& casting;
  SquareEvents& squareEvents;
  WeaponHits& hits;
  Reactions& reactions;
  Missiles& missiles;
};
