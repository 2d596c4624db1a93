#pragma once

class MessageSink;
class RunningGame;
class SMapObjectTypeTable;
class SPlayer;
class SRandom;
class SResourceDir;
class SScriptEngine;
class SSoundPlayer;
class SSoundTable;
class SWorldDbSet;
struct GameContent;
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
  MessageSink& messages;
};

// What the screens, the game's dialogs and the widgets work with. It outlives them all, so they
// keep a reference. A constructor must not call `game` yet.
struct GameContext : GameServices {
  RunningGame& game;
};
