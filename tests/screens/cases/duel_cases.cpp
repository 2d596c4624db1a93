/*
 * Shows a card duel at three stages: the bet, the first turn, and the board after up to seven
 * rounds, with the third card of the hand tapped if it is there.
 */
#include "support/duel_play.h"
#include "support/screen_cases.h"

namespace {

void StartDuel(GameDriver& game) {
  OpenCardBet(game);
  game.Tap(kOkId);
  WaitForTurn(game);
}

void PlayAWhile(GameDriver& game) {
  StartDuel(game);
  const Duel& duel = DuelScreen(game).GetDuel();
  for (int round = 0; round < 7 && !duel.IsOver(); ++round) PlayFirstCard(game);
  if (const int id = kBoardIds.player.hand[2]; game.Control(id)) game.Tap(id);
}

}  // namespace

SCREEN_CASES(Duel, {"duel_bet", OpenCardBet}, {"duel_start", StartDuel}, {"duel", PlayAWhile});
