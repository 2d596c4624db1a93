/*
 * Tests the rules of the card duel without a screen. Board lays out hands and slots by card name,
 * Start makes a Duel of two boards, and Play makes one complete move, after which hit points,
 * slots and turn are compared. LoadedDice fixes the random choices where a test depends on them.
 * The last test instead plays out seeded duels with ChooseCard on both sides and checks that no
 * card is lost or added.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/town/duel/card_table.h"
#include "screens/town/duel/computer_play.h"
#include "screens/town/duel/duel.h"
#include "support/loaded_dice.h"

namespace {

constexpr CardClass kClasses[] = {CardClass::Warrior, CardClass::Sorcerer, CardClass::Necromancer};

// The pointer leads into the card table itself, so one card has one address and can be compared or
// counted by it. An unknown name fails the test and gives null.
const SCard* Card(std::string_view name) {
  for (const CardClass group : kClasses) {
    for (const SCard& card : SCardTable::CardsOf(group)) {
      if (card.name == name) return &card;
    }
  }
  ADD_FAILURE() << "no card " << name;
  return nullptr;
}

struct Witness : DuelListener {
  void OnDamage(DuelSide /*victim*/) override {}
  void OnMark(DuelSide /*side*/, int /*slot*/, SlotMark /*mark*/) override {}
  void OnEnd(DuelSide winner) override { winners.push_back(winner); }

  std::vector<DuelSide> winners;
};

using Names = std::vector<std::string_view>;
using Slots = std::vector<std::pair<std::string_view, int>>;

// Names fill the hand and the slots from the front; the places after them stay as a new board has
// them. There must be no more names than places, as nothing here checks it.
SCardBoard Board(const Names& hand, const Slots& slots = {}, int hp = 20) {
  SCardBoard board;
  board.hp = hp;
  std::ranges::transform(hand, board.hand.begin(), Card);
  for (size_t i = 0; i < slots.size(); ++i)
    board.slots[i] = {Card(slots[i].first), slots[i].second};
  return board;
}

Slots SlotsOf(const SCardBoard& board) {
  Slots slots;
  for (const SCardPair& slot : board.slots) {
    // Empty slots are left out, so the result tells the order of the cards but not their places: a
    // card in slots 0 and 2 reads like one in slots 0 and 1.
    if (slot.card) slots.emplace_back(slot.card->name, slot.count);
  }
  return slots;
}

class DuelRules : public testing::Test {
 protected:
  Duel Start(SCardBoard player, SCardBoard computer) {
    // Duel takes the computer's board first, the reverse of the order in which the tests give
    // them.
    return Duel({std::move(computer), std::move(player)}, dice_, witness_);
  }
  // A move has two halves: Play begins it and FinishPlay completes it. The tests go on to the next
  // card only after both.
  static void Play(Duel& duel, int place) {
    duel.Play(place);
    duel.FinishPlay();
  }

  LoadedDice dice_;
  Witness witness_;
};

