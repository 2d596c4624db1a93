#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/ptr_array.h"
#include "core/storage/database.h"
#include "world/database/world_db.h"
#include "world/database/world_tables.h"

class SClock;
class SSoundPlayer;
class Storage;

inline constexpr std::string_view kMusicDatabase = "ValdruneMusic";
inline constexpr std::string_view kSoundDatabase = "ValdruneSound";
inline constexpr std::string_view kPictureDatabase = "ValdruneRes";
inline constexpr std::string_view kBaseDatabase = "ValdruneBase";

// The names of the worlds in those four.
inline constexpr std::string_view kMusicWorld = "bmus";
inline constexpr std::string_view kSoundWorld = "bsnd";
inline constexpr std::string_view kPictureWorld = "bres";
inline constexpr std::string_view kBaseWorld = "base";

// An entry of the list of additional worlds.
struct AdditionalWorld {
  std::string name;
  bool official = false;
  bool enabled = false;
};

enum class WorldLoad { Loaded, Missing, Damaged };

// How loading a game's worlds went.
struct WorldLoadResult {
  std::string error;  // For the player; it names the database.

  bool Ok() const { return error.empty(); }
};

// The open world databases, in the order in which they were opened.
class SWorldDbSet {
 public:
  SWorldDbSet(Storage& storage, const WorldTables& tables) : storage_(storage), tables_(tables) {}

  // Adds one world, which becomes the current one. A damaged one stays in the set, because the
  // tables may hold some of its records by then: reset them, then the set. When `worldName` is
  // given, a database that holds another world is damaged: records of zeros read as a world
  // without a name. A database that is there but cannot be read, or is damaged, goes to the host's
  // notes with its folder, once a run.
  [[nodiscard]] WorldLoad OpenAndLoad(std::string_view databaseName,
                                      std::string_view worldName = {});
  // Silences the game and loads its four worlds, with a `step` of progress after each. The worlds
  // of music and sounds may be missing; the base world ends as the current one.
  [[nodiscard]] WorldLoadResult LoadAll(SSoundPlayer& soundPlayer, SClock& clock,
                                        const std::function<void()>& step);
  // Closes every database. The resource directory and the sound table must be reset before.
  void Reset();

  // Null before the first is loaded.
  SWorldDb* GetCurrentWorld() const { return currentWorld_; }
  void SetCurrentWorld(SWorldDb* world) { currentWorld_ = world; }
  SPtrArray<SWorldDb>& Worlds() { return worlds_; }
  const SPtrArray<SWorldDb>& Worlds() const { return worlds_; }
  SWorldDb* FindByName(std::string_view worldName) const;
  // In any of the worlds.
  SMap* FindMap(std::string_view mapName) const;

  // Clears every object's DayMark.
  void NewDay();

  std::vector<AdditionalWorld> extraWorlds;

 private:
  struct Attempted {
    WorldLoad outcome = WorldLoad::Loaded;
    DatabaseTrouble trouble;  // Unless it loaded.
  };

  Attempted Attempt(std::string_view databaseName, std::string_view worldName);
  // Tells the host of the trouble, once a run (Storage::NoteOnce).
  void Note(std::string_view databaseName, const DatabaseTrouble& trouble);

  Storage& storage_;
  WorldTables tables_;
  SPtrArray<SWorldDb> worlds_;
  SWorldDb* currentWorld_ = nullptr;
};
