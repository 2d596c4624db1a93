#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/saved_games.h"
#include "platform/storage/pdb_file.h"

class SStream;
struct SSaveGameInfo;

inline constexpr int kSaveVersion = 116;
inline constexpr size_t kLargestSaveRecord = 64'000;

// The records of a slot's database.
enum class SaveRecord : uint16_t {
  SlotInfo = 3000,
  WorldList = 3001,
  Globals = 3002,
  Player = 3003,
  GameScreen = 3004,
  InventoryScreen = 3005,
  NameLists = 3006,
  FirstWorld = 3010,
};

// No saved game takes fewer bytes: its database's header, the entries of the records that every
// save has, and the picture of the first. Every save that a world makes is larger, by the rest of
// its records (SSaveGames::LeastSaveSize).
inline constexpr size_t kLeastSaveBytes =
    kPdbHeaderSize +
    (static_cast<size_t>(SaveRecord::NameLists) - static_cast<size_t>(SaveRecord::SlotInfo) + 1) *
        kPdbEntrySize +
    static_cast<size_t>(kThumbnailSize.width * kThumbnailSize.height) * sizeof(Rgb565);

std::string SlotDatabaseName(int slot);
// The file that holds the slot's database, in the home folder.
std::string SlotFileName(int slot);

// Reading fails the stream for anything that is not a saved game's first record.
void SerializeSlotInfo(SStream& stream, SSaveGameInfo& info);

// Which worlds a saved game holds, and where in them the player is.
struct SavedWorldList {
  struct World {
    std::string name;
    uint16_t firstRecordId = 0;
  };

  std::string currentWorld;
  std::string currentMap;
  std::vector<World> worlds;

  void Serialize(SStream& stream);
};
