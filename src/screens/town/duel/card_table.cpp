/*
 * Holds the cards of the three duel classes as compile-time tables and builds shuffled decks from
 * them. Each row joins numbers to a shared text, effect and score, so a change to one of those
 * constants reaches every card that names it. Numbered then stamps class and index on the rows,
 * and kCards keeps the result for the whole run. Decks are lists of pointers into kCards, so
 * copies of a card share one SCard and what changes during play, such as the count left, has to be
 * kept elsewhere.
 */
#include "screens/town/duel/card_table.h"

#include <array>
#include <utility>

#include "core/random/random.h"

namespace {

using enum CardKind;

// The number of swaps is fixed whatever the deck's size, and each takes two random numbers, so
// building a deck draws 200 from the generator.
constexpr int kShuffleSwaps = 100;

// \v is a blank at which no line breaks.
constexpr std::string_view kDamageText = "Inflicts %u damage to the enemy.";
constexpr std::string_view kSplitDamageText = "Inflicts %u damage, half to the defense if apply.";
// Three numbers are filled as power, extra and count. "Bleeding" has 1, 3 and 3, which reads as 1
// damage, then 3 Hp per turn for 3 turns.
constexpr std::string_view kBleedingText =
    "Inflicts %u damage and enemy loses %u Hp per turn. Turns:\v%u.";
constexpr std::string_view kAssaultText = "Inflicts %u damage and removes a marker from the enemy.";
constexpr std::string_view kPiercingText = "Inflicts %u damage, any kind of defense ignored.";
// The doubled sign prints one percent sign after the number: "Block", with power 50 and count 2,
// reads "50% damage resistance" with 2 turns.
constexpr std::string_view kResistanceText = "%u%% damage resistance. Turns:\v%u.";
// Has no number at all, so the zeros in the rows that use it never show.
constexpr std::string_view kDoublingText =
    "Combo card, you can table another card which effect's doubled.";
// The second number is the guard's remaining hit points, not turns, which is why the rows with
// this text are of kind Guard.
constexpr std::string_view kArmourText = "%u%% damage reduction per turn. Durability:\v%u\vHp.";
constexpr std::string_view kWeaponText = "%u%% damage bonus per turn. Attacks:\v%u.";
constexpr std::string_view kBonusText = "%u%% damage bonus per turn. Turns:\v%u.";
constexpr std::string_view kHealText = "Heals %u points.";
constexpr std::string_view kHealOverTimeText =
    "Heals %u points plus %u point per turn. Turns:\v%u.";
constexpr std::string_view kHealHalfText = "Heals half of the missing Hp.";
constexpr std::string_view kRaiseText = "Increases both Hp and max Hp by %u.";
constexpr std::string_view kDamagePerTurnText = "Inflicts %u damage per turn. Turns:\v%u.";
constexpr std::string_view kRemoveText = "Removes a marker from the opponent.";
constexpr std::string_view kBreachText =
    "Inflicts %u damage per turn only to the enemy defense. Turns:\v%u.";
constexpr std::string_view kHealingComboText = "Combo card, and heals half of the missing Hp.";
constexpr std::string_view kBerzerkText =
    "%u%% damage bonus but %u%% more damage taken per turn. Turns:\v%u.";
constexpr std::string_view kRegenerationText = "Regenerates Hp by %u points per turn. Turns:\v%u.";
constexpr std::string_view kAuraText = "Decreases the damage taken, by %u%% per turn. Turns:\v%u.";
constexpr std::string_view kDeathNodeText =
    "Increases the damage inflicted, by %u%% per turn. Turns:\v%u.";
constexpr std::string_view kMoonNodeText =
    "Increases the damage infilcted, by %u%% per turn. Turns:\v%u.";
constexpr std::string_view kReflectionText =
    "Reflects %u%% of suffered damage, per turn. Turns:\v%u.";
constexpr std::string_view kSunNodeText =
    "Increases the infilicted damage, by %u%% per turn. Turns:\v%u.";
constexpr std::string_view kWhirlwindText =
    "Inflicts %u damage to the enemy and destroys one of its markers.";
constexpr std::string_view kClearText = "Destroys all of the enemy's markers.";
constexpr std::string_view kWeakeningText = "Reduces enemy attack by %u per turn. Turns:\v%u.";
constexpr std::string_view kEnemyDamagePerTurnText =
    "Inflicts %u damage to the enemy per turn. Turns:\v%u.";
// On an instant card the two numbers are power and extra: "Blood chant", with 4 and 2, inflicts 4
// and costs its owner 2.
constexpr std::string_view kBacklashText = "Inflicts %u damage for suffering %u damage.";
constexpr std::string_view kPlainDamageText = "Inflicts %u damage.";
constexpr std::string_view kDrainText = "Drains %u Hp from the enemy.";
// The only text of a lasting card with a single number. SCard::FormatText then passes the count
// and leaves out the power, which is 0 for both walls. A second %u here would make it print the
// power first.
constexpr std::string_view kWallText = "Defensive bone wall. Hp:\v%u.";
constexpr std::string_view kMinionText =
    "Minion, inflicts %u damage to the enemy in each turn. Hp:\v%u.";
constexpr std::string_view kGraveyardText = "Regenerates %u Hp per turn. Turns:\v%u.";
constexpr std::string_view kDrainingMinionText = "Minion, drains %u Hp in each turn. Turns:\v%u.";
constexpr std::string_view kDrainPerTurnText = "Drains %u Hp per turn. Turns:\v%u.";
constexpr std::string_view kHpDamagePerTurnText = "Inflicts %u Hp damage per turn. Turns:\v%u.";

// Whatever an effect doesn't name stays Nothing. For the second entry of `played` this rests on
// Nothing being the first enumerator, with value 0, because the array fills its missing entries
// with zero.
constexpr CardEffect kStrikes{.played = {CardAct::Strike}};
constexpr CardEffect kHits{.played = {CardAct::Hit}};
constexpr CardEffect kSplits{.played = {CardAct::Split}};
constexpr CardEffect kDrains{.played = {CardAct::Drain}};
constexpr CardEffect kStrikesAtACost{.played = {CardAct::Strike, CardAct::Backlash}};
constexpr CardEffect kRemoves{.played = {CardAct::Remove}};
constexpr CardEffect kRemovesAndStrikes{.played = {CardAct::Remove, CardAct::Strike}};
constexpr CardEffect kClears{.played = {CardAct::Clear}};
constexpr CardEffect kHeals{.played = {CardAct::Heal}};
constexpr CardEffect kHealsHalf{.played = {CardAct::HealHalf}};
constexpr CardEffect kRaises{.played = {CardAct::Raise}};
constexpr CardEffect kDoubles{.played = {CardAct::DoublingCombo}};
constexpr CardEffect kCombinesAndHeals{.played = {CardAct::Combo, CardAct::HealHalf}};

// Acts both when played and in each turn, and so needs two amounts in its row: power for the first
// and extra for the later ones.
constexpr CardEffect kWounds{.played = {CardAct::Strike}, .perTurn = CardAct::Hit};
// "Healing potion" has power 7, extra 1 and count 3: 7 points at once, then 1 point in each of 3
// turns.
constexpr CardEffect kHealsOverTime{.played = {CardAct::Heal}, .perTurn = CardAct::Heal};
constexpr CardEffect kStrikesEachTurn{.perTurn = CardAct::Strike};
constexpr CardEffect kBreachesEachTurn{.perTurn = CardAct::Breach};
constexpr CardEffect kDrainsEachTurn{.perTurn = CardAct::Drain};
constexpr CardEffect kHealsEachTurn{.perTurn = CardAct::Heal};

// Weapons wear out by attacks, while kEmpowers has the same bonus without that counting. The texts
// follow suit: "Attacks" for the weapons, "Turns" for the nodes.
constexpr CardEffect kArms{.onAttack = OnAttack::IncreaseAndCount};
constexpr CardEffect kEmpowers{.onAttack = OnAttack::Increase};
// Uses both percentages of its row: power for the damage dealt and extra for the damage taken.
// "Berzerk" has 50 and 30.
constexpr CardEffect kEnrages{.onAttack = OnAttack::Increase, .onHit = OnHit::Increase};
constexpr CardEffect kBlocks{.onHit = OnHit::ReducePlainly};
constexpr CardEffect kSoftens{.onHit = OnHit::Reduce};
constexpr CardEffect kGuards{.onHit = OnHit::ReduceWithGuard};
constexpr CardEffect kWalls{.onHit = OnHit::Wall};
constexpr CardEffect kReflects{.onHit = OnHit::Reflect};

// The arguments run opposite to the fields of CardScore: the score for the situation comes first,
// the usual one second. IfFull(40, 60) gives a usual 60 that falls to 40 when the owner's slots
// are full. Rows with a bare {80} have no situation and score 80 throughout.
constexpr CardScore IfFull(int then, int usual) {
  return {usual, CardScore::Situation::OwnSlotsFull, then};
}
// Works in both directions. Healing cards rise, as with IfHurt(90, 30), while cards that hurt
// their owner fall, as with IfHurt(20, 80).
constexpr CardScore IfHurt(int then, int usual) {
  return {usual, CardScore::Situation::HpLow, then};
}
// "Starfall" uses it to go from 50 to 90 when the enemy has no free slot and there is most to
// destroy.
constexpr CardScore IfEnemyFull(int then, int usual) {
  return {usual, CardScore::Situation::EnemySlotsFull, then};
}

using ClassCards = std::array<SCard, SCardTable::kCardsPerClass>;

// Name, copies, kind, power, extra, count, text, effect and score. "Mourner" and
// "Will-o'-the-wisp" do not do quite what their texts say.
constexpr ClassCards kWarriorCards{{
    {"Slash", 3, Instant, 2, 0, 0, kDamageText, kStrikes, {80}},
    {"Crush", 3, Instant, 3, 0, 0, kDamageText, kStrikes, {80}},
    {"Rapid stab", 3, Instant, 4, 0, 0, kSplitDamageText, kSplits, {80}},
    {"Bleeding", 3, Timed, 1, 3, 3, kBleedingText, kWounds, IfFull(40, 60)},
    {"Assault", 3, Instant, 2, 0, 0, kAssaultText, kRemovesAndStrikes, {70}},
    {"Dual strike", 2, Instant, 8, 0, 0, kSplitDamageText, kSplits, {80}},
    {"Backstab", 3, Instant, 5, 0, 0, kPiercingText, kHits, {80}},
    {"Block", 1, Timed, 50, 0, 2, kResistanceText, kBlocks, IfFull(40, 60)},
    {"War cry", 1, Instant, 0, 0, 0, kDoublingText, kDoubles, {80}},
    {"Tower shield", 2, Guard, 20, 0, 8, kArmourText, kGuards, IfFull(40, 60)},
    {"Long sword", 3, Weapon, 20, 0, 5, kWeaponText, kArms, IfFull(40, 60)},
    {"Kite shield", 3, Guard, 25, 0, 12, kArmourText, kGuards, IfFull(40, 60)},
    {"Battle axe", 2, Weapon, 20, 0, 7, kWeaponText, kArms, IfFull(40, 60)},
    {"Plate mail", 1, Guard, 33, 0, 15, kArmourText, kGuards, IfFull(40, 60)},
    {"Mourner", 1, Timed, 50, 0, 2, kBonusText, kSoftens, IfFull(40, 60)},
    {"Remedy", 3, Instant, 5, 0, 0, kHealText, kHeals, IfHurt(90, 30)},
    {"Healing potion", 3, Timed, 7, 1, 3, kHealOverTimeText, kHealsOverTime, IfHurt(90, 30)},
    {"Rejuvenate", 2, Instant, 0, 0, 0, kHealHalfText, kHealsHalf, IfHurt(90, 30)},
    {"Heroic Remedy", 1, Instant, 5, 0, 0, kRaiseText, kRaises, {70}},
    {"Arrow storm", 3, Timed, 3, 0, 3, kDamagePerTurnText, kStrikesEachTurn, IfFull(40, 60)},
    {"Fosse", 3, Instant, 0, 0, 0, kRemoveText, kRemoves, {60}},
    {"Raid", 2, Timed, 3, 0, 5, kBreachText, kBreachesEachTurn, IfFull(40, 60)},
    {"Marksman", 1, Timed, 5, 0, 3, kDamagePerTurnText, kStrikesEachTurn, IfFull(40, 60)},
    {"Bloodlust", 2, Combo, 0, 0, 0, kHealingComboText, kCombinesAndHeals, IfHurt(95, 45)},
    {"Berzerk", 1, Timed, 50, 30, 2, kBerzerkText, kEnrages, IfFull(40, 75)},
}};

// The order of the rows is part of the data: a row's position becomes the card's index and so
// selects its picture. Insert or move a row only together with the pictures. The copies here add
// up to a deck of 54, against 55 for the warrior and 56 for the necromancer.
constexpr ClassCards kSorcererCards{{
    {"Life node", 3, Timed, 2, 0, 10, kRegenerationText, kHealsEachTurn, IfFull(40, 70)},
    {"Aura of air", 3, Timed, 25, 0, 4, kAuraText, kSoftens, IfFull(40, 70)},
    {"Death node", 3, Timed, 25, 0, 4, kDeathNodeText, kEmpowers, IfFull(40, 70)},
    {"Aura of water", 2, Timed, 33, 0, 4, kAuraText, kSoftens, IfFull(40, 70)},
    {"Moon node", 3, Timed, 25, 0, 4, kMoonNodeText, kEmpowers, IfFull(40, 70)},
    {"Aura of fire", 3, Timed, 25, 0, 4, kReflectionText, kReflects, IfFull(40, 70)},
    {"Sun node", 1, Timed, 50, 0, 4, kSunNodeText, kEmpowers, IfFull(40, 70)},
    {"Aura of earth", 1, Timed, 50, 0, 4, kAuraText, kSoftens, IfFull(40, 70)},
    {"Ice bolt", 3, Instant, 4, 0, 0, kDamageText, kStrikes, {80}},
    {"Chain lightning", 3, Instant, 5, 0, 0, kDamageText, kStrikes, {80}},
    {"Earthquake", 3, Instant, 5, 0, 0, kDamageText, kStrikes, {80}},
    {"Whirlwind", 2, Instant, 5, 0, 0, kWhirlwindText, kRemovesAndStrikes, {80}},
    {"Firewall", 1, Instant, 8, 0, 0, kDamageText, kStrikes, {80}},
    {"Starfall", 1, Instant, 0, 0, 0, kClearText, kClears, IfEnemyFull(90, 50)},
    {"Sandstorm", 3, Timed, 1, 0, 5, kDamagePerTurnText, kStrikesEachTurn, IfFull(40, 70)},
    {"Blizzard", 3, Timed, 1, 0, 6, kDamagePerTurnText, kStrikesEachTurn, IfFull(40, 70)},
    {"Blade storm", 3, Timed, 3, 0, 2, kDamagePerTurnText, kStrikesEachTurn, IfFull(40, 70)},
    {"Will-o'-the-wisp", 2, Timed, 2, 0, 3, kWeakeningText, kSoftens, IfFull(40, 70)},
    {"Wildfire", 2, Timed, 2, 0, 4, kEnemyDamagePerTurnText, kStrikesEachTurn, IfFull(40, 70)},
    {"Rage of nature", 1, Timed, 4, 0, 3, kEnemyDamagePerTurnText, kStrikesEachTurn,
     IfFull(40, 70)},
    {"Healing shower", 3, Instant, 4, 0, 0, kHealText, kHeals, IfHurt(85, 45)},
    {"Healing scroll", 2, Instant, 7, 0, 0, kHealText, kHeals, IfHurt(85, 45)},
    {"Bless", 1, Instant, 15, 0, 0, kHealText, kHeals, IfHurt(85, 45)},
    {"Mana explosion", 1, Combo, 0, 0, 0, kHealingComboText, kCombinesAndHeals, IfHurt(85, 45)},
    {"Mana storm", 1, Combo, 0, 0, 0, kDoublingText, kDoubles, {75}},
}};

// The kind decides what the count means. "Skeleton" is a Guard, so its 4 are hit points, while
// "Vampire" is Timed and its 3 are turns, though both texts speak of a minion.
constexpr ClassCards kNecromancerCards{{
    {"Blood chant", 3, Instant, 4, 2, 0, kBacklashText, kStrikesAtACost, IfHurt(20, 80)},
    {"Fang", 3, Instant, 6, 3, 0, kBacklashText, kStrikesAtACost, IfHurt(20, 80)},
    {"Atrophy", 3, Instant, 2, 0, 0, kPlainDamageText, kStrikes, {80}},
    {"Sacrifice", 3, Instant, 5, 3, 0, kBacklashText, kStrikesAtACost, IfHurt(20, 80)},
    {"Dark touch", 3, Instant, 3, 0, 0, kDrainText, kDrains, {85}},
    {"Poison cloud", 3, Instant, 4, 1, 0, kBacklashText, kStrikesAtACost, {80}},
    {"Blood filch", 2, Instant, 5, 1, 0, kBacklashText, kStrikesAtACost, {80}},
    {"Vampire bite", 2, Instant, 6, 0, 0, kDrainText, kDrains, {85}},
    {"Soul crush", 1, Instant, 15, 5, 0, kBacklashText, kStrikesAtACost, {80}},
    {"Black out", 1, Instant, 12, 0, 0, kDrainText, kDrains, {80}},
    {"Bone wall", 3, Guard, 0, 0, 6, kWallText, kWalls, IfFull(40, 75)},
    {"Blood golem", 3, Guard, 1, 0, 6, kMinionText, kStrikesEachTurn, IfFull(40, 75)},
    {"Blood moat", 3, Guard, 0, 0, 8, kWallText, kWalls, IfFull(40, 75)},
    {"Ghoul", 3, Guard, 2, 0, 4, kMinionText, kStrikesEachTurn, IfFull(40, 75)},
    {"Graveyard", 2, Timed, 1, 0, 5, kGraveyardText, kHealsEachTurn, IfFull(40, 75)},
    {"Skeleton", 1, Guard, 3, 0, 4, kMinionText, kStrikesEachTurn, IfFull(40, 75)},
    {"Vampire", 1, Timed, 3, 0, 3, kDrainingMinionText, kDrainsEachTurn, IfFull(40, 75)},
    {"Acid rain", 3, Timed, 1, 0, 3, kDamagePerTurnText, kStrikesEachTurn, IfFull(40, 75)},
    {"Parasite", 3, Timed, 1, 0, 3, kDrainPerTurnText, kDrainsEachTurn, IfFull(40, 75)},
    {"Corpse army", 3, Timed, 2, 0, 2, kDamagePerTurnText, kStrikesEachTurn, IfFull(40, 75)},
    {"Vampire bats", 2, Timed, 1, 0, 4, kDrainPerTurnText, kDrainsEachTurn, IfFull(40, 75)},
    {"Unholy seal", 1, Timed, 1, 0, 3, kDrainPerTurnText, kDrainsEachTurn, IfFull(40, 75)},
    {"Blood boil", 1, Timed, 10, 0, 2, kHpDamagePerTurnText, kStrikesEachTurn, IfFull(40, 75)},
    {"Heart pile", 2, Combo, 0, 0, 0, kHealingComboText, kCombinesAndHeals, IfHurt(90, 55)},
    {"Soul pile", 1, Combo, 0, 0, 0, kDoublingText, kDoubles, {75}},
}};

// Takes the table by value, changes that copy and returns it, so the constant passed in stays as
// written. The rows themselves leave class and index at their defaults, Warrior and 0; without
// this step every card would show the first warrior picture.
constexpr ClassCards Numbered(CardClass group, ClassCards cards) {
  int index = 0;
  for (SCard& card : cards) {
    card.group = group;
    card.index = index++;
  }
  return cards;
}

// Indexed by the value of CardClass, so the entries must keep the order of that enum. kClassNames
// depends on the same order.
constexpr std::array kCards{Numbered(CardClass::Warrior, kWarriorCards),
                            Numbered(CardClass::Sorcerer, kSorcererCards),
                            Numbered(CardClass::Necromancer, kNecromancerCards)};

constexpr std::string_view kClassNames[] = {"warrior", "sorcerer", "necromancer"};

}  // namespace

