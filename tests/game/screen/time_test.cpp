/*
 * Covers what time changes in the game: the rain and its lightning, the marks of the day, rest,
 * music, and the saved record of the game screen. The rain tests drive the model alone, with
 * loaded dice where the length of the rain matters. The others advance the clock by scripts or by
 * steps, each step being one minute. The record tests write the bytes by hand and compare them
 * with what the screen saves, so the layout is pinned field by field.
 */
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/stream/stream.h"
#include "data/player/player.h"
#include "game/screen/play_test.h"
#include "game/state_game.h"
#include "support/loaded_dice.h"
#include "ui/dialogs/message_buttons.h"
#include "world/database/world_db_set.h"

namespace {

constexpr int kVersion = 116;

TEST(RainDriftTest, RainBeginsAboveSeventyPercentOfCloud) {
  SRandom random;
  RainDrift rain;
  // The expected values grow by 25 for each percent above 70, from a base of 250: 71 gives 275, 80
  // gives the 500 used below, and 100 would give 1000 but stops at 999. The dry case comes last,
  // so it also shows that a reroll drops the rain from 999 to 0 at once.
  for (const auto& [cloud, intensity] : {std::pair{71, 275}, {100, 999}, {70, 0}}) {
    rain.Reroll(cloud, random);
    EXPECT_EQ(rain.GetIntensity(), intensity);
  }
}

TEST(RainDriftTest, CreepsToItsTargetFromWhereverItIs) {
  // The target is 500, and the rain holds for 300 minutes.
  for (const auto& [start, minutes] : {std::pair{500, 1}, {490, 10}, {520, 20}}) {
    LoadedDice dice;
    dice.WillRoll({100, 0});
    RainDrift rain;
    rain.Reroll(80, dice);
    rain.SetIntensity(start);
    for (int i = 0; i < 300; ++i) rain.TickMinute(dice);
    EXPECT_EQ(rain.GetIntensity(), start);
    // The 200 extra minutes show that the rain stays at its target and does not run past it; they
    // also mean that the exact pace is not tested.
    for (int i = 0; i < minutes + 200; ++i) rain.TickMinute(dice);
    EXPECT_EQ(rain.GetIntensity(), 500);
  }
}

using TimeTest = PlayTest;

TEST_F(TimeTest, ScriptsCannotTakeTheClockOutOfRange) {
  RunScript("passtime(-5, 0, 0);");
  EXPECT_EQ(Minutes(), 0);
  // The two amounts add up to more than a 32-bit int holds, so a clock that wrapped round could
  // show up as negative. The step afterwards adds one more minute at the far end of the range.
  RunScript("passtime(2000000000, 2000000000, 0);");
  const int late = Minutes();
  EXPECT_GT(late, 0);
  Play(Key::Forward);
  EXPECT_GE(Minutes(), late);
}

TEST_F(TimeTest, MidnightClearsTheMarksOfTheDay) {
  SResourceEx& shop = AddInstance(kAhead);
  shop.Set(InstanceFlag::DayMark);
  // The first step brings the clock to 11:59 pm, where the mark must still stand, and the second
  // reaches midnight.
  RunScript(R"(passtimeto("1158pm");)");
  Play(Key::Back);
  EXPECT_TRUE(shop.Has(InstanceFlag::DayMark));
  Play(Key::Back);
  EXPECT_FALSE(shop.Has(InstanceFlag::DayMark));
}

TEST_F(TimeTest, ThunderNeedsHeavyRainAndItsLightningIsSoonOver) {
  Weather& weather = Game().weather;
  const auto strikes = [&](int intensity) {
    weather.SetRainIntensity(intensity);
    // A strike need not come in the first minute, so up to 100 are tried. The loop also ends at
    // once if an earlier flash is still showing, so a false answer means both that the old flash
    // is over and that no new one came.
    for (int i = 0; i < 100 && !weather.IsLightning(); ++i) weather.TickMinute();
    return weather.IsLightning();
  };
  EXPECT_FALSE(strikes(499));
  EXPECT_TRUE(strikes(500));
  Wait(1100);
  EXPECT_FALSE(strikes(500));
  Wait(10000);
  EXPECT_TRUE(strikes(500));
}

TEST_F(TimeTest, TheWeatherIsAnotherAfterAnHourUnderground) {
  AddPlace(kCellar, "base_vault", {5, 5});
  for (const auto& [minutes, rain] : {std::pair{60, 123}, {61, 0}}) {
    GoTo("base_vault");
    Game().clock.PassTimeDHM(0, 0, minutes);
    // Set after the clock has moved, so the passing minutes cannot alter the value that the return
    // is tested against. An absence of 60 minutes keeps it, and 61 replaces it.
    Game().weather.SetRainIntensity(123);
    GoTo("base_startgameetherim");
    EXPECT_EQ(Game().weather.GetRainIntensity(), rain);
  }
}

TEST_F(TimeTest, ARestInTheRainDoesHalfAsMuchGood) {
  const int most = Player().GetMaxHp();
  // Starting 9 points short, a dry rest must give back at least 9, while the wet one gives exactly
  // 4. Both take the same eight hours.
  for (const auto& [rain, hp] : {std::pair{0, most}, {300, most - 5}}) {
    Player().SetHp(most - 9);
    Game().weather.SetRainIntensity(rain);
    const int before = Minutes();
    Game().resting.QueueRestQuestion();
    Settle();
    Answer("Yes");
    EXPECT_EQ(Player().GetHp(), hp);
    EXPECT_EQ(Minutes(), before + 8 * 60);
    // Clears what the first rest left in the prompts before the second question is asked.
    Game().prompts.Reset();
  }
}

TEST_F(TimeTest, TheMusicFollowsTheHourThePlaceAndTheDanger) {
  EXPECT_EQ(Screen().MusicName(), "bmus_surfaceday");
  RunScript(R"(passtimeto("10pm");)");
  EXPECT_EQ(Screen().MusicName(), "bmus_surfacenight");
  Enter(kCellar);
  EXPECT_EQ(Screen().MusicName(), "bmus_dungeon");
  Game().rounds.NoteFight();
  EXPECT_EQ(Screen().MusicName(), "bmus_fight");
}

class ScreenRecordTest : public PlayTest {
 protected:
  struct Record {
    int angle = 90, x = 3, y = 4, previousX = 3, previousY = 5, lastStep = 0;
    int minutes = 700, cloud = 80, rain = 400;
  };

