/*
 * Drives the settings page as a player would and checks what it stores, shows and says when
 * storing fails. The fixture opens the page on a named device, and Reopen restarts the game, which
 * separates what was saved from what was only on the screen. Failed saves are provoked through the
 * real folders or a failing sync, then read back from the box, the terminal notes and the stored
 * values. The last tests check the layout of the rows and which sections each screen type gets.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "core/device/creator.h"
#include "core/layouts/control_ids.h"
#include "screens/town/menus/state_settings.h"
#include "support/box_on_screen.h"
#include "support/failing_sync.h"
#include "support/game_driver.h"

namespace {

constexpr int kSilentSound = SettingsControls::kBar[10];
constexpr int kMusicLevel8 = SettingsControls::kBar[18];
constexpr int kViewSize = SettingsControls::kSize;
constexpr int kSmallerView = SettingsControls::kSmaller;
constexpr int kUpKeyAction = SettingsControls::kValue[0];
constexpr int kUpKeyPrevious = SettingsControls::kPrevious[0];
constexpr int kUpKeyNext = SettingsControls::kNext[0];
constexpr int kLastTapwaveKeyPrevious = SettingsControls::kPrevious[11];

class SettingsTest : public testing::Test {
 protected:
  explicit SettingsTest(std::string_view device = "tall") : game_(NamedDevice(device)) {
    game_.ChooseFromMenu("Settings");
  }

  const SPreferences& Preferences() { return game_.App().Preferences(); }
  // Brings back only what was stored: a change still waiting for Ok is lost here.
  void Reopen() {
    game_.Restart();
    game_.ChooseFromMenu("Settings");
  }

  GameDriver game_;
};

TEST_F(SettingsTest, VolumesAndViewSizeLastWithoutOk) {
  game_.Tap(kMusicLevel8);
  EXPECT_EQ(Preferences().soundVolume, 10);
  game_.Tap(kSilentSound);
  // One tap makes the view moderate and the second smallest; the third must stay there and not go
  // round to the largest.
  for (int i = 0; i < 3; ++i) game_.Tap(kSmallerView);
  Reopen();
  EXPECT_EQ(Preferences().soundVolume, 0);
  EXPECT_EQ(Preferences().musicVolume, 8);
  EXPECT_EQ(game_.TextOf(kViewSize), "smallest");
}

TEST_F(SettingsTest, AKeyLastsOnlyAfterOkAndDefaultKeysUndoIt) {
  game_.Tap(kUpKeyNext);
  EXPECT_EQ(game_.TextOf(kUpKeyAction), "back");
  // Nothing was confirmed, so the key is forward again, and one step back from that gives none.
  // Had back been kept, the same step would give forward and the check for none would fail.
  Reopen();
  game_.Tap(kUpKeyPrevious);
  game_.Tap(kOkId);
  EXPECT_TRUE(game_.IsAt(StateCode::MainMenu));
  Reopen();
  EXPECT_EQ(game_.TextOf(kUpKeyAction), "none");
  // Restarting straight after this, without Ok, shows that the defaults are stored at once, unlike
  // a single key.
  game_.TapText("Default keys");
  Reopen();
  EXPECT_EQ(game_.TextOf(kUpKeyAction), "forward");
}

TEST_F(SettingsTest, AnotherOrientationTurnsTheScreenAndHasItsOwnKeysAndViewSize) {
  // Changes the portrait size only: landscape must still show largest, and portrait moderate once
  // it is chosen again after the restart.
  game_.Tap(kSmallerView);
  game_.TapText("Right Landscape");
  EXPECT_EQ(game_.Device().host.Picture().size.width, 480);
  EXPECT_TRUE(game_.Shows("Right landscape keys:"));
  EXPECT_EQ(game_.TextOf(kUpKeyAction), "turn right");
  EXPECT_EQ(game_.TextOf(kViewSize), "largest");

  Reopen();
  EXPECT_EQ(game_.Ui().GetScreenType(), ScreenType::Landscape);
  game_.TapText("Portrait");
  EXPECT_EQ(game_.Device().host.Picture().size.width, 320);
  EXPECT_EQ(game_.TextOf(kViewSize), "moderate");
}

TEST_F(SettingsTest, StoredValuesThatMeanNothingAreShownAsTheFirstChoice) {
  // A copy, so the running game keeps its own values and meets the odd ones only when it loads
  // them after the restart.
  SPreferences odd = Preferences();
  odd.ViewSize(Orientation::Portrait) = 3;
  odd.Keys(Orientation::Portrait).Set(0, static_cast<Key>(1234));
  ASSERT_TRUE(odd.Save(game_.Device().handheld.preferences));
  Reopen();
  EXPECT_EQ(game_.TextOf(kViewSize), "largest");
  EXPECT_EQ(Preferences().ViewSize(Orientation::Portrait), 0);
  EXPECT_EQ(game_.TextOf(kUpKeyAction), "none");
  // None is the first action in the list, so there is nothing before it to go back to.
  EXPECT_FALSE(game_.Control(kUpKeyPrevious)->IsEnabled());
}

// What stands in the way is named, or else what the disk said, with the folder: in the box, and
// on the terminal.
TEST_F(SettingsTest, SettingsThatCannotBeSavedSayWhyAndWhere) {
  const std::filesystem::path home = game_.Device().folders.home;
  const std::filesystem::path file = game_.Device().handheld.preferences.NameOf(kGameCreator, 0);
  // The first case puts a folder where the file should go, the second a plain file where the
  // file's folder should be. Each makes the save fail at a different part of the path, and the
  // cause must name that part.
  const struct {
    std::function<void()> spoil;
    std::string cause;
  } cases[] = {
      {[&] { std::filesystem::create_directories(home / file); }, file.string() + " is a folder"},
      {[&] { std::ofstream(home / "preferences") << "not a folder"; },
       "preferences is not a folder"},
  };
  for (const auto& [spoil, cause] : cases) {
    SCOPED_TRACE(cause);
    // Clears what the save before the loop or the previous case left, be it a file or a folder;
    // the second case could not write its file over a folder.
    std::filesystem::remove_all(home / "preferences");
    spoil();
    // Volumes are saved on the tap, without Ok, so the box comes up right here.
    game_.Tap(kSilentSound);
    // A long name is broken anywhere.
    const auto unbroken = [](std::string text) { return std::erase(text, ' '), text; };
    EXPECT_TRUE(game_.OutlastsAHastySelect());
    EXPECT_THAT(unbroken(TextToItsEnd(game_)),
                testing::StartsWith(unbroken("The settings could not be saved in the home folder " +
                                             home.string() + " In it, " + cause + ". | Ok | ")));
    // Stops the test when there is no note, as back() on an empty list is undefined.
    ASSERT_THAT(game_.Device().host.notes, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(game_.Device().host.notes.back(), "the settings could not be saved: " + cause +
                                                    " (the home folder is " + home.string() + ")");
    game_.TapText("Ok");
    EXPECT_TRUE(game_.Shows("Sound volume:"));
  }
}

// Once the file is in place, a failure to sync its folder does not say that the settings could
// not be saved.
TEST_F(SettingsTest, SettingsWhoseFolderCannotBeSyncedAreToldAsSaved) {
  const std::string home = game_.Device().folders.home.string();
  const std::string diskSaid = "is on a disk that reports an input or output error";
  // This save works, so the message below can come only from the sync that fails.
  game_.Tap(kMusicLevel8);
  ASSERT_FALSE(game_.Shows("could not be saved"));
  // The preferences' folder is opened anew for each write, as the next descriptor.
  EXPECT_TRUE(PassesWhileSyncFails(NextDescriptor(), [&] {
    game_.Tap(kSilentSound);
    EXPECT_EQ(TextToItsEnd(game_),
              "The settings have been saved in the home folder " + home +
                  " The disk reports an error, so a power cut may lose them. | Ok | ");
    // Matches exactly one note, so the earlier save must have left none.
    EXPECT_THAT(game_.Device().host.notes,
                testing::ElementsAre("the settings were saved, but their folder could not be "
                                     "synced, so a power cut may lose them: the home folder " +
                                     diskSaid + " (the home folder is " + home + ")"));
  }));
  Reopen();
  EXPECT_EQ(Preferences().soundVolume, 0);
}

// The separator goes in only once there is some text, so empty lines at the start add none: "",
// "a" and "b" with "|" give "a|b".
std::string Joined(std::span<const std::string> lines, std::string_view between) {
  std::string joined;
  for (const std::string& line : lines) joined.append(joined.empty() ? "" : between).append(line);
  return joined;
}

// The file's name and the home's path have no blanks to break at, and the smallest screens are
// narrow. The reason begins a line and a sentence of its own after the path's last line, which
// would else read on into it.
TEST(SettingsFailureTest, IsToldWithinTheScreenWithTheReasonApart) {
  for (const ScreenType type : kAllScreenTypes) {
    SCOPED_TRACE(ScreenName(type));
    GameDriver game(type);
    const std::filesystem::path home = game.Device().folders.home;
    const std::filesystem::path file = game.Device().handheld.preferences.NameOf(kGameCreator, 0);
    // A plain file left at this path would keep the folder from being made; removing a file that
    // is not there does no harm.
    std::filesystem::remove(home / file);
    std::filesystem::create_directories(home / file);
    game.ChooseFromMenu("Settings");
    game.Tap(kSilentSound);
    EXPECT_TRUE(game.Shows("The settings could not be saved")) << game.Text();
    const std::vector<std::string> lines = AnswerBoxWithinTheScreen(game);
    const auto path =
        std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with('/'); });
    // Searches from the path onwards. If no line begins with a slash, this range is empty and
    // gives the end too, so the one check below covers both.
    const auto reason = std::ranges::find_if(
        path, lines.end(), [](const std::string& line) { return line.starts_with("In it,"); });
    ASSERT_NE(reason, lines.end()) << Joined(lines, "|");
    // These lines were broken at blanks and are joined with blanks, while the path was broken
    // inside its text and is joined with nothing.
    EXPECT_EQ(Joined({lines.begin(), path}, " "),
              "The settings could not be saved in the home folder");
    EXPECT_EQ(Joined({path, reason}, ""), home.string());
    // The name, which has no blank, may be broken anywhere.
    std::string told = Joined({reason, lines.end()}, "");
    std::erase(told, ' ');
    EXPECT_EQ(told, "Init," + file.string() + "isafolder.");
    EXPECT_TRUE(game.Shows("Sound volume:"));
  }
}

class TapwaveSettingsTest : public SettingsTest {
 protected:
  TapwaveSettingsTest() : SettingsTest("tapwave") {}
};

TEST_F(TapwaveSettingsTest, HasTwelveKeysAndNoOrientations) {
  EXPECT_TRUE(game_.Front().AbsentIds().empty());
  EXPECT_FALSE(game_.Shows("Orientation:"));
  // Index 11 is the twelfth key, so this row exists only if all twelve are there.
  game_.Tap(kLastTapwaveKeyPrevious);
  EXPECT_TRUE(game_.Shows("Nav press: | hit"));
}

// The tallest stretch of the page, above OK, that no control covers.
int WidestGapAboveOk(const SDialog& page) {
  std::vector<std::pair<int, int>> spans;
  for (const SCtrl* ctrl : page.Ctrls()) {
    // Hidden controls do not count, or a hidden row would cover up the very band this looks for.
    // OK is left out because the space before it is not measured.
    if (ctrl->IsShown() && ctrl->Id() != kOkId) {
      spans.emplace_back(ctrl->GetRect().y, ctrl->GetRect().Bottom());
    }
  }
  // Goes down the page by top edge, keeping the lowest bottom reached so far. Spans 0-20, 5-10 and
  // 30-40 give a gap of 10: the second lies within the first and must not pull the covered edge
  // back up to 10.
  std::ranges::sort(spans);
  int gap = 0;
  // Starts at the topmost control, so the space above it is no gap.
  int covered = spans.empty() ? 0 : spans.front().first;
  for (const auto& [top, bottom] : spans) {
    gap = std::max(gap, top - covered);
    covered = std::max(covered, bottom);
  }
  return gap;
}

// A handheld that cannot turn has no orientation rows, and leaves no band where they would be.
TEST(UprightSettingsTest, RowsFollowOneAnotherWithOrWithoutOrientations) {
  for (const std::string_view device : {"tall", "garmin"}) {
    SCOPED_TRACE(device);
    GameDriver game(NamedDevice(device));
    game.ChooseFromMenu("Settings");
    EXPECT_EQ(game.Shows("Orientation:"), device == "tall");
    EXPECT_LT(WidestGapAboveOk(game.Front()), 12);
  }
}

// Only types 2 to 5 occur in play; the others are checked here against their lists.
TEST(SettingsSectionsTest, FollowTheScreenType) {
  const auto in = [](std::initializer_list<int> types, int type) {
    return std::ranges::find(types, type) != types.end();
  };
  for (int type = 2; type <= 16; ++type) {
    if (type == 12 || type == 13) continue;
    SCOPED_TRACE(type);
    const SettingsSections sections = GetSettingsSections(static_cast<ScreenType>(type));
    // Of the types checked, each has either orientations or the plain keys label, never both: type
    // 3 has the first, type 5 the second.
    EXPECT_EQ(sections.orientation, in({3, 4, 6, 7, 9, 10}, type));
    EXPECT_EQ(sections.viewSize, in({2, 3, 4, 9, 10, 11, 14, 15}, type));
    EXPECT_EQ(sections.plainKeysLabel, in({2, 5, 8, 11, 14, 15, 16}, type));
    EXPECT_EQ(sections.plainViewSizeLabel, in({11, 14, 15, 16}, type));
    EXPECT_EQ(sections.actionLabels, in({14, 15, 16}, type));
  }
}

}  // namespace
