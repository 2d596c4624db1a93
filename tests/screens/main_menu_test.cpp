/*
 * Checks the main menu together with the splash, death and additional-worlds screens that surround
 * it. MainMenuTest shows the menu with a FakeSession and hands keys straight to it, so the state
 * it answers with can be compared; several of the MenusTest cases run the game itself from the
 * splash screen through GameDriver. The menu questions its session on being entered, so the tests
 * set the session's fields first and then enter. Boxes opened on entering come in a fixed order: a
 * save warning first, then what there is to say of the auto-save, then the list.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/app.h"
#include "core/layouts/control_ids.h"
#include "screens/town/menus/game_session.h"
#include "screens/town/menus/logo_strokes.h"
#include "screens/town/menus/state_add_worlds.h"
#include "screens/town/menus/state_main.h"
#include "support/box_on_screen.h"
#include "support/game_driver.h"
#include "ui/dialogs/message_buttons.h"

namespace {

using testing::ElementsAre;

constexpr int kMenuId = MainMenuControls::kMenu;

// Answers the menu from plain fields that tests set, and notes in others what the menu asks of it.
// An empty error means that a load succeeds.
struct FakeSession : GameSession {
  bool IsGameInProgress() const override { return playing; }
  std::optional<SaveWarning> TakeSaveWarning() override {
    // The warning is handed over once and then gone, so a menu entered again isn't warned unless
    // the test sets it anew.
    return std::exchange(saveWarning, std::nullopt);
  }
  bool CanSaveAtClosing() override { return canSaveAtClosing; }
  AutoSave FindAutoSave() override { return autoSave; }
  GameStart LoadAutoSave(SDialogLoading& /*progress*/) override { return {error}; }
  bool AreWorldsLoaded() const override { return worldLoads > 0; }
  GameStart LoadWorlds(SDialogLoading& /*progress*/) override {
    // A failed load doesn't count, so AreWorldsLoaded stays false after it.
    if (error.empty()) ++worldLoads;
    return {error};
  }
  const SPicture* FindScene(std::string_view name) override {
    scenes.emplace_back(name);
    return nullptr;
  }
  void ChooseMusic() override { musicPlays = true; }
  void StopMusicStream() override { musicPlays = false; }
  void RequestQuit(bool lossIsAccepted) override {
    quits = true;
    lossAccepted = lossIsAccepted;
  }

  bool playing = false;
  std::optional<SaveWarning> saveWarning;
  bool canSaveAtClosing = true;
  AutoSave autoSave = AutoSave::None;
  std::string error;
  int worldLoads = 0;
  std::vector<std::string> scenes;
  bool musicPlays = false;
  bool quits = false;
  bool lossAccepted = false;
};

// A main menu that is no screen of the application, so that its answers can be seen.
class MainMenuTest : public testing::Test {
 protected:
  // May be called repeatedly on the one menu, which looks at the session afresh; the frame lets
  // the list or a box appear.
  void Enter() {
    menu_.Enter({});
    game_.Frames(1);
  }

  StateCode Press(Key key) {
    game_.Frames(1);
    return menu_.HandleKey(key);
  }

  // Rows count from 0 in the list as it stands, so Start new game is row 0 outside a game but row
  // 1 during one, below Continue game.
  StateCode Choose(int row) {
    static_cast<SDialogListCtrl*>(game_.Control(kMenuId))->SetSelection(row);
    return Press(Key::Use);
  }

  // Declared before the menu, which is bound to it: members are built in this order and destroyed
  // in reverse.
  FakeSession session_;
  GameDriver game_;
  SStateMain& menu_ = game_.Show<SStateMain>(session_, game_.Ui().sounds.Player());
};

