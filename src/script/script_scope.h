#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/game_time.h"
#include "script/run_context.h"
#include "script/square_update.h"

class PlayerJail;
class PlayerMoves;

class MonsterLoading;
class MonsterMoods;
class ScriptClock;
class ScriptSky;
class ScriptWeather;
class ScriptWindow;
class SquareUpdates;
class SWorldDbSet;
struct FoundObject;
struct GameContent;
struct SItem;
struct WorldContext;

// The running game, as scripts reach it. All but `world`, `worlds` and `messages` are the game
// screen's roles.
struct ScriptLinks {
  WorldContext& world;
  SWorldDbSet& worlds;
  // Shows a line on the screen that the output mode names.
  MessageSink& messages;
  ScriptWindow& window;
  SquareUpdates& squareUpdates;
  ScriptSky& sky;
  MonsterLoading& monsterLoading;
  MonsterMoods& moods;
  ScriptClock& clock;
  ScriptWeather& weather;
  GameOutput& output;
  PlayerMoves& moves;
  PlayerJail& jail;
};

// The blow or the spell that an event is about.
struct HitData {
  int damage = 0;
  std::string spellName;
  int spellValue = 0;
  std::string weaponName;
  std::string missileName;
  const SItem* weapon = nullptr;  // These two may have broken since.
  const SItem* missile = nullptr;
};

// All that the engine remembers from one command to the next.
struct ScriptState {
  RunContext context;
  HitData hit;
  std::string choiceResult;
};

// What a command, a text macro or a talk condition works with. The engine makes one for each use.
struct ScriptScope : ScriptLinks {
  ScriptState& state;
  GameContent& content;
  ConversationOutput* conversation;  // Null unless the output goes there.

  GameTime Now() const;
  // Null before the first map is entered.
  SMap* CurrentMap() const;
  bool IsCurrentMap(std::string_view name) const;
  bool IsCurrentWorld(std::string_view name) const;
  // In the maps of the current world.
  FoundObject FindObject(std::string_view name) const;
  // Nothing for a monster outside the window.
  std::optional<WindowPlace> PlaceOf(const SMap& map, const SMonster& monster) const;
};