TEST_F(DuelRules, CardsDoWhatTheyShould) {
  // Both sides begin with 20 of 40 hit points.
  const struct {
    // Each row gives the cards played, the slots before, and the hit points and slots after.
    // Earthquake shows how damage is shared out: its 5 points remove a Ghoul of 3 and the other 2
    // reach the enemy, 20 - 2 = 18, while a Ghoul of 8 takes all 5 and keeps 3. Backstab passes a
    // Ghoul, 20 - 5 = 15, but not a Bone wall. Dual strike does 4 points twice; a Long sword with
    // one attack left adds 1 to one half only, 20 - 9 = 11. War cry doubles what follows, so the 3
    // points of Crush become 6.
    Names played;
    Slots own, enemy;
    int ownHp, enemyHp;
    Slots ownAfter, enemyAfter;
  } cases[] = {
      {{"Earthquake"}, {}, {{"Ghoul", 3}}, 20, 18, {}, {}},
      {{"Earthquake"}, {}, {{"Ghoul", 8}}, 20, 20, {}, {{"Ghoul", 3}}},
      {{"Backstab"}, {}, {{"Ghoul", 4}}, 20, 15, {}, {{"Ghoul", 4}}},
      {{"Backstab"}, {}, {{"Bone wall", 3}}, 20, 18, {}, {}},
      {{"Dark touch"}, {}, {{"Kite shield", 12}}, 23, 18, {}, {{"Kite shield", 11}}},
      {{"Dual strike"}, {}, {{"Ghoul", 6}}, 20, 16, {}, {{"Ghoul", 2}}},
      {{"Slash"}, {{"Death node", 4}}, {}, 20, 17, {{"Death node", 3}}, {}},
      {{"Sandstorm"}, {}, {{"Block", 2}}, 20, 19, {{"Sandstorm", 4}}, {{"Block", 2}}},
      {{"Acid rain"}, {}, {{"Aura of air", 2}}, 20, 20, {{"Acid rain", 2}}, {{"Aura of air", 2}}},
      {{"Soul crush"}, {}, {{"Aura of fire", 2}}, 12, 5, {}, {{"Aura of fire", 2}}},
      {{"Sacrifice"}, {}, {{"Long sword", 5}}, 16, 15, {}, {{"Long sword", 4}}},
      {{"Bleeding"}, {{"Long sword", 5}}, {}, 20, 15, {{"Long sword", 4}, {"Bleeding", 2}}, {}},
      {{"Raid"}, {}, {{"Ghoul", 2}}, 20, 20, {{"Raid", 4}}, {}},
      {{"Healing potion"}, {}, {}, 28, 20, {{"Healing potion", 2}}, {}},
      {{"Vampire"}, {}, {}, 23, 17, {{"Vampire", 2}}, {}},
      {{"Starfall"}, {}, {{"Ghoul", 2}, {"Raid", 2}}, 20, 20, {}, {}},
      // A weapon's last attack serves only half of a split card.
      {{"Dual strike"}, {{"Long sword", 1}}, {}, 20, 11, {}, {}},
      // Berzerk's penalty is at least one point.
      {{"Atrophy"}, {}, {{"Berzerk", 2}}, 20, 17, {}, {{"Berzerk", 2}}},
      {{"War cry", "Crush"}, {}, {}, 20, 14, {}, {}},
      {{"War cry", "Kite shield"}, {}, {}, 20, 20, {{"Kite shield", 24}}, {}},
      {{"War cry", "Fosse"}, {}, {{"Ghoul", 2}, {"Skeleton", 2}}, 20, 20, {}, {}},
      {{"Bloodlust", "Crush"}, {}, {}, 30, 17, {}, {}},
      {{"War cry", "Bloodlust", "Crush"}, {}, {}, 40, 14, {}, {}},
      {{"Mana storm"}, {{"Life node", 5}}, {}, 24, 20, {{"Life node", 4}}, {}},
      {{"Mana storm", "Bless"}, {}, {}, 40, 20, {}, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::PrintToString(each.played) + testing::PrintToString(each.enemy));
    Duel duel = Start(Board(each.played, each.own), Board({}, each.enemy));
    // Places in the hand do not move up when a card is played, so the cards go out at 0, 1, 2 in
    // the order listed.
    for (int place = 0; place < std::ssize(each.played); ++place) Play(duel, place);
    EXPECT_EQ(duel.Board(DuelSide::Player).hp, each.ownHp);
    EXPECT_EQ(duel.Board(DuelSide::Computer).hp, each.enemyHp);
    EXPECT_EQ(SlotsOf(duel.Board(DuelSide::Player)), each.ownAfter);
    EXPECT_EQ(SlotsOf(duel.Board(DuelSide::Computer)), each.enemyAfter);
    // The turn passes only after the last card: War cry and other combo cards leave it with the
    // player until then.
    EXPECT_EQ(duel.Turn(), DuelSide::Computer);
  }
}

