#pragma once

#include <optional>

#include "screens/town/duel/card_board.h"

class SRandom;

// Why a lasting card draws attention: it has met damage, or has had its turn.
enum class SlotMark { Struck, Acted };

// Is told of what the boards do not show afterwards.
class DuelListener {
 public:
  virtual ~DuelListener() = default;

  virtual void OnDamage(DuelSide victim) = 0;
  virtual void OnMark(DuelSide side, int slot, SlotMark mark) = 0;
  // Comes once. The rest of the deciding card's effect still follows.
  virtual void OnEnd(DuelSide winner) = 0;
};

// Two sides of different classes, with shuffled decks and empty hands.
BySide<SCardBoard> DrawBoards(SRandom& random);

// The rules of the card duel. A round is: deal to all empty places; then Play and FinishPlay for
// the player's card, and again for the computer's. A combo card gives its side another play.
class Duel {
 public:
  Duel(BySide<SCardBoard> boards, SRandom& random, DuelListener& listener);

  const SCardBoard& Board(DuelSide side) const { return boards_[side]; }
  DuelSide Turn() const { return turn_; }
  bool IsOver() const { return over_; }
  // The player has the turn, and has not used it yet.
  bool AwaitsPlayer() const;

  // Fills the place if it is empty, and answers whether it was.
  bool Deal(DuelSide side, int place);
  // Plays the card in that place of the side whose turn it is; then that side's lasting cards act.
  void Play(int place);
  // Takes spent cards away, and passes the turn unless a combo goes on.
  void FinishPlay();
  void GiveUp() { End(DuelSide::Computer); }

 private:
  // Whether the attacker's lasting cards add to a hit.
  enum class Bonuses { Apply, Skip };

  void Act(CardAct act, DuelSide owner, int amount, Bonuses bonuses);
  void ActPlayed(CardAct act, const SCard& card, int multiplier);
  void RunLastingCards(DuelSide owner);

  void Strike(DuelSide attacker, int amount);
  void DealDamage(DuelSide attacker, int amount, Bonuses bonuses);
  // Each answers what becomes of the amount.
  int AddBonuses(DuelSide attacker, int amount);
  int AbsorbBySlots(DuelSide victim, int amount);
  int ReactToHit(DuelSide victim, int index, int amount);

  void ChangeHp(DuelSide side, int change);
  void PutInSlot(DuelSide side, const SCard& card, int count);
  void RemoveRandomSlot(DuelSide side);
  void End(DuelSide winner);

  BySide<SCardBoard> boards_;
  SRandom& random_;
  DuelListener& listener_;
  DuelSide turn_ = DuelSide::Player;
  // The factor for the next card, while a combo is pending.
  std::optional<int> combo_;
  bool over_ = false;
};
