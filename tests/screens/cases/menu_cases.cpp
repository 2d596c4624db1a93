/*
 * Brings a GameDriver to the splash, menu, worlds and death screens, each as a named case for the
 * screen tests, some with ids of controls that a layout may lack.
 */
#include <algorithm>

#include "screens/town/menus/logo_strokes.h"
#include "screens/town/menus/state_add_worlds.h"
#include "support/screen_cases.h"

namespace {

void FinishLogo(GameDriver& game) {
  size_t steps = 0;
  for (const LogoStroke& stroke : MakeLogoStrokes()) {
    // A stroke ends after its delay and its points: a delay of 10 with 20 points needs 30 steps,
    // so (30 + 1) * 3 = 93 frames are run.
    steps = std::max(steps, stroke.startDelay + stroke.points.size());
  }
  constexpr int kFramesPerStep = 3;
  game.Frames(static_cast<int>(steps + 1) * kFramesPerStep);
  EXPECT_TRUE(game.IsAt(StateCode::Splash));
}

void AskToExit(GameDriver& game) { game.ChooseFromMenu("Exit"); }

void ListWorlds(GameDriver& game) {
  // Static, so that the list still exists when the screen is drawn after this function has
  // returned.
  static const std::vector<AdditionalWorld> worlds = [] {
    std::vector<AdditionalWorld> list(11, {"The Salt Road", false, false});
    list[1] = {"Emberfall", true, true};
    return list;
  }();
  game.Show<SStateAddWorlds>(worlds).Enter({});
}

}  // namespace

// The paintings have a piece for the right and one for the bottom of the longer screens.
SCREEN_CASES(Menus, {"splash", FinishLogo},
             {"main_menu", [](GameDriver& game) { game.SkipSplash(); }, {13, 14}},
             {"exit_question", AskToExit},
             {"settings", [](GameDriver& game) { game.ChooseFromMenu("Settings"); }},
             {"no_worlds", [](GameDriver& game) { game.ChooseFromMenu("Additional worlds"); }},
             {"worlds", ListWorlds},
             {"death", [](GameDriver& game) { game.SwitchTo(StateCode::Death); }, {107, 561}});
