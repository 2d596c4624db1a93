#include <gmock/gmock.h>

#include "core/preferences/preferences.h"
#include "core/sound/sound_table.h"
#include "pack/music/score.h"
#include "pack/sound/sound_section.h"
#include "support/test_device.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Score ScoreWith(const std::string& track) {
  const std::string song = "{name: a, bank: b, tempo: 120, bar: 2, chords: Am F#, tracks: [\n";
  return ReadScore(YamlNode::Parse(song + "{instrument: harp, " + track + "}]}", "song.yaml"));
}

TEST(ScoreTest, FiguresFollowTheChordsAndNotesKeepToTheirBars) {
  const auto note = [](int pitch) { return Step{Step::Kind::Note, pitch}; };
  const Step rest{Step::Kind::Rest};
  EXPECT_THAT(ScoreWith("from: g3, figure: 1 3").tracks[0].steps,
              ElementsAre(note(45), note(48), note(54), note(58)));
  EXPECT_THAT(ScoreWith("bars: 2, notes: bb3 .").tracks[0].steps,
              ElementsAre(rest, rest, note(46), Step{}));
  EXPECT_THAT([] { ScoreWith("notes: c4 . | d4"); },
              ThrowsMessage<SourceError>(HasSubstr("song.yaml:2: bar 2 has 1 rows")));
}

TEST(MusicTest, EverySongPlaysOnWithoutClipping) {
  constexpr int kVersion = 116;
  constexpr int kSecond = 44100;
  TestDevice device;
  const SoundSection section = MakeMusicSection(VALDRUNE_SOURCE_DIR "/content/world/music",
                                                kVersion, Cache(device.folders.home));
  std::vector<PdbRecord> records;
  for (const Bytes& data : section.records) {
    records.push_back({.uniqueId = static_cast<uint32_t>(records.size() + 1), .data = data});
  }
  const auto database = device.OpenDatabaseOf(records);
  SPreferences preferences{.musicVolume = kLoudestLevel};
  SSoundPlayer player(device.handheld.sound, preferences, device.clock);
  player.Init();
  SSoundTable sounds(player);
  uint16_t recordId = 1;
  ASSERT_TRUE(sounds.LoadFromWorld(*database, recordId, kVersion));

  ASSERT_EQ(section.names.size(), 6U);
  for (const std::string& name : section.names) {
    ASSERT_EQ(sounds.PlayMusicByName(name), 0) << name;
    for (int stretch = 0; stretch < 30; ++stretch) {
      const int peak = std::ranges::max(device.host.PullAudio(size_t{2} * kSecond));
      EXPECT_TRUE(peak > 2000 && peak < INT16_MAX) << name << " peaks at " << peak;
    }
  }
}

}  // namespace
}  // namespace pack
