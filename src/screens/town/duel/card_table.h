#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "screens/town/duel/card.h"

class SRandom;

// The cards of the three classes. They are the same in every world.
class SCardTable {
 public:
  static constexpr int kCardsPerClass = 25;

  static std::span<const SCard> CardsOf(CardClass group);
  static std::string_view ClassName(CardClass group);
  // Every card of the class as often as it has copies, shuffled. The first is dealt first.
  static std::vector<const SCard*> BuildDeck(CardClass group, SRandom& random);
};