TEST_F(DuelRules, AFullSideLosesARandomLastingCard) {
  Duel duel = Start(
      Board({"Plate mail"}, {{"Kite shield", 1}, {"Long sword", 2}, {"Battle axe", 3}}), Board({}));
  // The roll of 1 picks slot 1, so the Long sword makes way for the Plate mail and its neighbours
  // stay.
  dice_.WillRoll({1});
  Play(duel, 0);
  EXPECT_EQ(SlotsOf(duel.Board(DuelSide::Player)),
            (Slots{{"Kite shield", 1}, {"Plate mail", 15}, {"Battle axe", 3}}));
}

TEST_F(DuelRules, TheComputersComboIsNotDoubledAndEndsWithItsHand) {
  Duel duel = Start(Board({"Heroic Remedy"}), Board({"Soul pile", "Atrophy"}));
  // The player's Heroic Remedy goes first, then the computer's Soul pile at place 0 and, still in
  // the same turn, Atrophy at place 1.
  for (const int place : {0, 0, 1}) Play(duel, place);
  EXPECT_EQ(duel.Board(DuelSide::Player).hp, 23);
  EXPECT_EQ(duel.Board(DuelSide::Player).maxHp, 45);

  Duel lastCard = Start(Board({"Slash"}), Board({"Soul pile"}));
  for (const int place : {0, 0}) Play(lastCard, place);
  // Soul pile would grant another card, but the computer's hand is empty, so the turn has to come
  // back.
  EXPECT_EQ(lastCard.Turn(), DuelSide::Player);
}

TEST_F(DuelRules, WhoeverFallsFirstLoses) {
  // Both sides have one hit point and Sacrifice hurts both. The enemy is struck first, so the
  // player wins, and giving up afterwards must not report a second end.
  Duel duel = Start(Board({"Sacrifice"}, {}, 1), Board({}, {}, 1));
  duel.Play(0);
  duel.GiveUp();
  EXPECT_THAT(witness_.winners, testing::ElementsAre(DuelSide::Player));
}

TEST_F(DuelRules, TheComputerPlaysToItsSituation) {
  const Names hand{"Remedy", "Fosse", "Starfall"};
  const Slots full(3, {"Ghoul", 1});
  const auto choice = [this](const SCardBoard& own, const SCardBoard& enemy) {
    // The same rolls before each choice leave only the boards to explain a different answer.
    dice_.WillRoll({0, 0, 0});
    return ChooseCard(own, enemy, dice_);
  };
  // Answers are places in the hand. At 20 hit points Fosse is chosen, at 19 Remedy, and against
  // three filled enemy slots Starfall. Ghoul is preferred to Fosse only while the computer has a
  // slot free for it.
  EXPECT_EQ(choice(Board(hand, {}, 20), Board({})), 1);
  EXPECT_EQ(choice(Board(hand, {}, 19), Board({})), 0);
  EXPECT_EQ(choice(Board(hand), Board({}, full)), 2);
  EXPECT_EQ(choice(Board({"Fosse", "Ghoul"}), Board({})), 1);
  EXPECT_EQ(choice(Board({"Fosse", "Ghoul"}, full), Board({})), 0);
}

TEST_F(DuelRules, TextsAndDecks) {
  EXPECT_EQ(Card("Fang")->FormatText(), "Inflicts 6 damage for suffering 3 damage.");
  EXPECT_EQ(Card("Bone wall")->FormatText(), "Defensive bone wall. Hp:\v6.");
  // The argument takes the place of the card's own count, as for a card that has already lain for
  // some turns.
  EXPECT_EQ(Card("Block")->FormatText(1), "50% damage resistance. Turns:\v1.");
  EXPECT_EQ(Card("Healing potion")->FormatText(),
            "Heals 7 points plus 1 point per turn. Turns:\v3.");
  EXPECT_EQ(SCardTable::BuildDeck(CardClass::Warrior, dice_).size(), 55U);
  EXPECT_EQ(SCardTable::BuildDeck(CardClass::Sorcerer, dice_).size(), 54U);
  EXPECT_EQ(SCardTable::BuildDeck(CardClass::Necromancer, dice_).size(), 56U);
}

