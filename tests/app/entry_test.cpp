#include "app/entry.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "support/another_user.h"
#include "support/failing_sync.h"
#include "support/game_driver.h"
#include "support/temp_folder.h"
#include "support/test_device.h"
#include "ui/state.h"

namespace {

// A screen that paints a dot where it is touched.
struct DottingState : SState {
  using SState::SState;

  StateCode HandlePen(const PenEvent& pen) override {
    Ui().display.FillRect(Rect::At(pen.at, {1, 1}), kDot);
    return StateCode::Stay;
  }
  StateCode HandleTick() override { return StateCode::Stay; }

  static constexpr Rgb565 kDot = 0x1235;
};

TEST(EntryTest, TheGameRunsOnEveryDeviceUntilItIsStopped) {
  for (const DeviceProfile& profile : DeviceProfiles()) {
    SCOPED_TRACE(profile.name);
    TestDevice device(profile, VALDRUNE_DATA_DIR);
    device.host.Send(HostInput::Kind::Quit, 500);
    EXPECT_EQ(pnomain(device.handheld), std::nullopt);
    EXPECT_EQ(device.host.Picture().size, profile.screen);
    EXPECT_THAT(device.host.alerts, testing::IsEmpty());
    EXPECT_EQ(device.handheld.data.OpenDatabaseCount(), 0);
    EXPECT_FALSE(device.host.IsAudioOpen());
  }
}

TEST(EntryTest, ThePowerKeySwitchesOffOnceTheDeviceIsRestored) {
  TestDevice device(NamedDevice("tall"), VALDRUNE_DATA_DIR);
  device.host.Press(Button::Power);
  EXPECT_EQ(pnomain(device.handheld), std::nullopt);
  EXPECT_TRUE(device.handheld.events.IsPoweredOff());
}

// The words, and the folder that they name.
using Failure = std::pair<std::string, RunFailure::Folder>;

Failure FailureOf(Handheld& handheld) {
  const std::optional<RunFailure> failure = pnomain(handheld);
  EXPECT_TRUE(!failure || failure->stage == RunFailure::Stage::Start);
  return failure ? Failure(failure->reason, failure->folder) : Failure();
}

// A damaged database is blamed on the folder whose file was read: one in the home folder hides
// the data folder's. A missing one belongs in the data folder.
TEST(EntryTest, AMissingOrDamagedMainDatabaseIsNamedWithItsFolder) {
  using enum RunFailure::Folder;
  const TempFolder data;
  TestDevice device(NamedDevice("tall"), data.Path());
  const auto inData = data.Path() / "ValdruneData.pdb";
  const auto inHome = device.folders.home / "ValdruneData.pdb";
  const auto onCard = device.folders.cards.front().root / "Palm/Launcher/ValdruneData.pdb";
  EXPECT_EQ(FailureOf(device.handheld), Failure("ValdruneData.pdb is missing", Data));

  std::filesystem::copy_file(std::filesystem::path(VALDRUNE_DATA_DIR) / "ValdruneData.pdb", inData);
  device.Install(GameDatabase("ValdruneData", {}));
  EXPECT_EQ(FailureOf(device.handheld),
            Failure("ValdruneData.pdb is damaged: its layouts cannot be read", Home));
  // The first 1,000 bytes of the whole file.
  std::filesystem::copy_file(inData, inHome, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::resize_file(inHome, 1000);
  EXPECT_EQ(FailureOf(device.handheld), Failure("ValdruneData.pdb is damaged", Home));
  // The home's cannot be opened, so the card's is read, and it is the card's that lacks layouts.
  device.InstallOnCard(GameDatabase("ValdruneData", {}));
  EXPECT_EQ(FailureOf(device.handheld),
            Failure("ValdruneData.pdb is damaged: its layouts cannot be read", Card));
  std::filesystem::remove(onCard);

  std::filesystem::remove(inHome);
  std::filesystem::resize_file(inData, 40);
  EXPECT_EQ(FailureOf(device.handheld), Failure("ValdruneData.pdb is damaged", Data));

  std::filesystem::remove(inData);
  // Larger than a card can hold, and all zeros.
  std::filesystem::create_directories(onCard.parent_path());
  std::ofstream(onCard).close();
  std::filesystem::resize_file(onCard, uintmax_t{4} << 30);
  EXPECT_EQ(FailureOf(device.handheld), Failure("ValdruneData.pdb is damaged", Card));
}

// What stands in the main database's place but is no file that can be read is named as what it
// is, with its folder, never as missing. One in the home folder hides nothing: the data folder's
// is read, and the host is told that the home folder's was passed over.
TEST(EntryTest, WhatIsThereButCannotBeReadIsNamedAsWhatItIs) {
  namespace fs = std::filesystem;
  using enum RunFailure::Folder;
  const fs::path packed = fs::path(VALDRUNE_DATA_DIR) / "ValdruneData.pdb";
  const struct {
    const char* what;
    std::function<void(const fs::path& data, const fs::path& home, const fs::path& card)> make;
    Failure failure;
    bool passedOver = false;
  } cases[] = {
      {"a folder in the data folder",
       [](const auto& data, const auto&, const auto&) {
         fs::create_directories(data / "ValdruneData.pdb");
       },
       {"ValdruneData.pdb is a folder, not a database", Data}},
      {"a folder in the home folder, and nothing in the data folder",
       [](const auto&, const auto& home, const auto&) {
         fs::create_directory(home / "ValdruneData.pdb");
       },
       {"ValdruneData.pdb is a folder, not a database", Home}},
      {"folders in both: the data folder's is told",
       [](const auto& data, const auto& home, const auto&) {
         fs::create_directory(data / "ValdruneData.pdb");
         fs::create_directory(home / "ValdruneData.pdb");
       },
       {"ValdruneData.pdb is a folder, not a database", Data}},
      {"a folder on the card, and nothing in RAM",
       [](const auto&, const auto&, const auto& card) {
         fs::create_directories(card / "Palm/Launcher/ValdruneData.pdb");
       },
       {"ValdruneData.pdb is a folder, not a database", Card}},
      {"a link to nothing",
       [](const auto& data, const auto&, const auto&) {
         fs::create_symlink(data / "gone.pdb", data / "ValdruneData.pdb");
       },
       {"ValdruneData.pdb is a link to nothing", Data}},
      {"a pipe",
       [](const auto& data, const auto&, const auto&) {
         ASSERT_EQ(mkfifo((data / "ValdruneData.pdb").c_str(), 0600), 0);
       },
       {"ValdruneData.pdb is not a file", Data}},
      {"a data folder that is a file",
       [](const auto& data, const auto&, const auto&) {
         fs::remove(data);
         std::ofstream(data) << "no folder";
       },
       {"ValdruneData.pdb cannot be read, as the data folder is not a folder", Data}},
      {"a data folder that is not there",
       [](const auto& data, const auto&, const auto&) { fs::remove(data); },
       {"ValdruneData.pdb cannot be read, as the data folder does not exist", Data}},
      {"a folder in the home folder, before a damaged file in the data folder",
       [](const auto& data, const auto& home, const auto&) {
         fs::create_directory(home / "ValdruneData.pdb");
         std::ofstream(data / "ValdruneData.pdb") << "not a database";
       },
       {"ValdruneData.pdb is damaged", Data},
       true},
      {"a damaged file in the home folder, and a folder on the card",
       [&packed](const auto&, const auto& home, const auto& card) {
         fs::copy_file(packed, home / "ValdruneData.pdb");
         fs::resize_file(home / "ValdruneData.pdb", 1000);
         fs::create_directories(card / "Palm/Launcher/ValdruneData.pdb");
       },
       {"ValdruneData.pdb is damaged", Home}},
      {"a file that may not be read",
       [&packed](const auto& data, const auto&, const auto&) {
         fs::copy_file(packed, data / "ValdruneData.pdb");
         fs::permissions(data / "ValdruneData.pdb", fs::perms::none);
       },
       {"ValdruneData.pdb is not readable by this user", Data}},
      {"a folder in the home folder, before a sound file in the data folder",
       [&packed](const auto& data, const auto& home, const auto&) {
         fs::create_directory(home / "ValdruneData.pdb");
         fs::copy_file(packed, data / "ValdruneData.pdb");
       },
       {},
       true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const auto check = [&] {
      const TempFolder temp;
      const fs::path data = temp.Path() / "data";
      fs::create_directory(data);
      TestDevice device(NamedDevice("tall"), data);
      each.make(data, device.folders.home, device.folders.cards.front().root);
      device.host.Send(HostInput::Kind::Quit, 500);
      EXPECT_EQ(FailureOf(device.handheld), each.failure);
      const std::string note =
          "ValdruneData.pdb in the home folder is a folder, not a database, so the data folder's "
          "is read (the home folder is " +
          device.folders.home.string() + ")";
      EXPECT_EQ(device.host.notes,
                each.passedOver ? std::vector{note} : std::vector<std::string>());
      EXPECT_THAT(device.host.alerts, testing::IsEmpty());
    };
    // Permissions stop no superuser. The other user makes the test's folders in a folder of
    // theirs: they may not write where TMPDIR points.
    if (each.failure.first.find("readable") != std::string::npos && geteuid() == 0) {
      const TempFolder theirs;
      ASSERT_EQ(chown(theirs.Path().c_str(), kAnotherUser, kAnotherUsersGroup), 0);
      EXPECT_TRUE(PassesAsAnotherUser([&] {
        setenv("TMPDIR", theirs.Path().c_str(), 1);
        check();
      }));
    } else {
      check();
    }
  }
}

// A home that could not be opened holds nothing, and so hides nothing: every database is the data
// folder's, and the host hears nothing of places in the home folder that nobody could look into.
TEST(EntryTest, AHomeThatCannotBeOpenedHidesNothing) {
  const TempFolder temp;
  const HandheldFolders folders{.data = VALDRUNE_DATA_DIR, .home = temp.Path() / "home"};
  std::ofstream(folders.home) << "not a folder";
  HeadlessHost host;
  Handheld handheld(NamedDevice("tall"), folders, host);
  ASSERT_FALSE(handheld.homeFolder.IsOpen());
  for (const char* name :
       {"ValdruneData", "ValdruneMusic", "ValdruneRes", "ValdruneSound", "ValdruneBase"}) {
    SCOPED_TRACE(name);
    const std::optional<DatabaseId> id = handheld.data.DmFindDatabase(0, name);
    ASSERT_TRUE(id);
    EXPECT_EQ(handheld.data.FolderOf(*id), DatabaseFolder::Data);
  }
  host.Send(HostInput::Kind::Quit, 500);
  EXPECT_EQ(pnomain(handheld), std::nullopt);
  EXPECT_THAT(host.notes, testing::IsEmpty());
  EXPECT_THAT(host.alerts, testing::IsEmpty());
  std::ifstream file(folders.home);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "not a folder");
}

TEST(EntryTest, WithoutItsMusicTheGameStillReachesTheSplashScreen) {
  const TempFolder data;
  std::filesystem::copy_file(std::filesystem::path(VALDRUNE_DATA_DIR) / "ValdruneData.pdb",
                             data.Path() / "ValdruneData.pdb");
  TestDevice device(NamedDevice("tall"), data.Path());
  GameRun run(device.handheld);
  ASSERT_EQ(run.Start(), std::nullopt);
  EXPECT_TRUE(run.App().States().IsCurrent(StateCode::Splash));
  EXPECT_THAT(device.host.alerts, testing::IsEmpty());
}

// What the end of a game tells the desktop, as it is played: a closing save that is in place, but
// whose folder the disk could not sync; a game lost at closing; and one lost by a player who left
// on being told that it would not be saved. The words are the saves' own, and are tested there.
TEST(EntryTest, TheEndOfAGameSaysWhetherItWasLostOrSavedUnsurelyAndWhetherTheLossWasAccepted) {
  using enum RunFailure::Stage;
  const auto blockAutoSave = [](GameDriver& game) {
    std::filesystem::create_directory(game.Device().folders.home / "ValdruneSave0.pdb");
  };
  const struct {
    const char* what;
    std::function<void(GameDriver&)> play;
    bool syncFails;
    std::optional<std::pair<RunFailure::Stage, bool>> failure;  // and whether it was accepted
  } cases[] = {
      {"saved", [](GameDriver&) {}, false, std::nullopt},
      {"saved, with a folder that cannot be synced", [](GameDriver&) {}, true,
       std::pair(SavedUnsurely, false)},
      {"lost at closing", blockAutoSave, false, std::pair(End, false)},
      {"lost by leaving on being told",
       [&](GameDriver& game) {
         blockAutoSave(game);
         game.Screen().SetStaySuspended(true);
         game.SwitchTo(StateCode::MainMenu);
         game.TapText("Exit");
         ASSERT_TRUE(game.Shows("The active game will not be saved.")) << game.Text();
         game.Answer("Yes");
         game.Frames(5);
         ASSERT_FALSE(game.IsRunning());
       },
       false, std::pair(End, true)},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    GameDriver game;
    game.SkipSplash();
    game.StartGame();
    each.play(game);
    const auto check = [&] {
      const std::optional<RunFailure> failure = EndRun(game.App());
      ASSERT_EQ(failure.has_value(), each.failure.has_value());
      if (!failure) return;
      EXPECT_EQ(std::pair(failure->stage, failure->lossAccepted), *each.failure);
      EXPECT_EQ(failure->folder, RunFailure::Folder::Home);
      EXPECT_THAT(failure->reason, testing::StartsWith("the game in progress "));
    };
    if (each.syncFails) {
      EXPECT_TRUE(PassesWhileSyncFails(game.Device().handheld.homeFolder.Descriptor(), check));
    } else {
      check();
    }
    EXPECT_THAT(game.Device().host.alerts, testing::IsEmpty());
  }
}

// The desktop's box tells of every failure but a loss that the player accepted on being told of
// it, which only the terminal hears of again. A game that was saved after all has its box.
TEST(EntryTest, EveryFailureButALossThatThePlayerAcceptedHasABoxOfItsOwnTitle) {
  using enum RunFailure::Stage;
  const struct {
    RunFailure::Stage stage;
    bool lossAccepted;
    std::optional<std::string_view> title;
  } cases[] = {
      {Start, false, "Valdrune cannot start"},
      {End, false, "Valdrune could not save"},
      {End, true, std::nullopt},
      {SavedUnsurely, false, "Valdrune saved the game"},
      {SavedUnsurely, true, "Valdrune saved the game"},
  };
  for (const auto& [stage, lossAccepted, title] : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(stage) << (lossAccepted ? " accepted" : ""));
    EXPECT_EQ(BoxTitleOf({.reason = "lost", .stage = stage, .lossAccepted = lossAccepted}), title);
  }
}

// A Tapwave is always held sideways, whatever orientation was stored.
TEST(EntryTest, AClickLandsWhereItPointsInEveryOrientation) {
  const struct {
    const char* device;
    Orientation orientation;
    int width;
  } cases[] = {
      {"tall", Orientation::Portrait, 320},
      {"tall", Orientation::Clockwise, 480},
      {"tall", Orientation::CounterClockwise, 480},
      {"tapwave", Orientation::Clockwise, 480},
      {"tapwave", Orientation::CounterClockwise, 480},
  };
  for (const auto& [name, orientation, width] : cases) {
    SCOPED_TRACE(name);
    TestDevice device(NamedDevice(name), VALDRUNE_DATA_DIR);
    ASSERT_TRUE(SPreferences{.orientation = orientation}.Save(device.handheld.preferences));
    GameRun run(device.handheld);
    ASSERT_EQ(run.Start(), std::nullopt);
    constexpr StateCode kSpareCode{50};
    run.App().States().Add<DottingState>(kSpareCode, run.App().Ui());
    run.App().States().SwitchState(kSpareCode);

    device.host.Tap(300, 20);
    run.Step();
    EXPECT_EQ(device.host.Picture().size.width, width);
    EXPECT_EQ(device.host.PixelAt(300, 20), DottingState::kDot);
  }
}

}  // namespace
