#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class CardClass { Warrior, Sorcerer, Necromancer };
inline constexpr int kCardClassCount = 3;

// Guards, weapons and timed cards last: they count hit points, attacks and turns.
enum class CardKind { Instant, Guard, Weapon, Timed, Combo };

// One thing that a card does, when it is played or in each of its owner's turns.
enum class CardAct {
  Nothing,
  Strike,    // damage that the enemy's guards absorb first
  Hit,       // damage that passes them
  Split,     // half a strike and half a hit
  Backlash,  // the owner suffers the card's extra, as if the enemy had dealt it
  Drain,     // a hit that heals the owner
  Breach,    // damage to the enemy's guards alone
  Heal,
  HealHalf,  // of what is missing
  Raise,     // the maximum, and the hit points with it
  Remove,    // one of the enemy's lasting cards
  Clear,     // all of them
  Combo,     // another card follows, with the factor of this one
  DoublingCombo,
};

// What a lasting card does to damage that its owner deals, by its power in percent.
enum class OnAttack { Nothing, Increase, IncreaseAndCount };

// And to damage that its owner takes.
enum class OnHit {
  Nothing,
  Reduce,           // by at least 1
  ReducePlainly,    // perhaps by nothing
  ReduceWithGuard,  // at the cost of its own hit points
  Wall,             // the same, by all of it
  Reflect,
  Increase,  // by the card's extra in percent
};

struct CardEffect {
  std::array<CardAct, 2> played{};
  // Works with the card's power, or with its extra if playing it has spent the power.
  CardAct perTurn = CardAct::Nothing;
  OnAttack onAttack = OnAttack::Nothing;
  OnHit onHit = OnHit::Nothing;
};

// How keen the computer is to play a card: usually, and in the one situation that matters to it.
struct CardScore {
  enum class Situation { None, OwnSlotsFull, HpLow, EnemySlotsFull };

  int usual = 0;
  Situation situation = Situation::None;
  int inSituation = 0;
};

// A card of the duel.
struct SCard {
  bool IsLasting() const { return kind != CardKind::Instant && kind != CardKind::Combo; }
  // The text with its numbers. A card in a slot passes what is left of its count.
  std::string FormatText(std::optional<int> countLeft = std::nullopt) const;

  std::string_view name;
  int copies = 0;  // in a deck
  CardKind kind = CardKind::Instant;
  int power = 0;
  int extra = 0;
  int count = 0;
  std::string_view text;
  CardEffect effect;
  CardScore score;
  CardClass group = CardClass::Warrior;
  int index = 0;
};
