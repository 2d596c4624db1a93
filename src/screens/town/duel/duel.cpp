/*
 * Carries out the rules of the card duel on two boards, without drawing or timing. Play() takes a
 * card from the hand of the side in turn, runs its immediate acts, lays a lasting card in a slot
 * and then lets that side's slots act. Damage meets the attacker's bonuses and the victim's slots
 * before it reaches the hp, and a slot that reflects starts a new strike in the midst of it.
 * FinishPlay() must follow Play(), since it clears spent slots and settles combo and turn.
 */
#include "screens/town/duel/duel.h"

#include <algorithm>
#include <utility>

#include "core/random/random.h"
#include "screens/town/duel/card_table.h"

namespace {

constexpr int kWhole = 100;  // percent
constexpr int kDoubled = 2;

// A percentage always changes something.
int ShareOf(int amount, int percent) { return std::max(1, amount * percent / kWhole); }

CardClass DrawClass(SRandom& random) {
  return static_cast<CardClass>(random.Next(kCardClassCount));
}

}  // namespace

BySide<SCardBoard> DrawBoards(SRandom& random) {
  BySide<SCardBoard> boards;
  boards.computer.group = DrawClass(random);
  do {
    boards.player.group = DrawClass(random);
  } while (boards.player.group == boards.computer.group);
  boards.computer.deck = SCardTable::BuildDeck(boards.computer.group, random);
  boards.player.deck = SCardTable::BuildDeck(boards.player.group, random);
  return boards;
}

Duel::Duel(BySide<SCardBoard> boards, SRandom& random, DuelListener& listener)
    : boards_(std::move(boards)), random_(random), listener_(listener) {}

bool Duel::AwaitsPlayer() const {
  if (over_ || turn_ != DuelSide::Player) return false;
  // Two full hands mark the start of a round, before the player's card is gone; during a combo the
  // hand has a gap, so the pending factor counts instead.
  return combo_ || (boards_.player.IsHandFull() && boards_.computer.IsHandFull());
}

bool Duel::Deal(DuelSide side, int place) {
  SCardBoard& board = boards_[side];
  if (board.hand[place]) return false;
  board.hand[place] = board.deck.front();
  board.deck.erase(board.deck.begin());
  // Refilled as soon as the last card leaves, so that front() has a card at the next deal.
  if (board.deck.empty()) board.deck = SCardTable::BuildDeck(board.group, random_);
  return true;
}

void Duel::Play(int place) {
  const SCard& card = *std::exchange(boards_[turn_].hand[place], nullptr);
  // The factor is taken out before the acts run, so that they can set a new one and ChangeHp()
  // does not apply the old one a second time.
  const int multiplier = std::exchange(combo_, std::nullopt).value_or(1);
  for (const CardAct act : card.effect.played) ActPlayed(act, card, multiplier);
  if (card.IsLasting()) PutInSlot(turn_, card, card.count * multiplier);
  RunLastingCards(turn_);
}

void Duel::FinishPlay() {
  for (const DuelSide side : kDuelSides) {
    for (SCardPair& slot : boards_[side].slots) {
      if (slot.count == 0) slot = {};
    }
  }
  const bool playsAgain = combo_ && !boards_[turn_].IsHandEmpty();
  // The computer gets its extra card, but not the factor.
  if (!playsAgain || turn_ == DuelSide::Computer) combo_.reset();
  if (!playsAgain) turn_ = EnemyOf(turn_);
}

void Duel::ActPlayed(CardAct act, const SCard& card, int multiplier) {
  const SCardBoard& own = boards_[turn_];
  int value = card.power;
  if (act == CardAct::Backlash) value = card.extra;
  // With 40 of 100 hp left this heals 30.
  if (act == CardAct::HealHalf) value = (own.maxHp - own.hp) / 2;
  // The factor thus becomes the number of slots for Remove, while Combo hands it on: played under
  // a factor of 2, it sets 2 again.
  if (act == CardAct::Remove || act == CardAct::Combo) value = 1;
  Act(act, turn_, value * multiplier, Bonuses::Apply);
}

void Duel::RunLastingCards(DuelSide owner) {
  for (int index = 0; index < SCardBoard::kSlotCount; ++index) {
    SCardPair& slot = boards_[owner].slots[index];
    if (!slot.card || slot.card->kind == CardKind::Weapon) continue;
    const SCard& card = *slot.card;
    // A card that used its power when it was played acts each turn with its extra value instead.
    const bool powerIsSpent = card.effect.played.front() != CardAct::Nothing;
    Act(card.effect.perTurn, owner, powerIsSpent ? card.extra : card.power, Bonuses::Skip);
    listener_.OnMark(owner, index, SlotMark::Acted);
    if (card.kind == CardKind::Timed && slot.count > 0) --slot.count;
  }
}

