#pragma once

class ActiveMonsters;
class CreatureInfo;
class DoorQuestions;
class MapPlacement;
class MessageBoxQueue;
class MonsterActions;
class ObjectActions;
class ObjectMoves;
class PersonTalk;
class PlayerInWindow;
class PlayerSurroundings;
class ScriptServices;
class SMapObjectTypeTable;
class SPlayer;
class SRandom;
class SResourceDir;
class SSoundTable;
class SpellOrigin;
class WalkerStops;
class WindowView;
class WorldTime;
struct GameContent;

// Everything that maps, map objects and monsters reach in a running game.
struct WorldContext {
  const GameContent& content;
  const SMapObjectTypeTable& objectTypes;
  const SResourceDir& resources;
  SSoundTable& sounds;
  SRandom& random;
  SPlayer& player;

  // The game screen's.
  PlayerSurroundings& surroundings;
  MessageBoxQueue& messages;
  WorldTime& time;
  WindowView& window;
  PlayerInWindow& playerInWindow;
  MapPlacement& placement;
  ObjectActions& objectActions;
  DoorQuestions& doorQuestions;
  ObjectMoves& objectMoves;
  MonsterActions& monsterActions;
  ActiveMonsters& activeMonsters;
  SpellOrigin& spellOrigin;
  CreatureInfo& creatureInfo;
  PersonTalk& personTalk;
  WalkerStops& walkerStops;

  // The script engine's.
  ScriptServices& scripts;

  // The ticks for which a door that a spell has changed goes on glowing.
  int glowCountdown = 0;
};
