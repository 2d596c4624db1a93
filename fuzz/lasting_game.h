#pragma once

#include "app/app.h"
#include "game/saved_games.h"
#include "support/game_driver.h"
#include "support/temp_folder.h"
#include "ui/dialogs/dialog_loading.h"

// One game serves every input of a run, since starting the application for each would leave little
// time for the inputs. It is never destroyed: the fuzzer ends the process, and its home's folder
// goes then.
inline GameDriver& LastingGame() {
  static GameDriver* const game = [] {
    auto* const made = new GameDriver();
    RemoveAtExit(made->Device().temp);
    return made;
  }();
  return *game;
}

// Starts a game from the main menu, behind a loading dialog, as a new game or a load does; false
// when it does not start.
template <typename Start>
bool StartFromTheMenu(GameDriver& game, Start start) {
  game.SkipSplash();
  game.SwitchTo(StateCode::MainMenu);
  SDialogLoading progress(game.Ui());
  progress.Open();
  return start(game.App().Saves(), progress).Ok();
}