// What has been dealt and what is still in the deck make up whole decks.
void ExpectWholeDecks(const SCardBoard& board, std::vector<const SCard*> cards) {
  // The cards come by value, so the rest of the deck can be added without touching the caller's
  // list.
  cards.insert(cards.end(), board.deck.begin(), board.deck.end());
  std::map<const SCard*, int> counts;
  for (const SCard* card : cards) ++counts[card];
  const auto all = SCardTable::CardsOf(board.group);
  // The first card tells how many decks were used: 8 seen of a card with 4 copies means 2 decks,
  // and each other card must then appear twice its copies. A remainder lost in the division fails
  // the loop below at the first card.
  const int decks = counts[&all.front()] / all.front().copies;
  for (const SCard& card : all) EXPECT_EQ(counts[&card], decks * card.copies) << card.name;
  // The loop has entered even the cards never seen, with a count of 0, so a larger map here means
  // a card from another class.
  EXPECT_EQ(counts.size(), all.size());
}

// The computer's choice plays for both. Answers the cards of each side, played or still held.
BySide<std::vector<const SCard*>> PlayOut(Duel& duel, SRandom& random) {
  BySide<std::vector<const SCard*>> seen;
  // The limit keeps a duel that never ends from hanging the test; the caller notices it by the
  // missing winner.
  for (int plays = 0; plays < 2000 && !duel.IsOver(); ++plays) {
    const DuelSide side = duel.Turn();
    // Until the duel awaits the player, the hands still need their cards, which are dealt place by
    // place to both sides.
    if (side == DuelSide::Player && !duel.AwaitsPlayer()) {
      for (int place = 0; place < SCardBoard::kHandSize; ++place) {
        for (const DuelSide each : kDuelSides) duel.Deal(each, place);
      }
    }
    const int place = ChooseCard(duel.Board(side), duel.Board(EnemyOf(side)), random);
    // Noted before Play, which takes the card out of the hand.
    seen[side].push_back(duel.Board(side).hand[place]);
    duel.Play(place);
    duel.FinishPlay();
  }
  // Cards still held at the end were never played and so are not noted yet; without them the decks
  // would come out short.
  for (const DuelSide side : kDuelSides) {
    for (const SCard* card : duel.Board(side).hand) {
      if (card) seen[side].push_back(card);
    }
  }
  return seen;
}

TEST_F(DuelRules, EveryDuelEndsOnceAndKeepsItsCards) {
  std::set<std::pair<CardClass, CardClass>> pairings;
  for (uint32_t seed = 1; seed <= 2000 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    // One generator serves the boards, the duel and the choices, so the seed in the trace is
    // enough to repeat a failing duel.
    SRandom random(seed);
    Witness witness;
    Duel duel(DrawBoards(random), random, witness);
    const auto seen = PlayOut(duel, random);
    // No winner means that the limit of plays was reached, two that the end was reported twice.
    ASSERT_EQ(witness.winners.size(), 1U);
    for (const DuelSide side : kDuelSides) {
      ExpectWholeDecks(duel.Board(side), seen[side]);
      for (const SCardPair& slot : duel.Board(side).slots) EXPECT_GE(slot.count, 0);
    }
    pairings.emplace(duel.Board(DuelSide::Player).group, duel.Board(DuelSide::Computer).group);
  }
  // Three classes make 3 * 2 = 6 ordered pairs of different classes.
  EXPECT_EQ(pairings.size(), 6U);
}

}  // namespace