TEST_F(MainMenuTest, OffersContinuingAndSavingOnlyDuringAGame) {
  Enter();
  EXPECT_EQ(game_.TextOf(kMenuId),
            "Start new game Load Game Settings Additional worlds Credits Exit");
  session_.playing = true;
  // There is an auto-save too, but the choices below reach the list, so it isn't asked about
  // during a game.
  session_.autoSave = GameSession::AutoSave::Saved;
  Enter();
  EXPECT_EQ(game_.TextOf(kMenuId),
            "Continue game Start new game Load Game Save Game Settings Additional worlds Credits "
            "Exit");

  EXPECT_EQ(Choose(3), StateCode::LoadSave);
  EXPECT_EQ(menu_.ParamsAs<LoadSaveParams>().mode, LoadSaveParams::Mode::Save);
  EXPECT_EQ(Choose(2), StateCode::LoadSave);
  EXPECT_EQ(menu_.ParamsAs<LoadSaveParams>().mode, LoadSaveParams::Mode::Load);
  EXPECT_EQ(Choose(6), StateCode::Scene);
  EXPECT_THAT(session_.scenes, ElementsAre("bmus_credits"));
  EXPECT_TRUE(menu_.StaysSuspended());
  EXPECT_EQ(Choose(0), StateCode::Back);
  EXPECT_FALSE(menu_.StaysSuspended());
}

TEST_F(MainMenuTest, TheAutoSaveIsOfferedOnEnteringButNotOnResuming) {
  session_.autoSave = GameSession::AutoSave::Saved;
  Enter();
  EXPECT_TRUE(game_.Shows("Do you want to load the auto-saved game?"));
  EXPECT_TRUE(game_.OutlastsAHastySelect());
  game_.TapText("No");
  // Coming back to the menu goes straight to the list; entering it anew asks again, and there Use
  // answers Yes and loads.
  menu_.Resume();
  EXPECT_TRUE(game_.Shows("Start new game"));
  Enter();
  EXPECT_EQ(Press(Key::Use), StateCode::Game);
}

// Leaving is said to replace it only where a save can, as the menu is entered.
TEST_F(MainMenuTest, ADamagedAutoSaveIsToldOfAndNotOffered) {
  const struct {
    bool canSave;
    const char* notice;
  } cases[] = {
      {true,
       "The auto-saved game is damaged and cannot be loaded. Leaving a game will replace it. | Ok "
       "| "},
      {false,
       "The auto-saved game is damaged and cannot be loaded. Leaving a game will not replace it. "
       "| Ok | "},
  };
  session_.autoSave = GameSession::AutoSave::Damaged;
  for (const auto& [canSave, notice] : cases) {
    session_.canSaveAtClosing = canSave;
    Enter();
    EXPECT_EQ(game_.Text(), notice);
    EXPECT_TRUE(game_.OutlastsAHastySelect());
    game_.TapText("Ok");
    EXPECT_TRUE(game_.Shows("Start new game"));
  }
}

TEST_F(MainMenuTest, OnAHomeThatCannotBeWrittenADamagedAutoSaveIsNotSaidToBeReplaced) {
  session_.saveWarning = UnwritableHome{"/media/card/valdrune", "is read-only"};
  session_.canSaveAtClosing = false;
  session_.autoSave = GameSession::AutoSave::Damaged;
  Enter();
  EXPECT_TRUE(game_.OutlastsAHastySelect());
  game_.TapText("Ok");
  EXPECT_EQ(game_.Text(),
            "The auto-saved game is damaged and cannot be loaded. Leaving a game will not replace "
            "it. | Ok | ");
}

TEST_F(MainMenuTest, AHomeFolderThatCannotBeWrittenIsToldOfOnceAndFirst) {
  session_.saveWarning = UnwritableHome{"/media/card/valdrune", "is read-only"};
  session_.autoSave = GameSession::AutoSave::Saved;
  Enter();
  EXPECT_EQ(game_.Text(),
            "The home folder /media/card/valdrune is read-only, so no game can be saved. Quit to "
            "mend it, or play on without saving. | Ok | ");
  EXPECT_TRUE(game_.OutlastsAHastySelect());
  game_.TapText("Ok");
  EXPECT_TRUE(game_.Shows("Do you want to load the auto-saved game?"));
  EXPECT_TRUE(game_.OutlastsAHastySelect());
  game_.TapText("No");
  // The warning was taken the first time, so the question now comes at once.
  Enter();
  EXPECT_TRUE(game_.Shows("Do you want to load the auto-saved game?"));
}