  static std::vector<uint8_t> BytesOf(Record record, int version = kVersion) {
    SStream stream = SStream::OpenWrite();
    const auto put = [&](std::initializer_list<int> values) {
      for (int value : values) stream.Value32s(value);
    };
    std::string sky = "grey";
    std::string jail = "town_jail";
    stream.Tag(87);
    put({record.angle, record.x, record.y, record.previousX, record.previousY, record.lastStep,
         record.minutes, record.cloud});
    stream.String(sky);
    put({record.rain});
    // These three values exist only in records newer than version 98. The order here must match
    // Serialize, as the stream is compared byte for byte.
    if (version > 98) put({450, 12, 1});
    put({1, 1, 695});
    stream.String(jail);
    return {stream.GetBuffer().begin(), stream.GetBuffer().end()};
  }

  SStateGame& GameScreen() { return static_cast<SStateGame&>(Screen()); }

  bool Load(const std::vector<uint8_t>& bytes, int version = kVersion) {
    GameScreen().ResetGameState();
    SStream stream = SStream::OpenRead(bytes);
    GameScreen().Serialize(stream, version);
    // Bytes left unread count as a failure too, so a field that the reader skips at the end is
    // noticed.
    return stream.Ok() && stream.Remaining() == 0;
  }

  std::vector<uint8_t> Save() {
    SStream stream = SStream::OpenWrite();
    GameScreen().Serialize(stream, kVersion);
    return {stream.GetBuffer().begin(), stream.GetBuffer().end()};
  }
};

TEST_F(ScreenRecordTest, KeepsItsFormatAndReadsTheOlderOne) {
  ASSERT_TRUE(Load(BytesOf({})));
  EXPECT_EQ(Here(), (Point{3, 4}));
  EXPECT_EQ(Minutes(), 700);
  EXPECT_EQ(Save(), BytesOf({}));

  ASSERT_TRUE(Load(BytesOf({}, 98), 98));
  EXPECT_EQ(Game().weather.GetRainIntensity(), 400);
  EXPECT_TRUE(Game().jail.IsJailed());
}

TEST_F(ScreenRecordTest, RefusesASquareOutsideTheWindowAndMendsTheRest) {
  EXPECT_FALSE(Load(BytesOf({.x = 35})));
  EXPECT_FALSE(Load(BytesOf({.y = -1})));
  ASSERT_TRUE(
      Load(BytesOf({.angle = 495, .lastStep = -3, .minutes = -1, .cloud = 500, .rain = 9999})));
  // The angle 495 is 135 after a full turn and drops to the quarter turn below it, 90. The step -3
  // wraps round four directions to 1. The other values are held to the nearest end of their range.
  EXPECT_EQ(Save(), BytesOf({.angle = 90, .lastStep = 1, .minutes = 0, .cloud = 100, .rain = 999}));
}

TEST_F(TimeTest, ALoadedGameHasNothingLeftOverFromTheLast) {
  // The turn is queued behind an unread message and a walk is begun on top, so the reload has a
  // box, a waiting event and a movement to forget.
  RunScript(R"(message("Old news."); "player".turn("west");)");
  Settle();
  Game().motion.Walk(0);
  SaveAndReload();
  EXPECT_FALSE(Game().commands.IsBusy());
  EXPECT_EQ(Here(), kMiddle);
  EXPECT_EQ(Game().position.angle, 0);
}

// Neither a key nor the pen that is held as the game begins answers the box: the game screen hears
// a held pen every frame, and its lifting would have pressed Ok.
TEST_F(TimeTest, AWorldWithoutAStartingPlaceSaysSoAndLeadsToTheMenu) {
  static_cast<SStateGame&>(Screen()).ResetGameState();
  // With its name blanked, the starting place can no longer be found by the name that the player
  // carries.
  Game().worlds.GetCurrentWorld()->FindObjectByName(Player().GetStartPlace()).instance->name = {};
  std::optional<Point> ok;
  // Select must go first: that round finds where Ok is drawn, and the pen round needs the point
  // before any box is open.
  for (const bool pen : {false, true}) {
    SCOPED_TRACE(pen ? "the pen held on Ok" : "Select held");
    if (pen) {
      PenDown(*ok);
    } else {
      Device().host.Hold(Button::Select);
    }
    SwitchTo(StateCode::Game, NewGameParams{});
    EXPECT_FALSE(Game().progress.IsGameInProgress());
    Wait(1000);
    EXPECT_TRUE(Shows("no place for this game")) << Text();
    if (pen) {
      PenUp();
    } else {
      Device().host.Release(Button::Select);
    }
    Wait(100);
    ASSERT_TRUE(Shows("no place for this game")) << Text();
    ok = Control(kAnswerOk)->GetRect().Centre();
    TapText("Ok");
    EXPECT_TRUE(IsAt(StateCode::MainMenu));
  }
}

}  // namespace
