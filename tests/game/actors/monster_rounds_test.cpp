/*
 * Checks how monsters decide on, carry out and finish their part of a round, from approach and
 * attack to crossing into another map section. UpdateActiveMonsters starts a round, and
 * TickMonsters advances it until IsBusy turns false. Some tests skip the ticking and put single
 * decisions to a RoundPlan, while others play rounds through and look at squares, slots and the
 * player's hit points. Monster and square both record where a monster stands, and several tests
 * check that the two agree.
 */
#include "game/actors/monster_rounds.h"

#include "core/random/random.h"
#include "data/items/item_type.h"
#include "data/player/player.h"
#include "game/actors/nearby_monsters.h"
#include "game/actors/round_plan.h"
#include "game/arena.h"
#include "game/window/placement.h"

namespace {

class MonsterRoundsTest : public ArenaTest {
 protected:
  // Plays a round out without drawing, and answers how many frames it took.
  int Round() {
    // Bounds the loop, so a round that never finishes fails the check below instead of hanging the
    // test.
    constexpr int kFarTooLong = 200;
    Game().rounds.UpdateActiveMonsters();
    int frames = 0;
    for (; frames < kFarTooLong && Game().rounds.IsBusy(); ++frames) {
      Game().rounds.TickMonsters();
      Game().nearby.TickMonstersAround(false, true);
    }
    EXPECT_FALSE(Game().rounds.IsBusy());
    return frames;
  }