// A path is shown as the player would type it: é in the game's own letter, what the letters lack
// and the bytes that are not UTF-8 as the desktop's box shows them.
TEST_F(MainMenuTest, TheHomeFolderIsToldOfInTheGamesLetters) {
  // The literals are split before the e because the hex escape would swallow it as a further
  // digit. The two bytes C3 A9 become the single E9, while the other escaped bytes are spelled out
  // one by one.
  session_.saveWarning = UnwritableHome{
      "/home/Ren\xC3\xA9"
      "e/odd-\xFF\xFE-\xE4\xB8\xAD",
      "is read-only"};
  Enter();
  // The blank after the slash is where the box breaks the path.
  EXPECT_THAT(game_.Text(), testing::StartsWith("The home folder /home/Ren\xE9"
                                                "e/ odd-\\xFF\\xFE-\\xE4\\xB8\\xAD is "
                                                "read-only"));
}

// The slots of the load and save screen still keep a game, and a save that can be read is still
// offered; one that cannot is told of, and not said to be replaced on leaving, for it stays.
TEST_F(MainMenuTest, AnAutomaticSlotThatCannotBeSavedInIsToldOfOnceAndFirst) {
  using enum GameSession::AutoSave;
  static constexpr char kMenu[] =
      "Start new game Load Game Settings Additional worlds Credits Exit | v1.02X | ";
  const struct {
    GameSession::AutoSave found;
    const char* then;
  } cases[] = {
      {None, kMenu},
      {Damaged,
       "The auto-saved game is damaged and cannot be loaded. Leaving a game will not replace it. "
       "| Ok | "},
      {Saved, "Do you want to load the auto-saved game? | Yes | No | "},
  };
  session_.canSaveAtClosing = false;
  for (const auto& [found, then] : cases) {
    SCOPED_TRACE(then);
    // Renewed in each round, since the menu takes the warning when it is entered.
    session_.saveWarning =
        BlockedAutoSave{"/home/wren/.local/share/valdrune", "ValdruneSave0.pdb cannot be replaced"};
    session_.autoSave = found;
    Enter();
    EXPECT_EQ(game_.Text(),
              "In the home folder /home/wren/.local/share/valdrune ValdruneSave0.pdb cannot be "
              "replaced, so the game in progress cannot be saved at closing. Quit to mend it, or "
              "save in a slot before you leave. | Ok | ");
    EXPECT_TRUE(game_.OutlastsAHastySelect());
    game_.TapText("Ok");
    EXPECT_EQ(game_.Text(), then);
    if (found == None) continue;
    EXPECT_TRUE(game_.OutlastsAHastySelect());
    game_.TapText(found == Saved ? "No" : "Ok");
    EXPECT_EQ(game_.Text(), kMenu);
  }
  session_.autoSave = None;
  Enter();
  EXPECT_EQ(game_.Text(), kMenu);
}

TEST_F(MainMenuTest, AFailedLoadSaysSoAndEndsInTheMenu) {
  session_.autoSave = GameSession::AutoSave::Saved;
  session_.error = "It is damaged.";
  Enter();
  EXPECT_EQ(Press(Key::Use), StateCode::Stay);
  game_.Frames(1);
  EXPECT_TRUE(game_.Shows("It is damaged."));
  // False in a fresh session, so the menu has chosen its music and the failed load hasn't left it
  // stopped.
  EXPECT_TRUE(session_.musicPlays);
  EXPECT_TRUE(game_.OutlastsAHastySelect());
  game_.TapText("Ok");
  // The same error now fails LoadWorlds, so a new game ends in the same kind of box.
  game_.TapText("Start new game");
  EXPECT_TRUE(game_.Shows("It is damaged."));
  EXPECT_TRUE(game_.OutlastsAHastySelect());
}

