/*
 * Checks the people who stroll about the map, stop for the player, go home at night and can be
 * robbed. Walkers move in fractions of a square, so the tests follow a person's fine position as
 * well as the square and slot that the map records. Time is advanced either by TickPeople, which
 * leaves drawing out, or by whole frames of the game. The theft tests go through the game's own
 * question and messages, and look at the pocket, the player's crime and fame, and where the victim
 * faces.
 */
#include "game/actors/walkers.h"

#include <set>

#include "core/random/random.h"
#include "data/items/item_type.h"
#include "data/player/player.h"
#include "game/actors/nearby_monsters.h"
#include "game/actors/stroll.h"
#include "game/actors/theft.h"
#include "game/arena.h"
#include "game/events/event_queue.h"
#include "game/events/prompts.h"
#include "game/state_game.h"
#include "game/time/game_clock.h"
#include "support/loaded_dice.h"

namespace {

using testing::HasSubstr;

class WalkersTest : public ArenaTest {
 protected:
  // Without drawing.
  void TickPeople() {
    Game().nearby.TickMonstersAround(false, true);
    Game().walkers.TickWalkers();
  }
  // Joins square and place within it into one coordinate that runs on across square borders, so a
  // glide into the next square shows no jump.
  Point PlaceOf(const SMonster& person) {
    return SquareOf(person) * kWholeSquare + SpriteOf(person).GetPlace();
  }
  SMonsterType& NewIdlerType() {
    SMonsterType& type = NewPersonType();
    // Adds the flag to those the type already has, so it remains a person in other respects.
    type.flags |= static_cast<uint8_t>(MonsterFlag::StaysPut);
    return type;
  }
};

TEST(StrollTest, LeadsToThePointThatWasDrawn) {
  LoadedDice dice;
  dice.WillRoll({0x1000, 0x2000});
  // Each roll gets 0x2000 added, so the target is {0x3000, 0x4000} in the square to the east. That
  // is 0xB000 to the right and 0x4000 up. The longer way sets the pace and the facing: 0xB000 /
  // 0x800 = 22 steps.
  const Stroll east = PlanStroll({0x8000, 0x8000}, {1, 0}, dice);
  EXPECT_EQ(east.stepCount, 22);
  EXPECT_EQ(east.step, (Point{0x800, -0x4000 / 22}));
  EXPECT_EQ(east.facing, 3);

  // Inside the square, the first point is too near and the second too far.
  dice.WillRoll({0x3FFF, 0x3FFF, 0x8001, 0x8001, 0x1000, 0x4000});
  // From 0x2000, the first roll leads 0x3FFF away and the second 0x8001. The third gives {0x3000,
  // 0x6000}, which is 0x1000 and 0x4000 away, and so 0x4000 / 0x800 = 8 steps.
  const Stroll south = PlanStroll({0x2000, 0x2000}, {}, dice);
  EXPECT_EQ(south.stepCount, 8);
  EXPECT_EQ(south.step, (Point{0x200, 0x800}));
  EXPECT_EQ(south.facing, 2);
}

TEST_F(WalkersTest, PeopleGlideAboutAndKeepOffWhatIsTaken) {
  // A yard of 3 x 3 squares, open only to the next section, with the player and a flower in it.
  constexpr Point kPlayer{26, 17};
  constexpr Point kFlower{25, 16};
  Enter(kWest, kPlayer);
  for (const Point at : WindowArea::Around(kPlayer, 2)) {
    // The column at x = 28 gets no wall, so nothing but the section border keeps people in on that
    // side.
    if (ReachBetween(at, kPlayer) == 2 && at.x < 28) PutWall(at);
  }
  Square(kFlower).objectType = &NewType(ObjectKind::Flower);
  const SMonsterType& type = NewPersonType();
  const std::array people{&Put(type, {27, 16}), &Put(type, {27, 18})};

  std::set<std::pair<int, int>> visited;
  std::array places{PlaceOf(*people[0]), PlaceOf(*people[1])};
  for (int tick = 0; tick < 3000; ++tick) {
    TickPeople();
    std::array<Point, 2> squares;
    for (size_t i = 0; i < people.size(); ++i) {
      const Point place = PlaceOf(*people[i]);
      // The exchange stores the new place and hands back the one of the tick before, so this
      // limits the distance covered in a single tick.
      ASSERT_LT(ReachBetween(place, std::exchange(places[i], place)), kWholeSquare / 4);
      const Point at = squares[i] = {place.x / kWholeSquare, place.y / kWholeSquare};
      ASSERT_EQ(ReachBetween(at, kPlayer), 1);
      ASSERT_NE(at, kFlower);
      ASSERT_EQ(Cell(at).monsterSlot[0], people[i]->viewSlot);
      visited.emplace(at.x, at.y);
    }
    ASSERT_NE(squares[0], squares[1]);
  }
  // Of the nine squares the player and the flower take two, so five of the remaining seven must
  // have been visited.
  EXPECT_GE(visited.size(), 5U);
}

TEST_F(WalkersTest, SomeoneWhoStaysPutTurnsOnlyForThePlayer) {
  SMonster& keeper = Put(NewIdlerType(), {17, 16});
  for (int tick = 0; tick < 300; ++tick) TickPeople();
  EXPECT_EQ(keeper.GetFacing(), 0);

  Game().walkers.StopWalker(keeper);
  std::vector<int> facings;
  for (int tick = 0; tick < 300; ++tick) {
    TickPeople();
    facings.push_back(keeper.GetFacing());
  }
  EXPECT_EQ(facings[2] % 2, 1) << "half-way round";
  // Turning from 0 to 2 goes through 1 or 3, whichever side is taken. The first three ticks are
  // spent on the turn, and the other 297 face the player.
  EXPECT_EQ(std::ranges::count(facings, 2), 297);
  EXPECT_EQ(SquareOf(keeper), (Point{17, 16}));
}

TEST_F(WalkersTest, NobodyJumpsWhenThePlayerCrossesIntoTheNextSection) {
  Enter(kWest, {27, 17}, 3);
  const SMonster& person = Put(NewPersonType(), {31, 15});
  // Waits until the person has left the centre of the square, so that a stroll is under way when
  // the player crosses.
  for (int tick = 0; tick < 500 && SpriteOf(person).x == kSquareCentre; ++tick) TickPeople();
  // Uses the square on the person's own map, because squares in the window are renumbered when the
  // window moves to the next section.
  const auto placeOnMap = [&] {
    return person.GetSquare() * kWholeSquare + SpriteOf(person).GetPlace();
  };
  SpriteOf(person).x = 0x2100;
  Point place = placeOnMap();
  Press(Key::Forward);
  for (int frame = 0; frame < 12; ++frame) {
    Frames(1);
    // The exchange gives the place of the frame before and the other call reads the present one,
    // so the order in which the arguments are evaluated does not matter.
    ASSERT_LT(ReachBetween(std::exchange(place, placeOnMap()), placeOnMap()), kWholeSquare / 8);
  }
  // Makes sure that the border was really crossed; without that the loop above would prove
  // nothing.
  EXPECT_EQ(Window().GetMap(), &Map(kEast));
  EXPECT_EQ(Game().walkers.FindWalker(person)->GetSquare(), SquareOf(person));
}

TEST_F(WalkersTest, PeopleGoHomeAtNightAndAreBackByDay) {
  const SMonsterType& type = NewIdlerType();
  const SMonster& first = Put(type, {17, 14});
  const SMonster& second = Put(type, {17, 14});
  const auto passHours = [&](int hours) {
    Game().clock.PassTime(hours);
    Game().clock.RefreshSurroundings();
    Frames(2);
  };
  passHours(10);
  EXPECT_EQ(Game().nearby.CountPeopleAround(7), 0);
  EXPECT_THAT(Cell({17, 14}).monsterSlot, testing::Each(0));
  passHours(10);
  // Both return to the square they shared, and in the same order of slots.
  EXPECT_THAT(Cell({17, 14}).monsterSlot, testing::ElementsAre(first.viewSlot, second.viewSlot));
}

TEST_F(WalkersTest, WalkersDoNotOutliveTheRenewalOfTheirMap) {
  Put(NewPersonType(), {17, 14});
  // Eight days are enough for the map to be renewed on entry, which removes the person. A walker
  // that was kept would still refer to them during the frames that follow.
  Game().clock.PassTime(8 * 24);
  Enter(kWest);
  Frames(3);
  EXPECT_EQ(Game().nearby.CountPeopleAround(7), 0);
}

// Loading a game frees the maps, with every person and monster on them. The game screen lets go of
// them before: of the walkers, the monsters' round, the queued events and the open question.
TEST_F(WalkersTest, TheGameLetsGoOfThePeopleAndMonstersBeforeTheMapsGo) {
  const SMonster& person = Put(NewIdlerType(), {17, 16});
  Play(Key::Use);
  ASSERT_EQ(Game().prompts.GetMode(), GameMode::StealQuestion);
  Game().theft.QueueStealQuestion(Map(kWest), person);
  Game().walkers.SaveMonsterSpots();
  const SMonster& brute = Put(NewMonsterType(), {17, 12});
  Game().rounds.UpdateActiveMonsters();
  // Without these two checks the expectations after the reset could pass simply because there was
  // nothing to let go of.
  ASSERT_TRUE(Game().rounds.FindActiveMonster(brute));
  ASSERT_TRUE(Game().events.HasEventOfKind(GameEventKind::StealQuestion));

  static_cast<SStateGame&>(Screen()).ResetGameState();
  EXPECT_EQ(Game().walkers.FindWalker(person), nullptr);
  EXPECT_FALSE(Game().rounds.FindActiveMonster(brute));
  EXPECT_FALSE(Game().rounds.IsBusy());
  EXPECT_FALSE(Game().events.HasEventOfKind(GameEventKind::StealQuestion));
  EXPECT_EQ(Game().prompts.GetMode(), GameMode::Playing);
}

TEST(StealChanceTest, FallsWithEveryWitness) {
  const struct {
    int stealth;
    int people;
    int chance;
    std::string_view word;
  } kCases[] = {{30, 1, 95, "very good"}, {30, 2, 90, "good"},   {30, 6, 70, "average"},
                {29, 1, 55, "average"},   {29, 4, 40, "slight"}, {29, 13, -5, "slight"}};
  // The cases follow 100 - 5 * people when stealth reaches 30 and 60 - 5 * people when it falls
  // short. Thus 30 with 6 people gives 70, and 29 with 13 gives -5, which is not raised to 0.
  for (const auto& [stealth, people, chance, word] : kCases) {
    EXPECT_EQ(StealChance(stealth, 30, people), chance);
    EXPECT_EQ(DescribeStealChance(chance), word);
  }
}

TEST_F(WalkersTest, APocketIsPickedFromBehind) {
  // Static, because the pocket and the inventory keep its address longer than the test body runs.
  static const SItemType kRuby{.displayName = "Ruby", .category = ItemCategory::Miscellaneous};
  const SMonster& victim = Put(NewIdlerType(), {17, 16});
  SItemContainer& pocket = *Map(kWest).FindContainerById(victim.containerId);
  pocket.AddItems(&kRuby, 1, Game().random);
  const auto steal = [&] {
    Play(Key::Use);
    EXPECT_TRUE(Shows("Do you try to steal (chance: very good)?")) << Text();
    // Seeded right before the answer, so that the attempt always meets the same roll. Even a very
    // good chance could fail otherwise.
    Game().random.Seed(1);
    Answer("Yes");
    return DismissMessages();
  };
  EXPECT_THAT(steal(), HasSubstr("You have stolen an item of Ruby."));
  EXPECT_TRUE(pocket.IsEmpty());
  EXPECT_EQ(Player().GetInventory().CountType(&kRuby), 1);
  EXPECT_THAT(steal(), HasSubstr("There's nothing to steal!"));
  EXPECT_EQ(Player().GetCrime(), 0);

  Play(Key::Use);
  Answer("No");
  Frames(5);
  // Declining the question still makes the victim turn round to the player.
  EXPECT_EQ(victim.GetFacing(), 2);
}

TEST_F(WalkersTest, AThiefInACrowdIsCaught) {
  SMonsterType& type = NewIdlerType();
  type.perception = 200;
  const SMonster& victim = Put(type, {17, 16});
  for (const Point at : WindowArea::Around(kMiddle, 2)) {
    // Puts 25 - 9 = 16 people on the ring, besides the victim. Against a perception of 200 the
    // chance is already negative with 13 people, so this test needs no seed.
    if (ReachBetween(at, kMiddle) == 2) Put(type, at);
  }
  const int fame = Player().GetFame();
  Play(Key::Use);
  EXPECT_TRUE(Shows("There are people around.") && Shows("slight")) << Text();
  Answer("Yes");
  EXPECT_THAT(DismissMessages(), HasSubstr("You failed!"));
  EXPECT_EQ(Player().GetCrime(), 2);
  EXPECT_EQ(Player().GetFame(), fame - 2);
  Frames(5);
  EXPECT_EQ(victim.GetFacing(), 2);
}

}  // namespace
