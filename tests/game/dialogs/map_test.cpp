/*
 * Opens the map dialog from the game panel and tests its two views: the surroundings, which can be
 * dragged, and the world chart, where a touched section tells its name. The fixture leaves the
 * dialog open on the surroundings, so tests of the chart first switch to the world.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/layouts/control_ids.h"
#include "game/game_components.h"
#include "support/game_test.h"
#include "world/database/world_db_set.h"

namespace {

constexpr int kHeading = MapControls::kTitle;
constexpr int kMap = MapControls::kMap;
constexpr int kDay = MapControls::kDay;
constexpr int kClose = MapControls::kClose;
constexpr int kShowWorld = MapControls::kWorld;
constexpr int kShowLocal = MapControls::kLocal;
constexpr int kTime = MapControls::kTime;
constexpr int kSelection = MapControls::kSelection;

// Where the island's first section, 0504, begins on its chart.
constexpr Point kIsland{4 * kSectionSize, 3 * kSectionSize};

class MapDialogTest : public GameTest {
 protected:
  void SetUp() override {
    StartGame();
    Tap(GamePanel::kMapId);
  }

  // Looked up anew at each call, so changes made through it reach the world that the dialog shows.
  SWorldDb& World() { return *Game().worlds.GetCurrentWorld(); }

  // The point counts from the corner of the world's picture, which lies in the middle. The pen
  // reports even pixels only.
  std::string Touch(Point at) {
    const Size picture = SPictureData(World().GetWorldPicture()).GetSize();
    const Rect area = Control(kMap)->GetRect();
    TapAt(area.Origin() + at +
          Point{(area.width - picture.width) / 2, (area.height - picture.height) / 2});
    return TextOf(kSelection);
  }
};

TEST_F(MapDialogTest, TheSurroundingsCanBeDragged) {
  const auto shown = Device().host.Picture().pixels;
  // The pixels are copied before the drag, so there is an old picture to compare with.
  const std::vector before(shown.begin(), shown.end());
  const Point middle = Control(kMap)->GetRect().Centre();
  PenDown(middle);
  PenMove(middle + Point{40, 0});
  PenUp();
  EXPECT_FALSE(std::ranges::equal(Device().host.Picture().pixels, before));
}

TEST_F(MapDialogTest, AlwaysOpensOnTheSurroundings) {
  EXPECT_EQ(TextOf(kDay), "Day 1");
  EXPECT_EQ(TextOf(kTime), Game().time.GetTime().FormatTime());
  Tap(kShowWorld);
  EXPECT_EQ(TextOf(kHeading), World().title);
  Tap(kClose);
  EXPECT_FALSE(Game().commands.IsBusy());

  // The dialog was closed on the world view, yet it must open on the surroundings, where the
  // button leading to them is absent.
  Tap(GamePanel::kMapId);
  EXPECT_EQ(TextOf(kHeading), Game().place.GetCurrentMap()->title);
  EXPECT_EQ(Control(kShowLocal), nullptr);
}

TEST_F(MapDialogTest, ATouchedSectionTellsItsName) {
  Tap(kShowWorld);
  // Sections count from one: the island begins 4 across and 3 down, which is MapAt(5, 4). The next
  // point lies one section further both ways.
  EXPECT_EQ(Touch(kIsland + Point{19, 2}), "Selected: " + World().MapAt(5, 4)->title);
  EXPECT_EQ(Touch(kIsland + Point{22, 22}), "Selected: " + World().MapAt(6, 5)->title);
  // This point lies left of the picture, though still inside the control.
  EXPECT_EQ(Touch({-1, 2}), "");

  Touch(kIsland + Point{2, 2});
  Tap(kShowLocal);
  // Changing the view drops the selection.
  EXPECT_EQ(TextOf(kSelection), "");

  Tap(kShowWorld);
  Touch(kIsland + Point{2, 2});
  // With its map renamed, the section no longer has a name to tell.
  World().MapAt(6, 4)->name = SName("sunken");
  EXPECT_EQ(Touch(kIsland + Point{22, 2}), "");
}

}  // namespace