TEST_F(MainMenuTest, ANewGameLoadsTheWorldsOnceAndAsksOnlyDuringAGame) {
  Enter();
  EXPECT_EQ(Choose(0), StateCode::Scene);
  EXPECT_EQ(menu_.ParamsAs<SceneParams>().kind, SceneParams::Kind::Intro);

  session_.playing = true;
  Enter();
  EXPECT_EQ(Choose(1), StateCode::Stay);
  // Use answers Yes to the question about the game in progress. The worlds are loaded from the
  // first time, so the count stays at 1 while the intro is looked up twice.
  EXPECT_EQ(Press(Key::Use), StateCode::Scene);
  EXPECT_EQ(session_.worldLoads, 1);
  EXPECT_THAT(session_.scenes, ElementsAre("bres_intro", "bres_intro"));
}

// Either question fits its box on one page, on every screen.
TEST(MenusTest, ExitingDuringAGameSaysWhetherItWillBeSaved) {
  const struct {
    bool canSave;
    const char* question;
  } cases[] = {
      {true, "Are you sure you want to exit? The active game will be saved. | Yes | No | "},
      {false, "Are you sure you want to exit? The active game will not be saved. | Yes | No | "},
  };
  for (const ScreenType type : kAllScreenTypes) {
    SCOPED_TRACE(ScreenName(type));
    FakeSession session;
    session.playing = true;
    GameDriver game(type);
    SStateMain& menu = game.Show<SStateMain>(session, game.Ui().sounds.Player());
    for (const auto& [canSave, question] : cases) {
      session.canSaveAtClosing = canSave;
      menu.Enter({});
      game.Frames(1);
      game.TapText("Exit");
      EXPECT_EQ(game.Text(), question);
      const Rect box = game.Front().GetRect();
      // The intersection equals the box just when no part of it sticks out of the display.
      EXPECT_EQ(box.Intersection(game.Ui().display.Bounds()), box);
      game.TapText("No");
      EXPECT_FALSE(session.quits);
    }
  }
}

// The player who leaves on being told that the game will not be saved knows of its loss.
TEST_F(MainMenuTest, LeavingOnBeingToldThatTheGameWillNotBeSavedAcceptsItsLoss) {
  session_.playing = true;
  session_.autoSave = GameSession::AutoSave::Saved;
  for (const bool canSave : {false, true}) {
    SCOPED_TRACE(canSave);
    // The fake sets this but doesn't clear it, so without the reset the second round would pass on
    // the first one's exit.
    session_.quits = false;
    Enter();
    // Changed between entering and Exit, so the question has to ask the session at that moment.
    // The second round enters with false still set and must nevertheless go by true.
    session_.canSaveAtClosing = canSave;
    game_.TapText("Exit");
    EXPECT_EQ(game_.Shows("will not be saved."), !canSave);
    game_.TapText("Yes");
    EXPECT_TRUE(session_.quits);
    EXPECT_EQ(session_.lossAccepted, !canSave);
  }
}

TEST(MenusTest, TheDevicesKeysLeadFromTheSplashScreenToTheExit) {
  for (const ScreenType type : kAllScreenTypes) {
    GameDriver game(type);
    // Select ends the splash screen, two Ups reach Exit at the bottom of the list and the second
    // Select opens the question, which says nothing of saving as no game is in progress.
    for (const Button button : {Button::Select, Button::Up, Button::Up, Button::Select}) {
      game.PressButton(button);
    }
    EXPECT_EQ(game.Text(), "Are you sure you want to exit? | Yes | No | ");
    game.PressButton(Button::Select);
    EXPECT_FALSE(game.IsRunning());
  }
}