// The span refers to static storage, so it and pointers to its cards stay valid while the program
// runs. The class is not range-checked; it must be one of the three enumerators.
std::span<const SCard> SCardTable::CardsOf(CardClass group) {
  return kCards[static_cast<size_t>(group)];
}

std::string_view SCardTable::ClassName(CardClass group) {
  return kClassNames[static_cast<size_t>(group)];
}

// Each call returns a new deck that the caller owns, though not the cards it points to. Cards can
// leave that vector without any effect on the table or on another deck.
std::vector<const SCard*> SCardTable::BuildDeck(CardClass group, SRandom& random) {
  std::vector<const SCard*> deck;
  // Puts in the same pointer once per copy: "Slash", with 3 copies, gives three equal entries. A
  // card with 0 copies would stay in the table but never reach a deck.
  for (const SCard& card : CardsOf(group)) deck.insert(deck.end(), card.copies, &card);
  const int size = static_cast<int>(deck.size());
  for (int swap = 0; swap < kShuffleSwaps; ++swap) {
    // Both numbers are used as indexes unchecked, so they must lie from 0 to size - 1. They may be
    // equal, in which case the swap changes nothing.
    const int one = random.Next(size);
    const int other = random.Next(size);
    std::swap(deck[one], deck[other]);
  }
  return deck;
}
