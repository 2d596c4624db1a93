#include "screens/town/menus/state_add_worlds.h"
#include "support/screen_cases.h"

namespace {

void FinishLogo(GameDriver& game) {
  constexpr int kLogoMilliseconds = 4500;
  game.Wait(kLogoMilliseconds);
  EXPECT_TRUE(game.IsAt(StateCode::Splash));
}

void AskToExit(GameDriver& game) { game.ChooseFromMenu("Exit"); }

void ListWorlds(GameDriver& game) {
  static const std::vector<AdditionalWorld> worlds = [] {
    std::vector<AdditionalWorld> list(11, {"The Salt Road", false, false});
    list[1] = {"Emberfall", true, true};
    return list;
  }();
  game.Show<SStateAddWorlds>(worlds).Enter({});
}

}  // namespace

SCREEN_CASES(Menus, {"splash", FinishLogo},
             {"main_menu", [](GameDriver& game) { game.SkipSplash(); }},
             {"exit_question", AskToExit},
             {"settings", [](GameDriver& game) { game.ChooseFromMenu("Settings"); }},
             {"no_worlds", [](GameDriver& game) { game.ChooseFromMenu("Additional worlds"); }},
             {"worlds", ListWorlds},
             {"death", [](GameDriver& game) { game.SwitchTo(StateCode::Death); }});
