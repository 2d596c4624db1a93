#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "screens/town/duel/board_view.h"
#include "screens/town/duel/card_move.h"
#include "screens/town/duel/duel.h"
#include "ui/controls/name_text_ctrl.h"
#include "ui/state.h"

struct GameContext;

// The card duel against a person, for a bet. It shows a Duel and paces it: cards fly to the hands
// and to the pile, and a pause follows each that is played.
class SStateCard final : public SState, private DuelListener {
 public:
  explicit SStateCard(GameContext& context);

  // Takes the bet from the player, who must have it.
  void Enter(const StateParams& params) override;
  void Leave() override;
  StateCode HandleTick() override;

  // Only while the screen is entered.
  const Duel& GetDuel() const { return *duel_; }
  // No card is flying, and no pause running.
  bool IsAtRest() const { return flights_.empty() && !pauseStart_; }

 private:
  void CreateControls();
  void ShowFaces(const SNpc* person);
  void BindCommands();
  // Binds a control that is deaf while a card flies.
  void OnTouch(int id, Action action);

  void DealBothHands();
  void PlayCard(int place);
  void MoveFlights();
  void ResolvePlayedCard(int place);
  void EndPause();

  void SelectHandCard(int place);
  void Select(std::optional<int> place);
  void ShowPileCard();
  void ShowSlot(DuelSide side, int slot);
  void ShowCardText(const SCard& card, std::optional<int> countLeft = std::nullopt);
  void ShowBoards();
  void AskToGiveUp();

  void OnDamage(DuelSide victim) override;
  void OnMark(DuelSide side, int slot, SlotMark mark) override;
  void OnEnd(DuelSide winner) override;

  GameContext& context_;
  std::optional<Duel> duel_;
  int bet_ = 0;
  std::optional<int> selection_;
  std::vector<SCardMove> flights_;
  // The place of the card that is on its way to the pile.
  std::optional<int> playedPlace_;
  const SCard* pileCard_ = nullptr;
  std::optional<uint32_t> pauseStart_;  // in milliseconds

  CardPictures pictures_;
  BySide<BoardView> views_;
  SDeckCtrl pile_;
  SNameTextCtrl cardText_;
};
