#pragma once

#include "game/game_context.h"
#include "game/screen_presence.h"
#include "game/view_change.h"

class ActionList;
class Ambience;
class Doors;
class EventQueue;
class GameClock;
class GamePanel;
class GameView;
class Hands;
class Interaction;
class Jail;
class MonsterRounds;
class Motion;
class NearbyMonsters;
class PlayerCommands;
class Prompts;
class Resting;
class Sky;
class SpecialSpells;
class SpellCasting;
class SquarePlacement;
class SquareWindow;
class SState;
class TargetBoxes;
class Travel;
class ViewAnimator;
class ViewBuilder;
class Walkers;
class Weather;
struct GameDialogs;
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
  GameDialogs& dialogs;
  Travel& travel;
  Jail& jail;
  Resting& resting;
  Interaction& interaction;
  Doors& doors;
  Ambience& ambience;
  GamePanel& panel;
  GameView& view;
  TargetBoxes& targets;

  SquareWindow& window;
  SquarePlacement& placement;
  ViewBuilder& builder;
  ViewAnimator& animator;
  Sky& sky;

  NearbyMonsters& nearby;
  Walkers& walkers;
  MonsterRounds& rounds;

  ActionList& actions;
  Hands& hands;
  PlayerCommands& commands;
  SpellCasting& casting;
  SpecialSpells& specialSpells;

  ViewChange& viewChange;
  ScreenPresence& presence;

  // Something is pending that must finish before the player may act.
  bool IsBusy() const;
};