  // For monsters alone, against that square.
  RoundPlan Plan(Point player) {
    return {Game().content, Game().random, Window(), Game().position, {}, player};
  }
  // Works on a record of its own, so the list kept by the game's rounds is not involved. The
  // decision is what DecideMonsterAction leaves in the record's state.
  RoundState Decide(SMonster& monster) {
    const Point at = SquareOf(monster);
    SActiveMonster record{.monster = {*Window().GetMapOfSquare(at), monster}, .at = at};
    Plan(Game().position.square).DecideMonsterAction(record);
    return record.state;
  }
};

TEST_F(MonsterRoundsTest, EachKindOfAttackerKnowsWhatToDo) {
  // Stands between the archer on {14, 17} and the player on {17, 17}: they share a row, but the
  // shot is blocked, so the archer has to get in line.
  PutWall({15, 17});
  const struct {
    AttackKind kind;
    Point at;
    RoundState state;
  } kCases[] = {
      {AttackKind::Melee, {17, 16}, RoundState::Attack},
      {AttackKind::Melee, {18, 16}, RoundState::Approach},
      {AttackKind::Melee, {17, 14}, RoundState::GetInLine},
      {AttackKind::Missile, {17, 10}, RoundState::Attack},
      {AttackKind::Missile, {14, 17}, RoundState::GetInLine},
      {AttackKind::Missile, {18, 16}, RoundState::GetInLine},
      {AttackKind::Spell, {20, 17}, RoundState::Cast},
      {AttackKind::Spell, {18, 14}, RoundState::GetInLine},
      {AttackKind::MeleeOrSpell, {17, 18}, RoundState::Attack},
      {AttackKind::MeleeOrSpell, {17, 19}, RoundState::Cast},
  };
  for (const auto& [kind, at, state] : kCases) {
    SMonster& monster = Put(NewMonsterType(kind), at);
    EXPECT_EQ(Decide(monster), state) << at.x << ", " << at.y;
    monster.SetPeaceful();
    EXPECT_EQ(Decide(monster), RoundState::Wait);
    // A monster left behind could get in the way of later cases; {18, 16}, for one, is used twice.
    Game().placement.RemoveMonsterFromSquare(Map(kWest), monster);
  }
}

TEST_F(MonsterRoundsTest, ArchersAndTheBadlyHurtSometimesBackOff) {
  const auto retreatsInAThousand = [&](SMonster& monster) {
    int count = 0;
    SActiveMonster record{.monster = {Map(kWest), monster}, .at = SquareOf(monster)};
    for (int i = 0; i < 1000; ++i) {
      Plan(kMiddle).DecideMonsterAction(record);
      count += record.state == RoundState::Retreat ? 1 : 0;
    }
    return count;
  };
  SMonster& brute = Put(NewMonsterType(), {17, 16});
  SMonster& archer = Put(NewMonsterType(AttackKind::Missile), {17, 18});
  brute.SetHp(30);
  // With 30 hit points the brute does not yet count as badly hurt; with 29 it does.
  EXPECT_EQ(retreatsInAThousand(brute), 0);
  // The margin of 50 is more than three standard deviations: for 1000 tries at 0.3 one deviation
  // is about 14.5.
  EXPECT_NEAR(retreatsInAThousand(archer), 300, 50);
  brute.SetHp(29);
  archer.SetHp(29);
  EXPECT_NEAR(retreatsInAThousand(brute), 400, 50);
  // Two separate chances combine here. The archer stays if neither applies, 0.7 * 0.6 = 0.42,
  // which leaves 0.58 for backing off.
  EXPECT_NEAR(retreatsInAThousand(archer), 580, 50);
}

TEST_F(MonsterRoundsTest, AMonsterComesASquareARoundAndThenStrikes) {
  SMonsterType& type = NewMonsterType();
  type.minDamage = type.maxDamage = 5;
  const SMonster& monster = Put(type, {18, 12});
  const int hp = Player().GetHp();
  // The way from {18, 12} to {17, 17} is 1 + 5 = 6 steps, so 5 are left after the first round and
  // 1 after the fifth.
  for (int steps = 5; steps >= 1; --steps) {
    EXPECT_EQ(Round(), 4);
    EXPECT_EQ(StepsBetween(SquareOf(monster), kMiddle), steps);
  }
  EXPECT_EQ(Player().GetHp(), hp);
  EXPECT_TRUE(Game().rounds.IsFighting());
  for (int round = 0; round < 5; ++round) {
    Game().rounds.UpdateActiveMonsters();
    Settle();
  }
  // Only a loss is asked for, not five blows of 5 points, so a blow that misses does not fail the
  // test.
  EXPECT_LT(Player().GetHp(), hp);
  EXPECT_EQ(StepsBetween(SquareOf(monster), kMiddle), 1);
}

TEST_F(MonsterRoundsTest, ACrowdFillsTheSquaresAroundThePlayerTwoToEach) {
  const SMonsterType& type = NewMonsterType(AttackKind::None);
  std::vector<const SMonster*> crowd;
  for (const Point at : WindowArea::Around(kMiddle, 3)) {
    // The outer ring of a 7 by 7 area has 49 - 25 = 24 squares, so 24 monsters compete for the
    // places beside the player, two to a square.
    if (ReachBetween(at, kMiddle) == 3) crowd.push_back(&Put(type, at));
  }
  for (int round = 0; round < 12; ++round) Round();
  EXPECT_EQ(Window().MonstersIn(WindowArea::Whole()).size(), crowd.size());
  EXPECT_EQ(Square(kMiddle).monsterSlot[0], 0);
  for (int side = 0; side < kSideCount; ++side) {
    EXPECT_FALSE(HasFreeSlot(Square(kMiddle + StepOf(side))));
  }
  for (const SMonster* monster : crowd) {
    // The square must list the monster that claims to stand on it. A move that updated one side
    // and not the other would show up here.
    EXPECT_THAT(Cell(SquareOf(*monster)).monsterSlot, testing::Contains(monster->viewSlot));
  }
}

TEST_F(MonsterRoundsTest, AnAttackThatComesToNothingStillEndsTheRound) {
  for (const AttackKind kind : {AttackKind::None, AttackKind::Missile, AttackKind::Spell}) {
    Put(NewMonsterType(kind), kind == AttackKind::None ? Point{17, 16} : Point{20, 17});
  }
  // Each attacker goes through its wind-up although nothing comes of it, so the round must last
  // longer than that and still end.
  EXPECT_GT(Round(), SMonster::kWindUpTicks);

  const int hp = Player().GetHp();
  SMonster& interrupted = Put(NewMonsterType(), {17, 18});
  Game().rounds.UpdateActiveMonsters();
  while (interrupted.GetMode() != MonsterMode::WindUp) Game().rounds.TickMonsters();
  // Breaks off the wind-up before the blow lands. The round must not go on waiting for a blow that
  // will no longer come.
  interrupted.Flinch();
  Settle();
  EXPECT_FALSE(Game().commands.IsBusy());
  EXPECT_EQ(Player().GetHp(), hp);
}

TEST_F(MonsterRoundsTest, AMonsterTakesAllItHasIntoTheNextSection) {
  // Static, because containers that outlive the test body are given its address.
  static const SItemType kBone;
  SMap& west = Map(kWest);
  SMap& east = Map(kEast);
  Enter(kWest, {24, 17});
  Put(NewMonsterType(), {8, 8});
  SMonster& rover = Put(NewMonsterType(), {28, 17});
  SMonster& warden = Put(NewMonsterType(), {28, 18});
  warden.objectId = AddInstance({28, 18}).id;
  SItemContainer& bag = *east.AddContainer();
  bag.AddItems(&kBone, 2, Game().random);
  rover.containerId = bag.id;
  // The west now has a container already, so the bag may need another id there. For this reason
  // the checks below look it up through the rover's containerId.
  west.AddContainer();
  // Effects are kept by map under the monster's id, so they have to move along with it, under
  // whatever id it then has.
  east.effects.RaiseEffect(rover.id, {.kind = EffectKind::Curse, .value = 1});

  Round();
  EXPECT_EQ(SquareOf(rover), (Point{27, 17}));
  // The same object must have moved, not a copy, or references such as rover would be left behind.
  EXPECT_EQ(west.FindMonsterById(rover.id), &rover);
  EXPECT_TRUE(west.effects.IsCursed(rover.id));
  EXPECT_EQ(west.FindContainerById(rover.containerId)->GetCount(), 2);
  EXPECT_EQ(east.Containers().GetCount(), 0);
  EXPECT_EQ(Square({28, 17}).monsterSlot[0], 0);
  EXPECT_EQ(SquareOf(warden), (Point{28, 18})) << "scripts look for it on its own map";
}

// The loop creates monsters in the west until CreateMonster returns null. The rover's next square,
// {27, 17}, belongs to that map, so it has to stay where it is.
TEST_F(MonsterRoundsTest, AMonsterStaysOutOfASectionThatHasNoIdForIt) {
  Enter(kWest, {24, 17});
  const SMonsterType& type = NewMonsterType();
  while (Map(kWest).CreateMonster(type, {0, 0}) != nullptr) continue;
  const SMonster& rover = Put(type, {28, 17});
  Round();
  EXPECT_EQ(SquareOf(rover), (Point{28, 17}));
}

TEST_F(MonsterRoundsTest, UndergroundDistantMonstersWalkWhileThePlayerSteps) {
  Enter(kCellar);
  const SMonster& monster = Put(NewMonsterType(), {17, 10});
  Press(Key::Forward);
  EXPECT_TRUE(Game().rounds.IsStepRound());
  Settle();
  EXPECT_EQ(SquareOf(monster), (Point{17, 12}));

  Put(NewMonsterType(), {18, 17});
  Press(Key::Forward);
  EXPECT_FALSE(Game().rounds.IsStepRound()) << "one is near";
  Settle();
  // The same monster went from 10 to 12 during the first step but gets only from 12 to 13 now,
  // since a near monster rules out a step round.
  EXPECT_EQ(SquareOf(monster), (Point{17, 13}));
}

TEST_F(MonsterRoundsTest, ABlowDoesNotFollowAPlayerWhoIsMovedAway) {
  SMonsterType& type = NewMonsterType();
  const SMonster& monster = Put(type, {17, 16});
  Game().rounds.UpdateActiveMonsters();
  Game().rounds.TickMonsters();
  ASSERT_EQ(monster.GetMode(), MonsterMode::WindUp);
  // Clearing the list must also return its monsters to Idle. One left in its wind-up would have no
  // round to finish it.
  Game().rounds.ClearMonsterList();
  EXPECT_EQ(monster.GetMode(), MonsterMode::Idle);
  EXPECT_FALSE(Game().rounds.IsBusy());
}

TEST_F(MonsterRoundsTest, MoodsChangeExceptOfThoseThatScriptsKnow) {
  const SMonsterType& type = NewMonsterType();
  Put(type, {17, 15});
  Put(type, {17, 14});
  Put(type, {16, 16}).objectId = AddInstance({16, 16}).id;
  // The three stand 2, 3 and 1 squares from the player. The second is out of range and the third
  // is tied to a script object, so one mood changes.
  EXPECT_EQ(Game().nearby.SetMoodAround(2, false), 1);
  EXPECT_EQ(Game().nearby.SetMoodAround(2, false), 0);
  // Just the monster changed before has a mood to change back. A range this large must also not
  // overflow when squares are worked out from it.
  EXPECT_EQ(Game().nearby.SetMoodAround(INT32_MAX, true), 1);
}

}  // namespace
