/*
 * Tests which sounds of a place are playing, by drawing audio from the host and looking at the
 * channels or samples. UpdateSounds starts the loops for fires and rain, StopAmbientSounds ends
 * them and can pause the music as well, and ChooseMusic brings the music back.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/layouts/control_ids.h"
#include "core/sound/sound_player.h"
#include "game/screen/play_test.h"

namespace {

class AmbienceTest : public PlayTest {
 protected:
  // The sound channels that still play once every short sound is over.
  int CountLoops() {
    constexpr size_t kLongestSound = 100'000;
    hssSpeaker& speaker = Game().soundPlayer.Speaker();
    // The music is stopped because its channel would count as a loop. It stays stopped afterwards,
    // so this helper does not suit tests that listen for music.
    speaker.StopMusic();
    Device().host.PullAudio(kLongestSound);
    // Enough audio has been drawn for short sounds to end, so a channel that is still busy must be
    // looping. The handles run until GetChannel returns null.
    int loops = 0;
    for (ChannelHandle handle = 0; const hssChannel* channel = speaker.GetChannel(handle);
         ++handle) {
      if (channel->IsBusy()) ++loops;
    }
    return loops;
  }

  bool IsSilent() {
    const std::vector<int16_t> samples = Device().host.PullAudio(20'000);
    return std::ranges::all_of(samples, [](int16_t sample) { return sample == 0; });
  }
};

TEST_F(AmbienceTest, FiresThatSoundAlikeShareALoopAndRainHasItsOwn) {
  SMapObjectType& fire = NewType(ObjectKind::BlockAnim, 2);
  fire.soundNames[0] = "bsnd_fire";
  fire.frameCount1 = 2;
  // Four fires with one sound name need just two loops between them, and the rain then adds a
  // third.
  for (const Point at : {Point{15, 17}, Point{19, 17}, Point{17, 14}, Point{17, 26}}) {
    Square(at).objectType = &fire;
  }
  Ambience& ambience = Game().ambience;
  ambience.UpdateSounds();
  EXPECT_EQ(CountLoops(), 2);

  Game().weather.SetRainIntensity(600);
  ambience.UpdateSounds();
  EXPECT_EQ(CountLoops(), 3);
  ambience.StopAmbientSounds(Music::PlaysOn);
  EXPECT_EQ(CountLoops(), 0);

  Enter(kCellar);
  // The test never ends the rain, but in the cellar neither it nor the fires may be heard.
  ambience.UpdateSounds();
  EXPECT_EQ(CountLoops(), 0);
}

// The passage stops every sound of the place while it is shown.
TEST_F(AmbienceTest, ThePlaceIsHeardAgainAfterAPassageThatLedNowhere) {
  constexpr int kTravelId = ShipTravelControls::kTravel;
  SMapObjectType& fire = NewType(ObjectKind::BlockAnim, 2);
  fire.soundNames[0] = "bsnd_fire";
  fire.frameCount1 = 2;
  Square({15, 17}).objectType = &fire;
  Game().ambience.UpdateSounds();

  // The destination does not exist, so the passage leads back to the same place.
  Game().moves.QueueShipTravel("arena_nowhere", "Cast off?");
  Frames(2);
  ASSERT_EQ(Game().prompts.GetMode(), GameMode::ShipTravel);
  Tap(kTravelId);
  ASSERT_TRUE(Game().prompts.IsPlaying());
  // UpdateSounds is not called again here: the game itself has to restart the fire's loop.
  EXPECT_EQ(CountLoops(), 1);
}

TEST_F(AmbienceTest, PausedOrStoppedMusicComesBackWhenItIsChosenAgain) {
  Ambience& ambience = Game().ambience;
  // Other sounds are stopped first, so whatever is still heard must be the music.
  Game().soundPlayer.StopSounds();
  EXPECT_FALSE(IsSilent());
  ambience.StopAmbientSounds(Music::Pauses);
  EXPECT_TRUE(IsSilent());
  ambience.ChooseMusic();
  EXPECT_FALSE(IsSilent());
  ambience.StopMusicStream();
  EXPECT_TRUE(IsSilent());
  ambience.ChooseMusic();
  EXPECT_FALSE(IsSilent());
}

}  // namespace
