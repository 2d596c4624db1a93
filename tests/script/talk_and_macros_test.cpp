/*
 * Checks how the script engine fills macros into texts and evaluates the conditions of
 * conversations, and how money steps map to amounts. The tests prepare the player, clock, globals
 * and monsters, partly through scripts, and then ask the engine directly. Conditions about "this"
 * monster or object depend on the run context, so MeetGuard has to come before them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/random/random.h"
#include "script/script_fixture.h"
#include "script/talk/money_amounts.h"

namespace {

using TextMacrosTest = ScriptFixture;

TEST_F(TextMacrosTest, MacrosTakeTheirValuesFromTheGame) {
  // These 2165 minutes are one day, 12 hours and 5 minutes; days count from 1, so the date shows
  // day 2.
  SetMinutes(1440 + 12 * 60 + 5);
  Player().SetName("Ada");
  Map(kCellar).title = "The cellar";
  Player().AddCrime(3);
  // Adding the difference makes the money exactly 25000, whatever the player began with.
  Player().AddMoney(25'000 - Player().GetMoney());
  Content().abilities.Insert({SName("sight"), "Night sight"});
  Content().diseases.Insert({SName("rot"), "Grave rot"});
  Player().GainAbility("sight");
  Player().Infect("rot");
  // Inside a global's text the article and the other global are filled in, but %PCName% stays.
  // Articles come late enough to see the words put in before them, so %CAAN% in front of Ada
  // becomes An.
  Run(R"(setglobal("count", 25); setglobalstr("word", "%AAN% egg, %PCName%, %Global:count%");)");
  const std::pair<const char*, const char*> kCases[] = {
      {"%pcname% and %NPCName%", "Ada and ?"},
      {"%PCCrimeGold% of %PCGold%", "300 of 25K"},
      {"%PCDisease%", "Grave rot"},
      {"%Day%; %Date%; %Map%", "2; Day 2, 12:05 pm; The cellar"},
      {"%Global:count%%global:missing%%Global:count%", "2525"},
      {"%Global:word%", "an egg, %PCName%, 25"},
      {"%Global:count", "%Global:count"},
      {"%AAN% \"apple\", %AAN% pear, %AAN% 8, %AAN%", "an \"apple\", a pear, a 8, a"},
      {"%CAAN% %PCName%", "An Ada"},
  };
  for (const auto& [text, shown] : kCases) EXPECT_EQ(Engine().ExpandTextMacros(text), shown);

  SNpc smith;
  smith.displayName = "Brann";
  Engine().ResetContext(Trigger::Use, nullptr, &smith, OutputMode::Conversation);
  EXPECT_EQ(Engine().ExpandTextMacros("%NPCName%"), "Brann");
}

// Each replacement turns one marker into two, so the expansion would never end by itself. It has
// to stop with markers left over and still fill in the other global, whose 5 ends the text.
TEST_F(TextMacrosTest, AGlobalThatNamesItselfStaysAMarker) {
  Run(R"(setglobalstr("word", "%Global:word%%Global:word%"); setglobal("count", 5);)");
  const std::string shown = Engine().ExpandTextMacros("%Global:word% %Global:count%");
  EXPECT_THAT(shown, testing::StartsWith("%Global:word%"));
  EXPECT_THAT(shown, testing::EndsWith(" 5"));
}

class TalkConditionsTest : public ScriptFixture {
 protected:
  struct Case {
    TalkTest kind;
    int16_t value;
    std::string text;
    uint8_t parameter = 0;
  };

  void ExpectValues(std::initializer_list<Case> cases) {
    for (const Case& row : cases) {
      const STalkCondition equal{row.text, row.value, row.kind, TalkComparison::Equal,
                                 row.parameter};
      EXPECT_TRUE(Engine().Evaluate(equal, person))
          << "kind " << static_cast<int>(row.kind) << " " << row.text;
    }
  }

  SNpc person;
};

TEST_F(TalkConditionsTest, OnlyUnnamedKindsAndComparisonsNeverHold) {
  // Goes through all values of a signed byte. Comparing with -1 for NotEqual lets a named kind
  // hold with any other value, while an unnamed kind must fail even then.
  for (int kind = -128; kind < 128; ++kind) {
    const bool named = kind >= 0 && kind <= 60 && kind != 1 && kind != 5;
    const STalkCondition any{"", -1, static_cast<TalkTest>(kind), TalkComparison::NotEqual, 255};
    EXPECT_EQ(Engine().Evaluate(any, person), named) << kind;
  }
  EXPECT_FALSE(Engine().Evaluate({"", 0, TalkTest::Zero, static_cast<TalkComparison>(7)}, person));
}

// The clock stands at 4380 minutes and the global at 61, so 4319 have passed: 71 full hours and 2
// full days. HasMoney takes the number of a money step, not an amount: step 25 is 150, more than
// the 100 at hand, though step 24 is not. Map names are compared with their case.
TEST_F(TalkConditionsTest, TestThePlayerAndTheWorld) {
  SetMinutes(3 * 1440 + 60);
  Content().quests.Insert({SName("errand")});
  Run(R"("player".addcrime(2); "player".addfame(-7); "player".receiveitem("club", 2);
         "player".addquest("errand"); "player".failquest("errand"); setglobal("count", 61);)");
  Engine().SetAnswer(3);
  Player().AddMoney(100 - Player().GetMoney());
  // Seeding comes last and Random is the first row, so that no other draw can come between them.
  Game().random.Seed(7);
  ExpectValues({
      {TalkTest::Random, static_cast<int16_t>(SRandom(7).Next(100))},
      {TalkTest::Answer, 3},
      {TalkTest::Crime, 2},
      {TalkTest::CanPayFine, 0},
      {TalkTest::Fame, -7},
      {TalkTest::IsEvil, 1},
      {TalkTest::ItemCount, 2, "club"},
      {TalkTest::HasMoney, 1, "", 24},
      {TalkTest::HasMoney, 0, "", 25},
      {TalkTest::Attribute, 15, "", 1},
      {TalkTest::IsRace, 1, "", static_cast<uint8_t>(Player().GetRace())},
      {TalkTest::QuestFailed, 1, "errand"},
      {TalkTest::QuestSolved, 0, "errand"},
      {TalkTest::Global, 61, "count"},
      {TalkTest::HoursSinceGlobal, 71, "count"},
      {TalkTest::DaysSinceGlobal, 2, "count"},
      {TalkTest::DaysSinceGlobal, 0, "missing"},
      {TalkTest::IsNight, 1},
      {TalkTest::Hour, 1},
      {TalkTest::Day, 4},
      {TalkTest::Zero, 0},
      {TalkTest::IsCurrentWorld, 1, "base"},
      {TalkTest::IsCurrentMap, 1, "arena_cellar"},
      {TalkTest::IsCurrentMap, 0, "arena_Cellar"},
  });
}

// Poison adds up over effects of different names, 3 + 4 = 7. "ghost" has no monster and gives 0,
// while "hatch" is found although it lies on another map. The tests of "this" monster ignore the
// name: before MeetGuard the poison is 0 even with "guard" given.
TEST_F(TalkConditionsTest, TestANamedMonsterOrTheOneSpokenTo) {
  Map(kCellar).effects.RaiseEffect(Guard().id,
                                   {.kind = EffectKind::Poison, .value = 3, .name = "a"});
  Map(kCellar).effects.RaiseEffect(Guard().id,
                                   {.kind = EffectKind::Poison, .value = 4, .name = "b"});
  Map(kCellar).effects.RaiseEffect(Guard().id, {.kind = EffectKind::Curse, .value = 1});
  Run(R"("guard".setstate(-3); "guard".setaggressive(); "hatch".close();)");
  ExpectValues({
      {TalkTest::NamedMonsterPoison, 7, "guard"},
      {TalkTest::NamedMonsterPoison, 0, "ghost"},
      {TalkTest::NamedMonsterCursed, 1, "guard"},
      {TalkTest::NamedMonsterParalyzed, 0, "guard"},
      {TalkTest::NamedMonsterAggressive, 1, "guard"},
      {TalkTest::NamedObjectState, -3, "guard"},
      {TalkTest::NamedObjectIsOff, 1, "hatch"},
      {TalkTest::ThisMonsterPoison, 0, "guard"},
  });
  MeetGuard(Trigger::Use);
  ExpectValues({
      {TalkTest::ThisMonsterPoison, 7},
      {TalkTest::ThisObjectState, -3},
      {TalkTest::ThisMonsterType, 1, "rat"},
      {TalkTest::ThisMonsterBaseType, 1, "rodent"},
      {TalkTest::ThisMonsterBaseType, 0, "rat"},
  });
}

// The condition and the monster disagree on purpose here: after setaggressive() both conditions
// answer 1, yet IsAggressive() stays false. The script names no object, so it acts on the guard
// from the context.
TEST_F(TalkConditionsTest, APersonCountsAsAggressiveWithoutEverAttacking) {
  Content().monsterTypes.FindMonsterType("rat")->kind = MonsterKind::Person;
  MeetGuard(Trigger::Use);
  ExpectValues({{TalkTest::NamedMonsterAggressive, 0, "guard"}});
  Run("setaggressive();");
  ExpectValues(
      {{TalkTest::NamedMonsterAggressive, 1, "guard"}, {TalkTest::ThisMonsterAggressive, 1}});
  EXPECT_FALSE(Guard().IsAggressive());
}

// Number and amount are equal at 20 and part from there: 21 is 25 and 25 is already 150. The last
// step is 227; a number above it has no amount.
TEST(MoneyAmountsTest, TheStepsWidenUpToAThousandMillion) {
  EXPECT_EQ(GetMoneyAmount(20), 20);
  EXPECT_EQ(GetMoneyAmount(21), 25);
  EXPECT_EQ(GetMoneyAmount(25), 150);
  EXPECT_EQ(GetMoneyAmount(227), 1'000'000'000);
  EXPECT_EQ(GetMoneyAmount(228), std::nullopt);
}

}  // namespace
