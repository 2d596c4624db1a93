#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/preferences/preferences.h"
#include "core/sound/sound_table.h"
#include "pack/sound/sound_section.h"
#include "support/test_device.h"

namespace pack {
namespace {

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (const int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

// Every sound of the world is heard, at a level that leaves room for others, and ends in time.
TEST(SoundTest, EveryWorldSoundIsHeardAndNoneClips) {
  constexpr int kVersion = 116;
  constexpr size_t kSecond = 44100;
  TestDevice device;
  const SoundSection section = MakeEffectSection(VALDRUNE_SOURCE_DIR "/content/world/sounds",
                                                 kVersion, Cache(device.folders.home));
  std::vector<PdbRecord> records;
  for (const Bytes& data : section.records) {
    records.push_back({.uniqueId = static_cast<uint32_t>(records.size() + 1), .data = data});
  }
  const auto database = device.OpenDatabaseOf(records);
  SPreferences preferences;
  SSoundPlayer player(device.handheld.sound, preferences, device.clock);
  player.Init();
  SSoundTable sounds(player);
  uint16_t recordId = 1;
  ASSERT_TRUE(sounds.LoadFromWorld(*database, recordId, kVersion));

  ASSERT_GT(section.names.size(), 60U);
  for (const std::string& name : section.names) {
    ASSERT_NE(sounds.PlaySound(name), kNoSound) << name;
    const int peak = Peak(device.host.PullAudio(2 * 3 * kSecond));
    EXPECT_TRUE(peak > 1000 && peak < INT16_MAX) << name << " peaks at " << peak;
    EXPECT_EQ(Peak(device.host.PullAudio(2 * kSecond / 10)), 0) << name << " goes on";
  }
}

}  // namespace
}  // namespace pack
