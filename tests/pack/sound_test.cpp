#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "packed_sounds.h"

namespace pack {
namespace {

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (const int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

// Every sound of the world is heard, at a level that leaves room for others, and ends in time.
TEST(SoundTest, EveryWorldSoundIsHeardAndNoneClips) {
  PackedSounds packed(MakeEffectSection, VALDRUNE_SOURCE_DIR "/content/world/sounds");
  ASSERT_TRUE(packed.loaded);
  constexpr size_t kSecond = PackedSounds::kSecond;

  ASSERT_GT(packed.section.names.size(), 60U);
  for (const std::string& name : packed.section.names) {
    ASSERT_NE(packed.sounds.PlaySound(name), kNoSound) << name;
    const int peak = Peak(packed.device.host.PullAudio(2 * 3 * kSecond));
    EXPECT_TRUE(peak > 1000 && peak < INT16_MAX) << name << " peaks at " << peak;
    EXPECT_EQ(Peak(packed.device.host.PullAudio(2 * kSecond / 10)), 0) << name << " goes on";
  }
}

}  // namespace
}  // namespace pack
