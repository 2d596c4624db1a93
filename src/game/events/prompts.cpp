/*
 * Keeps the game mode in step with the screen's sub-dialog, setting it as a dialog opens and going
 * back to play as it answers.
 */
#include "game/events/prompts.h"

#include <utility>

#include "ui/state.h"

void Prompts::Reset() {
  mode_ = GameMode::Playing;
  if (screen_.SubDialog()) screen_.CloseSubDialog();
}

bool Prompts::IsPlaying() const { return mode_ == GameMode::Playing && !screen_.SubDialog(); }

bool Prompts::CoversScreen() const {
  return mode_ == GameMode::Map || mode_ == GameMode::Enchanting || mode_ == GameMode::ShipTravel;
}

void Prompts::Show(SDialog& dialog, GameMode mode, OnAnswer onAnswer) {
  mode_ = mode;
  screen_.OpenSubDialog(dialog, [this, then = std::move(onAnswer)](int answer) {
    // Before the handler, which may call Show and set a mode of its own.
    mode_ = GameMode::Playing;
    if (then) then(answer);
    return StateCode::Stay;
  });
}
