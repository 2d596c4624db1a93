/*
 * Runs script text through the engine and checks what it does to objects, monsters, globals, the
 * clock and the screens. Meet and MeetGuard set the context, meaning who or what the script is
 * about, and Run or Value then executes in it. Square updates and calls to the screens are
 * collected and taken by the tests, so each check sees what happened since the last one. The later
 * tests stop a script at a question and run it again with the answer. The last two go through the
 * whole command table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/random/random.h"
#include "data/script/command_call.h"
#include "game/time/game_clock.h"
#include "script/commands/command_table.h"
#include "script/script_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using EngineTest = ScriptFixture;

TEST_F(EngineTest, CommandsReachTheTargetThatTheyName) {
  Meet("lever");
  // "(THIS)" is the object just met, so its state goes from 1 to 2, while the other commands reach
  // their targets by name.
  Run(R"x(setstate(1); "(THIS)".setstate(getstate() + 1); "guard".sethp(3); "PLAYER".sethp(4);)x");
  EXPECT_EQ(Object("lever").state, 2);
  EXPECT_EQ(Guard().hp, 3);
  EXPECT_EQ(Player().GetHp(), 4);
  // A command of the world needs no target, so an unknown name does no harm. A random number below
  // 1 can only be 0.
  EXPECT_EQ(Value(R"("nobody".random(1))"), "0");
}

TEST_F(EngineTest, AMissingTargetStopsTheScriptWithABox) {
  // Nothing has been met yet, so "this" and a call without a target both lack an object. The
  // script must stop there and not go on to the message.
  for (const char* script :
       {R"("this".open(); message("Onward");)", R"(open(); message("Onward");)"}) {
    EXPECT_FALSE(Run(script));
    EXPECT_EQ(Engine().GetLastOutcome().error, ScriptError::NotAnObject);
    const std::string said = DismissMessages();
    EXPECT_THAT(said, HasSubstr("Script error!"));
    EXPECT_THAT(said, Not(HasSubstr("Onward")));
  }
}

TEST_F(EngineTest, AChangedObjectIsDrawnAnewOnceAndAWallWithItsSides) {
  Run(R"("lever".seton(); "lever".setoff(); "lever".setstate(1);)");
  // Three changes to one square are merged into one update.
  EXPECT_THAT(TakeSquareUpdates(), ElementsAre(SSquareUpdate{{kLeverSquare}}));
  Run(R"("wall".sethidden();)");
  // The wall's own square and four more, as hiding a wall changes what is seen beside it.
  EXPECT_EQ(TakeSquareUpdates().size(), 5u);
}

TEST_F(EngineTest, AnObjectOutsideTheWindowChangesWithoutAnUpdate) {
  Run(R"("hatch".sethidden();)");
  // The map itself changes at once. The update is left out just because the square is not in the
  // window.
  EXPECT_FALSE(Object("hatch").Has(InstanceFlag::Visible));
  EXPECT_THAT(TakeSquareUpdates(), IsEmpty());
}

TEST_F(EngineTest, EachEventTestKnowsOnlyItsOwnTrigger) {
  // The leading empty text turns the sum into joined digits. The calls stand in the order of the
  // trigger bits, so bit 2 gives "0010000000".
  const std::string all =
      R"("" + evtstepon() + evtstepoff() + evtitemchange() + evthit() + evtspell() + evtuse() +
         evtdie() + evtequip() + evtremove() + evtarrive())";
  for (int bit = 0; bit < 10; ++bit) {
    Meet("lever", static_cast<Trigger>(1 << bit));
    EXPECT_EQ(Value(all), std::string(10, '0').replace(bit, 1, "1"));
  }
}

TEST_F(EngineTest, AScriptCanSoftenABlowBeforeTheMonsterTakesIt) {
  const SItem* club = Player().AddItems(*Content().itemTypes.FindType("club"), 1);
  Engine().SetNames(club, nullptr);
  // A spell is set too, but this event is a hit, so isspell() must say no and the blow is halved.
  Engine().SetSpell("bolt", 5);
  Engine().SetDamage(8);
  Guard().SetAggressive();
  MeetGuard(Trigger::Hit);
  Run(R"(if (isweapon("club") && !isspell("bolt")) setdamage(getdamage() / 2); default();)");
  // The script runs before the damage is taken: 8 / 2 = 4, which default() then applies.
  EXPECT_EQ(Guard().hp, kRatHp - 4);

  EXPECT_EQ(Engine().GetWeaponItem(), club);
  Player().RemoveFromInventory(*club);
  // The weapon is looked up again on each call, so a club that has left the inventory gives null
  // and not a stale pointer.
  EXPECT_EQ(Engine().GetWeaponItem(), nullptr);
}

TEST_F(EngineTest, AScriptOutlivesItsMonster) {
  Guard().SetHp(0);
  MeetGuard(Trigger::Die);
  // The first default() removes the monster, and the second must cope without it. Afterwards
  // isdead() gives 1 and gethp() gives 0, so the sum is 1 * 10 + 0 = 10.
  EXPECT_TRUE(Run("default(); default(); setglobal(\"count\", isdead() * 10 + gethp());"));
  EXPECT_EQ(Content().globals.GetNumber("count"), 10);
  EXPECT_EQ(Engine().GetContext().FindMonster(), nullptr);
  EXPECT_EQ(Engine().NpcPortraitName(), "bres_headunknown");
}

// A question's context waits by names and ids, and finds what is there when the answer comes.
TEST_F(EngineTest, AStoredContextComesBackAsItsPartsAreNow) {
  MeetGuard(Trigger::Use);
  const StoredContext asker = Engine().StoreContext();
  Engine().SetAnswer(RunContext::kAnswerNo);
  Engine().ReturnToContext(asker);
  // Returning to the context that is still current leaves it as it is, including the answer just
  // given.
  EXPECT_EQ(Engine().GetContext().answer, RunContext::kAnswerNo) << "no other context came between";

  SMonster& guard = Guard();
  Meet("lever");
  // Meeting the lever has replaced the context, so this time it is rebuilt from the stored names
  // and ids, and the answer starts at 0.
  Engine().ReturnToContext(asker);
  EXPECT_EQ(Engine().GetContext().FindMonster(), &guard);
  EXPECT_EQ(Engine().GetContext().object, &Object("guard"));
  EXPECT_EQ(Engine().GetContext().map, &Map(kCellar));
  EXPECT_EQ(Engine().GetContext().answer, 0);

  // With the monster gone the stored id finds nothing, while the object is still found by itself.
  // A script must be able to run in such a half-filled context.
  Map(kCellar).RemoveEntry(guard.id);
  Meet("lever");
  Engine().ReturnToContext(asker);
  EXPECT_EQ(Engine().GetContext().FindMonster(), nullptr);
  EXPECT_EQ(Engine().GetContext().object, &Object("guard"));
  EXPECT_TRUE(Run("default();"));
}

TEST_F(EngineTest, AGlobalTakesTheKindOfItsLastAssignment) {
  // "12 men" is stored as the number 12, and the number 12 as the text "12". A global that was not
  // declared is not created by assigning to it and reads as empty text.
  Run(R"(setglobal("count", "12 men"); setglobalstr("word", 12); setglobal("missing", 1);)");
  EXPECT_EQ(Value(R"(getglobalstr("count") + getglobal("word") + getglobalstr("missing"))"),
            "1212");
  EXPECT_FALSE(Content().globals.Find("count")->value.IsText());
  EXPECT_TRUE(Content().globals.Find("word")->value.IsText());
  EXPECT_EQ(Content().globals.Find("missing"), nullptr);
}

TEST_F(EngineTest, QueriesReadTheTimeAndThePlace) {
  // The third day at 22:05, which is minute 4205. Days are counted from 1.
  SetMinutes(2 * 1440 + 22 * 60 + 5);
  Game().random.Seed(7);
  // Differences count whole units that have passed: 4205 - 1400 = 2805 minutes make one day, and
  // 119 minutes make one hour. A time in the future gives 0 and not a negative number. Map names
  // are compared with regard to case.
  const std::pair<const char*, std::string> kCases[] = {
      {"getday()", "3"},
      {"gethour()", "22"},
      {"getminute()", "5"},
      {"isnight() * 10 + isdaylight()", "10"},
      {"getdaydiff(1400)", "1"},
      {"gethourdiff(gettime() - 119)", "1"},
      {"getminutediff(gettime() + 1)", "0"},
      {"random(5000)", std::to_string(SRandom(7).Next(5000))},
      {"itemvalue(\"club\")", "30"},
      {"iscurrentmap(\"arena_cellar\") * 10 + iscurrentmap(\"arena_Cellar\")", "10"},
      {"iscurrentworld(\"base\")", "1"},
  };
  for (const auto& [expression, value] : kCases) EXPECT_EQ(Value(expression), value) << expression;
}

TEST_F(EngineTest, TimePassesToTheNextSuchTimeOfDay) {
  constexpr int kStart = 9 * 60 + 15;
  // From 9:15 to 7pm is 9:45. Four digits without am or pm mean the next such time on a
  // twelve-hour dial, so "0100" is 13:00, 3:45 away. A time earlier in the day is tomorrow's:
  // "830am" takes 23:15. The present time and unreadable ones such as "1300" or "7" pass nothing.
  const std::pair<std::string, int> kMinutesPassed[] = {
      {"7pm", 9 * 60 + 45},  {"12AM", 14 * 60 + 45},
      {"12pm", 2 * 60 + 45}, {"1230", 3 * 60 + 15},
      {"0100", 3 * 60 + 45}, {"830am", 23 * 60 + 15},
      {"915am", 0},          {"1300", 0},
      {"13pm", 0},           {"7", 0},
      {"-1am", 0},
  };
  for (const auto& [time, minutes] : kMinutesPassed) {
    SetMinutes(kStart);
    Run("passtimeto(\"" + time + "\");");
    EXPECT_EQ(Game().clock.GetMinutes() - kStart, minutes) << time;
  }
}

TEST_F(EngineTest, TheWeatherKeepsItsLimits) {
  Run(R"(setweathercloud("", 150); setweatherrain(5000);)");
  // Clouds stay within 0 and 100 and rain within 0 and 999. Values outside are moved to the nearer
  // end, not refused.
  EXPECT_EQ(Value(R"("" + getweathercloud() + " " + getweatherrain())"), "100 999");
  Run(R"(setweathercloud("", 40); setweatherrain(-1);)");
  EXPECT_EQ(Value(R"("" + getweathercloud() + " " + getweatherrain())"), "40 0");
}

TEST_F(EngineTest, FogIsLimitedAndOnlyForWholeMaps) {
  const auto fogOf = [&](std::string_view name) {
    return std::tuple<int, int>(Map(name).viewRange, Map(name).skyType);
  };
  Run(R"(setmapfog("arena_cellar", 150, "FF0000"); setmapfog("arena0101", 5, "FF0000");)");
  // The range 150 is cut to 100, and the colour is stored with 16 bits, where full red is 0xF800.
  // The outdoor section keeps its values.
  EXPECT_EQ(fogOf(kCellar), std::tuple(100, 0xF800));
  EXPECT_EQ(fogOf(kWest), std::tuple(100, 0));
  Run(R"(setmapfog("arena_cellar", -5, "red");)");
  // A negative range becomes 0, and a colour that is not a hexadecimal number becomes 0 as well.
  EXPECT_EQ(fogOf(kCellar), std::tuple(0, 0));
  Run(R"(resetmapfog("arena_cellar"); resetmapfog("nowhere");)");
  EXPECT_EQ(fogOf(kCellar), std::tuple(100, 0));
}

TEST_F(EngineTest, MonstersAreCreatedOnlyOnTheMapAndRemovedByType) {
  // Three of the eight calls create a rat. The others name squares off the map, an object that
  // gives no place, or an unknown type. 258 is 256 + 2, so cut to a byte it would wrongly hit the
  // square at 2, 3, and the largest int would overflow when added to a position.
  Run(R"(createmonsterpos("rat", 2, 3); createmonsterdir("rat", "west", 2);
         createmonsterobj("rat", "hatch"); createmonsterobj("rat", "ghost");
         createmonsterpos("rat", 35, 0); createmonsterpos("rat", 258, 3);
         createmonsterdir("rat", "north", 2147483647); createmonsterpos("bat", 1, 1);)");
  std::vector<Point> squares;
  for (const SMonster& monster : Map(kCellar).Monsters()) squares.push_back(monster.GetSquare());
  // West adds to x on this map, so two steps west of the middle is +2.
  EXPECT_THAT(squares, ElementsAre(kGuardSquare, Point{2, 3}, kMiddle + Point{2, 0}));
  // The hatch lies in another map, and its rat is placed there. That square is outside the window,
  // so just two updates follow.
  EXPECT_EQ(Map(kEast).Monsters().GetCount(), 1);
  EXPECT_NE(Square({2, 3}).monsterSlot[0], 0);
  EXPECT_EQ(TakeSquareUpdates().size(), 2u);

  Run(R"(removemonstertypes("rat");)");
  EXPECT_EQ(Map(kCellar).Monsters().GetCount(), 0);
  // Removal covers the current map alone. The guard is a rat too, which makes three removed and
  // three squares redrawn.
  EXPECT_EQ(Map(kEast).Monsters().GetCount(), 1);
  EXPECT_EQ(Square({2, 3}).monsterSlot[0], 0);
  EXPECT_EQ(TakeSquareUpdates().size(), 3u);
}

TEST_F(EngineTest, ACreatedMonsterAttacksUntilItIsRemoved) {
  Run(R"(createmonsterdir("rat", "south", 3);)");
  Settle();
  const int hp = Player().GetHp();
  // An attack may miss, so the player gets up to 20 turns to be hit.
  for (int i = 0; i < 20 && Player().GetHp() == hp; ++i) Play(Key::Hit);
  EXPECT_LT(Player().GetHp(), hp);

  Run(R"(removemonstertypes("rat");)");
  const int wounded = Player().GetHp();
  Play(Key::Hit, 5);
  // At least as many points as before, since some may come back while turns pass.
  EXPECT_GE(Player().GetHp(), wounded);
}

TEST_F(EngineTest, CalmingAndAttractingSayWhetherTheyChangedAnything) {
  Run(R"(createmonsterdir("rat", "north", 5);)");
  // The order matters, as each call starts from what the one before left. The rat stands 5 squares
  // away, so 4 misses it and 5 just reaches it. The second attraction finds it already attracted
  // and reports failure.
  const std::pair<const char*, const char*> kCases[] = {
      {"calmmonsters(4);", "You have failed to calm any monsters down."},
      {"calmmonsters(5);", "You have calmed some monsters down."},
      {"attractmonsters(5);", "You have attracted some monsters."},
      {"attractmonsters(5);", "You have failed to attract any monsters."},
  };
  // In a scene the report goes to the screens, where the test can read it.
  Engine().ClearContext(OutputMode::Scene);
  for (const auto& [script, report] : kCases) {
    Run(script);
    EXPECT_THAT(screens.Take(), ElementsAre(std::string("scene ") + report));
  }
}

TEST_F(EngineTest, AnObjectOfANeighbouringSectionIsFoundInItsOwnMap) {
  Enter(kWest);
  // The player stands in the western section, yet the hatch's square in the eastern one is inside
  // the window and has a local position.
  const Point at = *Window().LocalSquare(Map(kEast), kHatchSquare);
  Square(at).objectType = &NewType(ObjectKind::Lever);
  Square(at).objectObjectId = Object("hatch").id;
  // The context names the eastern map, so the object has to be looked up there and not in the map
  // the player is in.
  Engine().SetContext(Trigger::Use, &Object("hatch"), Map(kEast), &Square(at),
                      Square(at).objectType, {at}, OutputMode::Game);
  for (const char* script : {"setoff();", "default();"}) {
    Run(script);
    EXPECT_THAT(TakeSquareUpdates(), ElementsAre(SSquareUpdate{{at}}));
  }
  // setoff() switched it off and default() then toggled it, so it ends up on.
  EXPECT_EQ(Value("ison()"), "1");
}

TEST_F(EngineTest, WordsGoWhereThePlayerIsReading) {
  // The same script runs in each mode. Without a reader nothing arrives. A conversation takes the
  // speech, the list and the steps of the talk but no yes-or-no question, and a scene takes the
  // message alone.
  const std::pair<OutputMode, Texts> kCases[] = {
      {OutputMode::None, {}},
      {OutputMode::Conversation,
       {"say Hi Tester", "open Pick", "choice a=Apple", "next", "first", "goodbye"}},
      {OutputMode::Scene, {"scene Hi Tester"}},
  };
  for (const auto& [mode, calls] : kCases) {
    Engine().ClearContext(mode);
    Run(R"(message("Hi %PCName%"); questionyesno("Well?"); createobjectlist("Pick");
           addobjecttolist("a", "Apple"); showobjectlist(); gonext(); gofirst(); goodbye();)");
    EXPECT_EQ(screens.Take(), calls);
    // No boxes may be left waiting in the game, or they would open once the conversation or scene
    // has ended.
    EXPECT_FALSE(Game().commands.IsBusy());
  }

  // In the game itself messages become boxes, and the commands that steer a talk have no effect.
  Engine().ClearContext(OutputMode::Game);
  Run(R"(message("Hi %PCName%"); gonext(); goodbye(); message("Farewell");)");
  Settle();
  EXPECT_TRUE(Shows("Hi Tester") && Shows("Farewell")) << Text();
  EXPECT_THAT(screens.Take(), IsEmpty());
}

TEST_F(EngineTest, TheScriptRunsAgainWithTheAnswer) {
  // The first run finds no answer and asks. The second run starts from the top and stores the
  // answer instead of asking again.
  GiveScript(Content(), Object("lever"), R"(
      if (answer() != 0) setglobal("count", answer());
      else if (getstate() == 0) questionyesno("Well, %PCName%?");
      else questionokcancel("Well, %PCName%?");)");
  // The state chooses the kind of question. Yes and Ok both arrive as 1, No and Cancel as 2.
  const std::tuple<int8_t, const char*, int> kCases[] = {
      {0, "Yes", 1}, {0, "No", 2}, {1, "Ok", 1}, {1, "Cancel", 2}};
  for (const auto& [state, button, answer] : kCases) {
    Object("lever").state = state;
    Meet("lever");
    Engine().RunScriptByName();
    Settle();
    EXPECT_TRUE(Shows("Well, Tester?"));
    Answer(button);
    EXPECT_EQ(Content().globals.GetNumber("count"), answer) << button;
  }
}

TEST_F(EngineTest, TheScriptRunsAgainWithTheChosenRow) {
  // "Pear" is added after showobjectlist() and can still be chosen, so the list must not open
  // before the script has finished. The result is the row's id "p" and not its caption.
  GiveScript(Content(), Object("lever"), R"(
      setglobalstr("word", getobjectlistresult());
      if (getobjectlistresult() != "") return;
      createobjectlist(""); addobjecttolist("a", "Apple"); showobjectlist();
      addobjecttolist("p", "Pear");)");
  Meet("lever");
  Engine().RunScriptByName();
  Settle();
  TapText("Pear");
  Answer("Ok");
  EXPECT_EQ(Content().globals.GetText("word"), "p");

  // The next event starts without a result.
  Meet("lever");
  Engine().RunScriptByName();
  EXPECT_EQ(Content().globals.GetText("word"), "");
}

TEST_F(EngineTest, AnAnswerGoesToTheScriptThatAskedWhateverRanSince) {
  GiveScript(Content(), Object("wall"), "setstate(getstate() + 1);");
  // On the last run answer() must still hold the earlier yes, or the script would ask again
  // instead of reading the chosen row.
  GiveScript(Content(), Object("lever"), R"(
      if (answer() == 0) questionyesno("Well?");
      else if (getobjectlistresult() == "a") setstate(5);
      else { createobjectlist(""); addobjecttolist("a", "Apple"); showobjectlist(); })");
  const auto hitTheWall = [&] {
    Meet("wall", Trigger::Hit);
    Engine().RunScriptByName();
  };
  Meet("lever");
  Engine().RunScriptByName();
  // The wall's script runs between question and answer, and once more between list and choice. Its
  // context must not replace the one of the lever, which is waiting. The wall counts both runs and
  // ends at 2.
  hitTheWall();
  Settle();
  Answer("Yes");
  hitTheWall();
  TapText("Apple");
  Answer("Ok");
  EXPECT_EQ(Object("lever").state, 5);
  EXPECT_EQ(Object("wall").state, 2);
}

TEST_F(EngineTest, EveryCommandIsSafeOnEveryTargetWithAnyArguments) {
  // Empty text and the two ends of the int range stand for arguments at their limits, and each
  // command gets the same one three times.
  const SVariant kArguments[] = {SVariant(std::string_view()), SVariant(INT32_MIN),
                                 SVariant(INT32_MAX)};
  Engine().ClearContext(OutputMode::None);
  for (const SScriptCommand& command : ScriptCommands()) {
    const bool isOfWorld = command.targets == CommandTarget::kWorld;
    for (const char* target : {"player", "lever", "hatch", "guard", "ghost"}) {
      for (const SVariant& argument : kArguments) {
        CommandCall call{command.opcode, {argument, argument, argument}};
        EXPECT_EQ(Engine().ExecCommand(target, call), ScriptError::None) << command.name;
      }
      // Commands of the world do not depend on a target, so one round is enough for them.
      if (isOfWorld) break;
    }
  }
}

TEST_F(EngineTest, EveryCommandGivesAValueJustWhereTheReferenceSaysSo) {
  // If the file cannot be read the text is empty, and the search for the first command stops the
  // test.
  std::ifstream file(VALDRUNE_SOURCE_DIR "/docs/scripts.md");
  const std::string reference(std::istreambuf_iterator<char>(file), {});
  const std::pair<uint8_t, const char*> kTargets[] = {{CommandTarget::kWorld, "nobody"},
                                                      {CommandTarget::kObject, "lever"},
                                                      {CommandTarget::kMonster, "guard"},
                                                      {CommandTarget::kMonster, "ghost"},
                                                      {CommandTarget::kPlayer, "player"}};
  // Fixes the size of the table, so a new command needs a change here as well as a row in the
  // reference.
  ASSERT_EQ(ScriptCommands().size(), 155u);
  for (const SScriptCommand& command : ScriptCommands()) {
    // The opening bracket keeps a name from matching the row of a longer name that begins the same
    // way.
    const size_t start = reference.find("| `" + std::string(command.name) + "(");
    ASSERT_NE(start, std::string::npos) << command.name;
    const std::string row = reference.substr(start, reference.find('\n', start) - start);
    // An arrow in the row marks a command that gives a value. The event tests count as queries by
    // their name, with or without an arrow.
    const bool isQuery = row.find("→") != std::string::npos || command.name.starts_with("evt");
    for (const auto& [kind, target] : kTargets) {
      // A command is tried just on the kinds of target it is declared for, as the reference
      // promises nothing for the others.
      if ((command.targets & kind) == 0) continue;
      // No arguments are passed, so a command must also decide whether it gives a value when they
      // are missing.
      CommandCall call{command.opcode};
      EXPECT_EQ(Engine().ExecCommand(target, call), ScriptError::None);
      EXPECT_EQ(call.result.has_value(), isQuery) << target << "." << command.name;
    }
  }
}

}  // namespace
