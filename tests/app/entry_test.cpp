#include "app/entry.h"

#include <gmock/gmock.h>

#include <fstream>

#include "app/app.h"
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

std::string FailureOf(Handheld& handheld) {
  const std::optional<RunFailure> failure = pnomain(handheld);
  EXPECT_TRUE(!failure || failure->folder == RunFailure::Folder::Data);
  return failure ? failure->reason : "";
}

TEST(EntryTest, AMissingOrDamagedMainDatabaseIsNamed) {
  TestDevice device;
  EXPECT_EQ(FailureOf(device.handheld), "ValdruneData.pdb is missing");
  device.Install(GameDatabase("ValdruneData", {}));
  EXPECT_EQ(FailureOf(device.handheld), "ValdruneData.pdb is damaged: its layouts cannot be read");
  std::filesystem::resize_file(device.folders.home / "ValdruneData.pdb", 40);
  EXPECT_EQ(FailureOf(device.handheld), "ValdruneData.pdb is damaged");
  std::filesystem::remove(device.folders.home / "ValdruneData.pdb");
  // Larger than a card can hold, and all zeros.
  const auto onCard = device.folders.cards.front().root / "Palm/Launcher/ValdruneData.pdb";
  std::filesystem::create_directories(onCard.parent_path());
  std::ofstream(onCard).close();
  std::filesystem::resize_file(onCard, uintmax_t{4} << 30);
  EXPECT_EQ(FailureOf(device.handheld), "ValdruneData.pdb is damaged");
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
