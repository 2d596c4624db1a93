// The preferences block is read back at every start, whatever an older or damaged copy holds. The
// game then starts with it, lays out its settings and plays a little.

#include <cstdint>
#include <span>

#include "core/device/creator.h"
#include "lasting_game.h"

namespace {

constexpr uint16_t kBlockId = 0;
constexpr uint16_t kBlockVersion = 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameDriver& game = LastingGame();
  if (game.Device().handheld.preferences.PrefSetAppPreferences(
          kGameCreator, kBlockId, kBlockVersion, std::span(data, size)) != SysError::None) {
    return 0;
  }
  game.Restart();
  game.SkipSplash();
  // The last input's game was saved on leaving.
  if (game.Shows("auto-saved")) game.TapText("No");
  game.ChooseFromMenu("Settings");
  for (const Key key : {Key::Back, Key::Forward, Key::TurnRight, Key::Use, Key::TurnLeft}) {
    game.Press(key);
  }
  game.Frames(3);
  game.StartGame();
  game.Play(Key::Forward);
  game.Play(Key::TurnLeft);
  return 0;
}
