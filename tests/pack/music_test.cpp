/*
 * Checks how scores are read from short made-up songs, then holds the real songs to rules about
 * length, instruments and loudness. The last test plays them through PackedSounds and measures the
 * audio that comes out.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "core/preferences/preferences.h"
#include "core/sound/sound_table.h"
#include "pack/music/score.h"
#include "pack/sound/sound_section.h"
#include "packed_sounds.h"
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
  // The figure takes the first and third notes of each chord, starting no lower than g3, which is
  // 43. The F# at 42 is too low, so the second bar starts at 54.
  EXPECT_THAT(ScoreWith("from: g3, figure: 1 3").tracks[0].steps,
              ElementsAre(note(45), note(48), note(54), note(58)));
  // The tune starts in bar 2, so the first bar is filled with rests; the dot becomes a default
  // Step.
  EXPECT_THAT(ScoreWith("bars: 2, notes: bb3 .").tracks[0].steps,
              ElementsAre(rest, rest, note(46), Step{}));
  EXPECT_THAT([] { ScoreWith("notes: c4 . | d4"); },
              ThrowsMessage<SourceError>(HasSubstr("song.yaml:2: bar 2 has 1 rows")));
}

// A song is a tune with its own bass and harmony, and runs half a minute before it starts again.
TEST(MusicTest, EverySongIsATuneOfHalfAMinuteOrMore) {
  constexpr double kTicksPerRow = 12;
  constexpr double kSecondsPerTempoTick = 2.5;
  const std::set<std::string> unpitched{"drum", "tambourine"};
  int songs = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(VALDRUNE_SOURCE_DIR "/content/world/music/songs")) {
    const Score score = ReadScore(YamlNode::Load(entry.path()));
    // The tempo as the module writes it: half the rows of a minute, a whole number.
    const int tempo = score.rowsPerMinute / 2;
    // A row lasts 12 * 2.5 / tempo seconds. At 240 rows a minute the tempo is 120 and a row takes
    // a quarter of a second, so 120 rows are just enough.
    const double seconds = static_cast<double>(score.tracks.at(0).steps.size()) * kTicksPerRow *
                           kSecondsPerTempoTick / tempo;
    EXPECT_GE(seconds, 30) << score.name;
    std::set<std::string> voices;
    for (const Track& track : score.tracks) {
      const bool sounds = std::ranges::any_of(
          track.steps, [](const Step& step) { return step.kind == Step::Kind::Note; });
      // Tracks without a note do not count, and the set counts an instrument once however many
      // tracks it has.
      if (sounds && !unpitched.contains(track.instrument)) voices.insert(track.instrument);
    }
    EXPECT_TRUE(voices.contains("bass")) << score.name;
    EXPECT_GE(voices.size(), 3U) << score.name << " needs a tune and harmony over its bass";
    ++songs;
  }
  // Without this the test would pass on an empty folder.
  EXPECT_EQ(songs, 6);
}

TEST(MusicTest, EverySongPlaysOnWithoutClipping) {
  PackedSounds packed(MakeMusicSection, VALDRUNE_SOURCE_DIR "/content/world/music",
                      {.musicVolume = kLoudestLevel});
  ASSERT_TRUE(packed.loaded);

  ASSERT_EQ(packed.section.names.size(), 6U);
  for (const std::string& name : packed.section.names) {
    ASSERT_EQ(packed.sounds.PlayMusicByName(name), 0) << name;
    for (int stretch = 0; stretch < 30; ++stretch) {
      const int peak =
          std::ranges::max(packed.device.host.PullAudio(size_t{2} * PackedSounds::kSecond));
      // Each stretch is judged by itself, so a near silence cannot hide behind a loud passage. A
      // peak at INT16_MAX counts as clipping.
      EXPECT_TRUE(peak > 2000 && peak < INT16_MAX) << name << " peaks at " << peak;
    }
  }
}

}  // namespace
}  // namespace pack
