/*
 * Shows the plain game view and two boxes over it: a question with three answers about a locked
 * door, and a choice between two named options. The choice gets a handler that does nothing, since
 * no option is picked.
 */
#include "game/events/game_boxes.h"
#include "game/game_components.h"
#include "script/roles/script_outputs.h"
#include "support/screen_cases.h"

namespace {

void AskAtLockedDoor(GameDriver& game) {
  game.StartGame();
  game.Game().boxes.Ask(
      "The door is locked,\rand you don't have the right key.\rAlso, it seems to be trapped...",
      kAnswerCancel | kAnswerDisarm | kAnswerPick, GameMode::DoorQuestion, {});
}

void OfferChoice(GameDriver& game) {
  game.StartGame();
  game.Game().boxes.OfferChoice(
      {"Bells", {{"a", "Ring the small bell"}, {"b", "Ring the great bell"}}},
      [](std::string_view /*id*/) {});
}

}  // namespace

SCREEN_CASES(Game, {"game", [](GameDriver& game) { game.StartGame(); }},
             {"game_door", AskAtLockedDoor}, {"game_choice", OfferChoice});
