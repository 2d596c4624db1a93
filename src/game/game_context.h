#pragma once

class GameInProgress;
class GameMessages;
class GameSound;
class MessageSink;
class PlayTime;
class PlayerPlace;
class PlayerTravel;
class ThreatWatch;
class Visits;
class SMapObjectTypeTable;
class SPlayer;
class SRandom;
class SResourceDir;
class SScriptEngine;
class SSoundPlayer;
class SSoundTable;
class SWorldDbSet;
struct GameContent;
struct PlayerPosition;
struct UiContext;

// The application's long-lived objects that a game is played with.
struct GameServices {
  UiContext& ui;
  GameContent& content;
  SMapObjectTypeTable& objectTypes;
  SResourceDir& resources;
  SWorldDbSet& worlds;
  SSoundTable& sounds;
  SSoundPlayer& soundPlayer;
  SRandom& random;
  SPlayer& player;
  SScriptEngine& scripts;
  // Where the player's and the scripts' messages go.
  MessageSink& messageRouter;
};

// What the screens, the game's dialogs and the widgets work with. It outlives them all, so they
// keep a reference. The roles are the game screen's components: a constructor must not call them
// yet.
struct GameContext : GameServices {
  GameInProgress& progress;
  ThreatWatch& threat;
  PlayerPlace& place;
  const PlayerPosition& playerPosition;
  PlayerTravel& journeys;
  PlayTime& time;
  GameMessages& messages;
  Visits& visits;
  GameSound& gameSound;
};
