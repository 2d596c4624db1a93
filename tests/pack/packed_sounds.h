#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/preferences/preferences.h"
#include "core/sound/sound_table.h"
#include "pack/output/cache.h"
#include "pack/sound/sound_section.h"
#include "support/test_device.h"

namespace pack {

// A folder of sounds or songs, packed as the world packs it and loaded into a sound table on a test
// handheld, ready to be played and listened to.
struct PackedSounds {
  using MakeSection = SoundSection (*)(const std::filesystem::path&, int, const Cache&);
  static constexpr int kVersion = 116;
  static constexpr size_t kSecond = 44100;

  PackedSounds(MakeSection make, const std::filesystem::path& folder, SPreferences settings = {})
      : section(make(folder, kVersion, Cache(device.folders.home))),
        database(device.OpenDatabaseOf(RecordsOf(section))),
        preferences(settings),
        player(device.handheld.sound, preferences, device.clock),
        sounds(player) {
    player.Init();
    uint16_t recordId = 1;
    loaded = sounds.LoadFromWorld(*database, recordId, kVersion);
  }

  TestDevice device;
  SoundSection section;
  std::unique_ptr<SDatabase> database;
  SPreferences preferences;
  SSoundPlayer player;
  SSoundTable sounds;
  bool loaded = false;

 private:
  static std::vector<PdbRecord> RecordsOf(const SoundSection& section) {
    std::vector<PdbRecord> records;
    for (const Bytes& data : section.records) {
      records.push_back({.uniqueId = static_cast<uint32_t>(records.size() + 1), .data = data});
    }
    return records;
  }
};

}  // namespace pack
