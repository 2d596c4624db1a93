/*
 * Rates each card in the computer's hand by the score that fits the boards now, blurs it with a
 * random part and keeps the highest.
 */
#include "screens/town/duel/computer_play.h"

#include "core/random/random.h"
#include "screens/town/duel/card_board.h"

namespace {

bool Holds(CardScore::Situation situation, const SCardBoard& own, const SCardBoard& enemy) {
  switch (situation) {
    case CardScore::Situation::None: return false;
    case CardScore::Situation::OwnSlotsFull: return own.AreSlotsFull();
    case CardScore::Situation::HpLow: return own.IsHpLow();
    case CardScore::Situation::EnemySlotsFull: return enemy.AreSlotsFull();
  }
  return false;
}

}  // namespace

int ChooseCard(const SCardBoard& own, const SCardBoard& enemy, SRandom& random) {
  int best = 0;
  int choice = 0;
  for (int place = 0; place < SCardBoard::kHandSize; ++place) {
    if (!own.hand[place]) continue;
    const CardScore& score = own.hand[place]->score;
    const int value = Holds(score.situation, own, enemy) ? score.inSituation : score.usual;
    // A score of 50 becomes 45 plus Next(10), so a slightly weaker card can win at times; on a tie
    // the earlier place stays chosen.
    const int keenness = 9 * value / 10 + random.Next(value / 5);
    if (keenness > best) {
      best = keenness;
      choice = place;
    }
  }
  return choice;
}
