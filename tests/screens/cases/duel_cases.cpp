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
  for (int round = 0; round < 7; ++round) PlayFirstCard(game);
  game.Tap(kBoardIds.player.hand[2]);
}

}  // namespace

SCREEN_CASES(Duel, {"duel_bet", OpenCardBet}, {"duel_start", StartDuel}, {"duel", PlayAWhile});
