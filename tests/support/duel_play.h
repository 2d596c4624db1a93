#pragma once

#include "screens/town/duel/state_card.h"
#include "support/game_driver.h"

// Playing cards with the innkeeper.

inline void OpenCardBet(GameDriver& game) {
  game.StartAt("base_at_inn");
  game.Play(Key::Use);
  game.DismissMessages();
  game.TapText("Cards");
}

inline SStateCard& DuelScreen(GameDriver& game) { return static_cast<SStateCard&>(game.Screen()); }

// Until the player may play a card, or the duel is over.
inline void WaitForTurn(GameDriver& game) {
  const SStateCard& screen = DuelScreen(game);
  for (int frame = 0; frame < 1000 && !screen.IsAtRest() && !screen.GetDuel().IsOver(); ++frame) {
    game.Frames(1);
  }
}

inline void PlayFirstCard(GameDriver& game) {
  const auto& hand = DuelScreen(game).GetDuel().Board(DuelSide::Player).hand;
  int place = 0;
  while (!hand[place]) ++place;
  game.Tap(kBoardIds.player.hand[place]);
  game.Tap(kBoardIds.player.hand[place]);
  WaitForTurn(game);
}