// A path has no blanks to break at, and the smallest screens are narrow.
TEST(MenusTest, ALongHomeFolderIsToldOfWithinTheScreen) {
  const std::string folder = "/home/" + std::string(50, 'n') + "/.local/share/valdrune";
  const struct {
    SaveWarning warning;
    std::string text;
  } cases[] = {
      {UnwritableHome{folder, "is on a full disk"},
       "The home folder " + folder +
           " is on a full disk, so no game can be saved. Quit to mend it, or play on without "
           "saving."},
      {BlockedAutoSave{folder, "ValdruneSave0.pdb is a folder"},
       "In the home folder " + folder +
           " ValdruneSave0.pdb is a folder, so the game in progress cannot be saved at closing. "
           "Quit to mend it, or save in a slot before you leave."},
  };
  // Lines break at blanks, and a path anywhere.
  const auto unbroken = [](std::string text) {
    // The shown lines may be broken within the path as well as at blanks, so both texts are
    // compared with their blanks removed.
    std::erase(text, ' ');
    return text;
  };
  for (const ScreenType type : kAllScreenTypes) {
    SCOPED_TRACE(ScreenName(type));
    GameDriver game(type);
    for (const auto& [warning, text] : cases) {
      game.RestartOn(warning);
      game.SkipSplash();
      EXPECT_TRUE(game.Shows("home folder /home/")) << game.Text();
      std::string told;
      for (const std::string& line : AnswerBoxWithinTheScreen(game)) told += line;
      EXPECT_EQ(unbroken(told), unbroken(text));
      EXPECT_TRUE(game.Shows("Start new game"));
    }
  }
}