void Duel::Act(CardAct act, DuelSide owner, int amount, Bonuses bonuses) {
  const DuelSide enemy = EnemyOf(owner);
  switch (act) {
    case CardAct::Nothing: break;
    case CardAct::Strike: Strike(owner, amount); break;
    case CardAct::Hit: DealDamage(owner, amount, bonuses); break;
    case CardAct::Split:
      // Integer halves drop an odd point: 15 becomes 7 through Strike() and 7 as direct damage.
      Strike(owner, amount / 2);
      DealDamage(owner, amount / 2, bonuses);
      break;
    // The enemy counts as the attacker, so the owner is hit, with the enemy's bonuses and through
    // the owner's own slots.
    case CardAct::Backlash: DealDamage(enemy, amount, Bonuses::Apply); break;
    case CardAct::Drain:
      DealDamage(owner, amount, bonuses);
      ChangeHp(owner, amount);
      break;
    case CardAct::Breach: AbsorbBySlots(enemy, amount); break;
    case CardAct::Heal:
    case CardAct::HealHalf: ChangeHp(owner, amount); break;
    case CardAct::Raise:
      // The maximum goes up first, or ChangeHp() would clamp the gain to the old one.
      boards_[owner].maxHp += amount;
      ChangeHp(owner, amount);
      break;
    case CardAct::Remove:
      for (int removed = 0; removed < amount; ++removed) RemoveRandomSlot(enemy);
      break;
    case CardAct::Clear: boards_[enemy].slots = {}; break;
    case CardAct::Combo: combo_ = amount; break;
    case CardAct::DoublingCombo: combo_ = kDoubled; break;
  }
}

void Duel::Strike(DuelSide attacker, int amount) {
  const int left = AbsorbBySlots(EnemyOf(attacker), AddBonuses(attacker, amount));
  // The bonuses are already in the amount, so they are skipped here; a strike that the guards
  // absorb whole causes no OnDamage().
  if (left > 0) DealDamage(attacker, left, Bonuses::Skip);
}

void Duel::DealDamage(DuelSide attacker, int amount, Bonuses bonuses) {
  const DuelSide victim = EnemyOf(attacker);
  if (bonuses == Bonuses::Apply) amount = AddBonuses(attacker, amount);
  for (int slot = 0; slot < SCardBoard::kSlotCount; ++slot) {
    amount = ReactToHit(victim, slot, amount);
  }
  int& hp = boards_[victim].hp;
  hp = std::max(0, hp - amount);
  listener_.OnDamage(victim);
  if (hp == 0) End(attacker);
}

int Duel::AddBonuses(DuelSide attacker, int amount) {
  for (SCardPair& slot : boards_[attacker].slots) {
    if (!slot.card || slot.card->effect.onAttack == OnAttack::Nothing) continue;
    if (slot.card->effect.onAttack == OnAttack::IncreaseAndCount) {
      // A spent weapon lies in its slot until the play is finished.
      if (slot.count == 0) continue;
      --slot.count;
    }
    // Bonuses compound in slot order: 50 with two of 20 percent becomes 60, then 72.
    amount += ShareOf(amount, slot.card->power);
  }
  return amount;
}

int Duel::AbsorbBySlots(DuelSide victim, int amount) {
  for (int index = 0; index < SCardBoard::kSlotCount && amount > 0; ++index) {
    SCardPair& slot = boards_[victim].slots[index];
    if (!slot.card || slot.card->kind != CardKind::Guard) continue;
    const int absorbed = std::min(amount, slot.count);
    slot.count -= absorbed;
    amount -= absorbed;
    listener_.OnMark(victim, index, SlotMark::Struck);
  }
  return amount;
}

int Duel::ReactToHit(DuelSide victim, int index, int amount) {
  SCardPair& slot = boards_[victim].slots[index];
  if (!slot.card) return amount;
  const SCard& card = *slot.card;
  switch (card.effect.onHit) {
    case OnHit::Nothing: return amount;
    case OnHit::ReducePlainly: return amount - amount * card.power / kWhole;
    case OnHit::Reflect:
      // This cannot echo: only one class reflects, and the sides never share a class.
      Strike(victim, ShareOf(amount, card.power));
      return amount;
    case OnHit::Increase: amount += ShareOf(amount, card.extra); break;
    case OnHit::Reduce: amount -= ShareOf(amount, card.power); break;
    case OnHit::ReduceWithGuard:
    case OnHit::Wall: {
      const int percent = card.effect.onHit == OnHit::Wall ? kWhole : card.power;
      // With 30 damage, 50 percent and a count of 10, the share is 15 but only 10 are held back,
      // and 20 go on.
      const int guarded = std::min(ShareOf(amount, percent), slot.count);
      slot.count -= guarded;
      amount -= guarded;
      break;
    }
  }
  listener_.OnMark(victim, index, SlotMark::Struck);
  // ShareOf(0, percent) is 1, so Reduce can turn 0 into -1, which would raise the hp.
  return std::max(0, amount);
}

// A pending combo multiplies all healing, also that of the lasting cards in the combo card's turn.
void Duel::ChangeHp(DuelSide side, int change) {
  SCardBoard& board = boards_[side];
  board.hp = std::clamp(board.hp + change * combo_.value_or(1), 0, board.maxHp);
}

void Duel::PutInSlot(DuelSide side, const SCard& card, int count) {
  auto& slots = boards_[side].slots;
  const auto free = std::ranges::find(slots, nullptr, &SCardPair::card);
  // With no free slot, a random one is overwritten.
  SCardPair& slot = free != slots.end() ? *free : slots[random_.Next(SCardBoard::kSlotCount)];
  slot = {&card, count};
}

void Duel::RemoveRandomSlot(DuelSide side) {
  SCardBoard& board = boards_[side];
  // Without a card in any slot the loop below would never end.
  if (board.AreSlotsEmpty()) return;
  int index = 0;
  do {
    index = random_.Next(SCardBoard::kSlotCount);
  } while (!board.slots[index].card);
  board.slots[index] = {};
}

void Duel::End(DuelSide winner) {
  // The first end counts: if a reflected strike fells the attacker, the victim's hp reaching 0
  // later in the same hit does not change the winner.
  if (!std::exchange(over_, true)) listener_.OnEnd(winner);
}
