#pragma once

#include "game/game_context.h"

class Ambience;
class Doors;
class EventQueue;
class GameClock;
class GamePanel;
class Interaction;
class Jail;
class Motion;
class Prompts;
class SState;
class TargetBoxes;
class Travel;
class Weather;
struct PlayerPosition;
struct SViewGrid;
struct WorldContext;

// How the components of the game screen reach each other. Each is made from this struct and keeps a
// reference to it; its constructor may use the services, but no other component.
struct GameParts : GameContext {
  SState& screen;
  SViewGrid& grid;
  WorldContext& world;

  PlayerPosition& position;
  Motion& motion;
  GameClock& clock;
  Weather& weather;
  EventQueue& events;
  Prompts& prompts;
  Travel& travel;
  Jail& jail;
  Interaction& interaction;
  Doors& doors;
  Ambience& ambience;
  GamePanel& panel;
  TargetBoxes& targets;

  // Something in sight has come, gone or changed: the next tick places the monsters' pictures and
  // looks up the targets again.
  bool viewChanged = false;
};