// The menu's music takes a moment to start, and what the player does meanwhile, or holds down, was
// meant for the splash screen: the warning that opens unasked answers only what begins once it has
// been on screen for half a second.
TEST(MenusTest, TheHomeWarningAnswersOnlyWhatBeginsOnceItHasBeenRead) {
  // In milliseconds, like the delays below: too short for the menu to have shown its warning.
  static constexpr uint32_t kWhileTheMenuStarts = 50;
  const UnwritableHome home{"/media/card/valdrune", "is read-only"};
  GameDriver game;
  game.RestartOn(home);
  game.SkipSplash();
  // Where Ok lies is learned from a first run, since later a tap is aimed there before the box is
  // open.
  const Point ok = game.Control(kAnswerOk)->GetRect().Centre();

  // Queues a short press that begins after the delay and ends 10 ms later, without waiting for it.
  const auto select = [](HeadlessHost& host, uint32_t delay) {
    host.Send({.kind = HostInput::Kind::ButtonDown, .button = Button::Select}, delay);
    host.Release(Button::Select, delay + 10);
  };
  // Past the splash screen, until the warning is on screen.
  const auto toTheWarning = [](GameDriver& driver) {
    driver.Device().host.Press(Button::Select);
    // Runs frame by frame so that a delay given next counts from when the warning is first seen;
    // 50 frames bound the wait should it not come.
    for (int frame = 0; frame < 50 && !driver.Shows("The home folder"); ++frame) driver.Frames(1);
  };
  struct Case {
    const char* what;
    std::function<void(GameDriver&)> input;
    bool answered;
  };
  const Case cases[] = {
      {"Select held from the splash screen on",
       [](GameDriver& driver) {
         // The release comes after the half second, but the press began before it, so it doesn't
         // answer.
         driver.Device().host.Hold(Button::Select);
         driver.Device().host.Release(Button::Select, 600);
       },
       false},
      {"Select pressed while the menu starts",
       [&](GameDriver& driver) {
         driver.Device().host.Press(Button::Up);
         select(driver.Device().host, kWhileTheMenuStarts);
       },
       false},
      {"Ok tapped while the menu starts",
       [ok](GameDriver& driver) {
         HeadlessHost& host = driver.Device().host;
         // The first tap ends the splash screen; the second lands on Ok's place 50 ms later, while
         // the menu starts.
         host.Tap(ok.x, ok.y);
         host.Send({.kind = HostInput::Kind::PenDown, .point = {ok.x, ok.y}}, kWhileTheMenuStarts);
         host.Send({.kind = HostInput::Kind::PenUp, .point = {ok.x, ok.y}},
                   kWhileTheMenuStarts + 10);
       },
       false},
      {"two Selects 0.3 s apart",
       [&](GameDriver& driver) {
         driver.Device().host.Press(Button::Select);
         select(driver.Device().host, 300);
       },
       false},
      {"Select pressed 0.4 s after the warning shows",
       [&](GameDriver& driver) {
         toTheWarning(driver);
         select(driver.Device().host, 400);
       },
       false},
      {"Select pressed 0.6 s after the warning shows",
       [&](GameDriver& driver) {
         toTheWarning(driver);
         select(driver.Device().host, 600);
       },
       true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    game.RestartOn(home);
    game.Wait(200);
    each.input(game);
    // Long enough for the slowest case, whose release comes 610 ms after the press is queued.
    game.Wait(1000);
    ASSERT_TRUE(game.IsAt(StateCode::MainMenu));
    EXPECT_EQ(game.Shows("The home folder"), !each.answered);
    if (each.answered) continue;
    // A warning that ignored the input must still answer a fresh press, as it has been open long
    // enough by now.
    game.PressButton(Button::Select);
    EXPECT_TRUE(game.Shows("Start new game")) << game.Text();
  }
}

TEST(MenusTest, TheSplashScreenEndsByItselfOrAtATouch) {
  GameDriver game;
  game.Wait(12'000);
  EXPECT_TRUE(game.IsAt(StateCode::MainMenu));
  game.Restart();
  // Touching down is enough; the pen isn't lifted.
  game.PenDown({100, 100});
  EXPECT_TRUE(game.IsAt(StateCode::MainMenu));
}

TEST(MenusTest, TheLogoSparklesInEveryStepUntilItsLast) {
  const std::vector<LogoStroke> strokes = MakeLogoStrokes();
  std::vector<bool> sparkles;
  EXPECT_EQ(strokes.size(), 14U);
  for (const LogoStroke& stroke : strokes) {
    EXPECT_LE(stroke.points.size(), 100U);
    for (const Point point : stroke.points) EXPECT_GE(std::min(point.x, point.y), 2);
    // The step of the stroke's last point, which isn't marked. With a delay of 3 and 5 points end
    // is 7, and steps 3 to 6 are marked. A stroke needs at least one point, or size() - 1 wraps
    // round.
    const size_t end = stroke.startDelay + stroke.points.size() - 1;
    sparkles.resize(std::max(sparkles.size(), end));
    std::fill_n(sparkles.begin() + stroke.startDelay, stroke.points.size() - 1, true);
  }
  // A step that no stroke covers would still be false here, since resize fills with false.
  EXPECT_THAT(sparkles, testing::Each(true));
}

TEST(MenusTest, OnlyOkLeadsAwayFromTheDeathScreen) {
  GameDriver game;
  game.SwitchTo(StateCode::Death);
  game.Press(Key::Hit);
  game.TapAt({160, 100});
  EXPECT_TRUE(game.IsAt(StateCode::Death));
  game.Press(Key::Use);
  EXPECT_TRUE(game.IsAt(StateCode::MainMenu));
}

TEST(MenusTest, TheListOfWorldsHasNoEmptyPage) {
  constexpr int kNextId = AdditionalWorldsControls::kNext;
  // Emberfall is the last of 20, hidden at first and seen after one Next, so the list has two
  // pages. Next must then be disabled, or it would lead to an empty third.
  std::vector<AdditionalWorld> worlds(20);
  worlds.back() = {"Emberfall", true, true};
  GameDriver game;
  game.Show<SStateAddWorlds>(worlds).Enter({});
  EXPECT_FALSE(game.Shows("Emberfall"));
  game.Tap(kNextId);
  EXPECT_TRUE(game.Shows("Emberfall | Official"));
  EXPECT_FALSE(game.Control(kNextId)->IsEnabled());
}

}  // namespace
