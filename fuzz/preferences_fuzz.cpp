// The preferences block is read back at every start, whatever an older or damaged copy holds. The
// game then starts with it, lays out its settings and plays a little.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "core/device/creator.h"
#include "core/preferences/preferences.h"
#include "lasting_game.h"
#include "play_count.h"

namespace {

constexpr uint16_t kBlockId = 0;
constexpr uint16_t kBlockVersion = 1;
// The lasting game's handheld is no Tapwave.
constexpr bool kTapwave = false;
PlayCount played;

// Every input reaches the settings, with the preferences that the block gives.
void OpenTheSettings(GameDriver& game, const SPreferences& stored) {
  game.SkipSplash();
  // The last input's game was saved on leaving, and the box that offers it opens by itself: it
  // takes a tap only once it has been read.
  if (game.Shows("auto-saved")) {
    ASSERT_TRUE(game.OutlastsAHastySelect());
    game.TapText("No");
  }
  game.ChooseFromMenu("Settings");
  ASSERT_TRUE(game.IsAt(StateCode::Settings)) << game.Text();
  ASSERT_EQ(game.App().Preferences(), stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameDriver& game = LastingGame();
  PreferenceManager& manager = game.Device().handheld.preferences;
  // Only a home folder that takes no file refuses it, and then no input reaches anything.
  if (manager.PrefSetAppPreferences(kGameCreator, kBlockId, kBlockVersion, std::span(data, size)) !=
      SysError::None) {
    ADD_FAILURE() << "The preferences cannot be stored.";
    return 0;
  }
  SPreferences stored;
  stored.Load(manager, kTapwave);
  game.Restart();
  OpenTheSettings(game, stored);
  for (const Key key : {Key::Back, Key::Forward, Key::TurnRight, Key::Use, Key::TurnLeft}) {
    game.Press(key);
  }
  game.StartGame();
  game.Play(Key::Forward);
  game.Play(Key::TurnLeft);
  played.Reached();
  return 0;
}
