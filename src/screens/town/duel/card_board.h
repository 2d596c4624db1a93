#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "screens/town/duel/card.h"

// A place for a lasting card, and the turns, attacks or hit points that the card has left.
struct SCardPair {
  const SCard* card = nullptr;
  int count = 0;
};

// One side of a duel. Empty places of the hand are null.
struct SCardBoard {
  static constexpr int kHandSize = 5;
  static constexpr int kSlotCount = 3;
  static constexpr int kStartingHp = 40;
  static constexpr int kLowHp = 19;

  bool IsHpLow() const { return hp <= kLowHp; }
  bool IsHandFull() const { return std::ranges::count(hand, nullptr) == 0; }
  bool IsHandEmpty() const { return std::ranges::count(hand, nullptr) == kHandSize; }
  bool AreSlotsFull() const { return FreeSlots() == 0; }
  bool AreSlotsEmpty() const { return FreeSlots() == kSlotCount; }
  int FreeSlots() const {
    return static_cast<int>(std::ranges::count(slots, nullptr, &SCardPair::card));
  }

  CardClass group = CardClass::Warrior;
  std::vector<const SCard*> deck;
  int hp = kStartingHp;
  int maxHp = kStartingHp;
  std::array<const SCard*, kHandSize> hand{};
  std::array<SCardPair, kSlotCount> slots{};
};

enum class DuelSide { Computer, Player };

// In the order of dealing.
inline constexpr std::array kDuelSides{DuelSide::Player, DuelSide::Computer};

constexpr DuelSide EnemyOf(DuelSide side) {
  return side == DuelSide::Player ? DuelSide::Computer : DuelSide::Player;
}

// One of something for each side.
template <typename T>
struct BySide {
  constexpr T& operator[](DuelSide side) { return side == DuelSide::Player ? player : computer; }
  constexpr const T& operator[](DuelSide side) const {
    return side == DuelSide::Player ? player : computer;
  }

  T computer;
  T player;
};
