/*
 * Puts single controls into a blank dialog and judges them by the pixels they leave in the back
 * buffer. The fixture clears the screen to one marker colour, lets a control draw itself and
 * copies out a rectangle, so that gaps and spills show up as marker pixels too few or too many.
 * Time passes only where a test moves the clock on, and a control notices it at its next
 * HandleTick. The tests therefore delay first, tick second and look last.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/clock/clock.h"
#include "core/resources/resource_dir.h"
#include "data/content.h"
#include "data/people/face.h"
#include "data/scenery/anim.h"
#include "game/screen/play_test.h"
#include "game/widgets/anim_ctrl.h"
#include "graphics/display/display.h"
#include "support/dialog_test.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"

namespace {

constexpr int kId = 7;
constexpr PictureId kFirstMark{Pictures::kEquipMarks.wide};

// The dialog needs the Ui that the base class sets up, so it waits in an optional until SetUp has
// run.
class WidgetTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    dialog_.emplace(Ui());
  }
  void TearDown() override {
    // Built from Ui(), the dialog goes before the base class takes its own things down.
    dialog_.reset();
    PlayTest::TearDown();
  }

  // Hands the control back in its own type, so that a test can chain the setup calls. Every
  // control gets the same kId, which is the command a pen test expects from it.
  template <typename Ctrl>
  Ctrl& Place(Ctrl& ctrl, const Rect& rect) {
    return dialog_->PlaceAt(ctrl, kId, rect);
  }

  // What the control draws on a magenta screen, in that area.
  std::vector<Rgb565> Drawn(SCtrl& ctrl, const Rect& area) {
    // Clearing first keeps the pixels of an earlier draw from passing for new ones.
    Ui().display.Clear(kUntouched);
    ctrl.Draw();
    return Shown(area);
  }
  std::vector<Rgb565> Drawn(SCtrl& ctrl) { return Drawn(ctrl, ctrl.GetRect()); }
  // Reads the screen without drawing, which shows what a tick has painted by itself. The area must
  // lie wholly on the screen, for nothing is clipped here.
  std::vector<Rgb565> Shown(const Rect& area) {
    SDisplay& display = Ui().display;
    std::vector<Rgb565> pixels;
    for (int y = area.y; y < area.Bottom(); ++y) {
      // Rows follow one another in the buffer: the first row of an area at {50, 50} starts at 50 *
      // Width() + 50.
      const auto row = display.GetBackBuffer().subspan(y * display.Width() + area.x, area.width);
      pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
  }

  // No marker pixel may be left inside, and none may be missing in a margin of 20 pixels around.
  // For a 40 by 40 control the wider area has 80 * 80 = 6400 pixels, of which 6400 - 1600 = 4800
  // must still be untouched.
  bool FillsJustItsPlace(SCtrl& ctrl) {
    const Rect rect = ctrl.GetRect();
    const Rect around = rect.Inset(-20);
    return std::ranges::count(Drawn(ctrl), kUntouched) == 0 &&
           std::ranges::count(Drawn(ctrl, around), kUntouched) ==
               around.width * around.height - rect.width * rect.height;
  }

 private:
  // Full red and blue without green. A control that painted this very colour would be taken for
  // one with holes.
  static constexpr Rgb565 kUntouched = 0xF81F;

  std::optional<BlankDialog> dialog_;
};

TEST_F(WidgetTest, APortraitOfAnySizeStaysInItsPlaceAndAnUnknownOneIsEmpty) {
  for (const int side : {30, 40, 50, 64}) {
    SFaceCtrl face;
    Place(face, {50, 50, side, side}).SetHandle(Ui().skin.Handle(kDefaultPortrait));
    face.SetStockPicture(SFaceCtrl::StockPicture::Wound);
    EXPECT_TRUE(FillsJustItsPlace(face)) << side;

    // The point lies within even the smallest size, which spans 50 to 79. The same touch gives no
    // command at first and the control's id once a name has been set, though the picture is then
    // empty.
    EXPECT_EQ(face.HandlePen({{60, 60}}), kNoCommand);
    face.SetFromName(Game(), "nobody");
    EXPECT_EQ(face.HandlePen({{60, 60}}), kId);
    EXPECT_THAT(Drawn(face), testing::Each(kBlackPixel));
  }
}

// Where a name that the worlds lack leaves nothing, the player's face shows the stranger's mark;
// so it does for a face that the worlds list without its picture.
TEST_F(WidgetTest, ThePlayersFaceIsNeverEmpty) {
  SFaceCtrl face;
  Place(face, {50, 50, 40, 40}).SetHandle(Ui().skin.Handle(kDefaultPortrait));
  const std::vector<Rgb565> stranger = Drawn(face);
  Game().content.faces.Insert(SFace{SName("bres_head_unpainted")});
  for (const char* name : {"nobody", "bres_head_unpainted"}) {
    face.SetFace(Game(), name);
    EXPECT_EQ(Drawn(face), stranger) << name;
  }
  // A known name must give a real picture, or a control stuck on the stranger would pass the loop
  // above.
  face.SetFace(Game(), "bres_head_seiry2");
  EXPECT_NE(Drawn(face), stranger);
  EXPECT_THAT(Drawn(face), testing::Not(testing::Each(kBlackPixel)));
}

TEST_F(WidgetTest, AnAnimationGoesRoundAtItsPace) {
  const std::array pictures{Ui().skin.Handle(kFirstMark), Ui().skin.Handle(kFirstMark + 2)};
  SAnimCtrl anim;
  // The 200 given here comes to 20 ticks of the clock.
  Place(anim, {50, 50, 32, 32}).SetFrames(pictures, 200);
  const std::vector<Rgb565> first = Drawn(anim);
  // The delays add up: at 19 ticks the first picture still stands, at 20 the second takes over,
  // and at 40 it is the first one's turn again. Drawing in between does not start these frames
  // over.
  for (const auto& [ticks, showsFirst] : {std::pair{19, true}, {1, false}, {20, true}}) {
    Ui().clock.TaskDelay(ticks);
    anim.HandleTick();
    EXPECT_EQ(Drawn(anim) == first, showsFirst);
  }

  // A lone frame without a picture to show replaces the two marks and leaves the place black,
  // however long it runs.
  const SAnim still{.frames = {{.picture = "none"}}};
  anim.SetAnimation(Game().resources, &still);
  Ui().clock.TaskDelay(1000);
  anim.HandleTick();
  EXPECT_THAT(Drawn(anim), testing::Each(kBlackPixel));
}

// Each picture over the background for its own time, and a repaint shows the first one again.
TEST_F(WidgetTest, AnAnimationOfTheWorldKeepsEachPictureForItsTime) {
  const std::array<std::string, 3> names{"bres_head00_raceetherim", "bres_head00_raceseiry",
                                         "bres_head00_racederth"};
  std::vector<SResource*> pictures;
  for (const std::string& name : names) {
    pictures.push_back(Game().resources.FindPicture(name));
    // Each successful Reload is paired with an Unlock at the end of the test.
    ASSERT_TRUE(pictures.back() && pictures.back()->Reload()) << name;
  }
  // The first frame is the background and has no time of its own; the other two take turns over
  // it, for 30 and 40 ticks.
  const SAnim room{.frames = {{.picture = names[0]},
                              {.picture = names[1], .duration = 30},
                              {.picture = names[2], .duration = 40}}};
  SAnimCtrl anim;
  Place(anim, Rect::At({50, 50}, GetSize(pictures[0]))).SetAnimation(Game().resources, &room);
  const std::vector<Rgb565> first = Drawn(anim);
  Ui().clock.TaskDelay(30);
  anim.HandleTick();
  // Shown rather than Drawn, since a repaint would bring back the first picture and hide the
  // change.
  EXPECT_NE(Shown(anim.GetRect()), first);
  EXPECT_EQ(Drawn(anim), first);

  // With the screen black, the first picture can only return through a tick. The repaint above has
  // not restarted the count: the last picture's 40 ticks run from its change, so 39 are too few
  // and one more brings the round to its start.
  Ui().display.Clear(kBlackPixel);
  for (const auto& [ticks, changes] : {std::pair{39, false}, {1, true}}) {
    Ui().clock.TaskDelay(ticks);
    anim.HandleTick();
    EXPECT_EQ(Shown(anim.GetRect()) == first, changes) << ticks;
  }
  for (SResource* picture : pictures) picture->Unlock();
}

TEST_F(WidgetTest, TheCompassSlidesThirtyPixelsInAQuarterTurn) {
  PlayerPosition position;
  SCompassCtrl compass;
  // Setup is called once; later only the position changes, and the compass has to follow it.
  Place(compass, {50, 50, 100, 18}).Setup(position);
  for (const int angle : {0, 90, 180, 270}) {
    position.angle = angle;
    EXPECT_TRUE(FillsJustItsPlace(compass));
    // A strip 15 pixels wide from x = 90 must turn up at x = 120 after 90 degrees more. Starting
    // from 270, the remainder takes the angle back to 0, so the seam of the strip is tried too.
    const std::vector<Rgb565> middle = Drawn(compass, {90, 50, 15, 18});
    position.angle = (angle + 90) % 360;
    EXPECT_EQ(Drawn(compass, {120, 50, 15, 18}), middle);
  }
}

TEST_F(WidgetTest, TheAutomapShowsOnlyWhatWasSeenAndFollowsADrag) {
  PutWall({20, 20});
  Rebuild();
  SGameMapCtrl map;
  Place(map, {50, 50, 110, 110}).Setup(Game()).SetFullMap();
  // The wall's cell is the ninth across and down, as (130 - 50) / 10 = 8 cells come before it.
  const Rect wallCell{130, 130, 10, 10};
  const std::vector<Rgb565> blank = Drawn(map, wallCell);
  Window().SetSquareExplored({20, 20});
  const std::vector<Rgb565> wall = Drawn(map, wallCell);
  EXPECT_NE(wall, blank);

  map.HandlePen({{100, 100}, true});
  // The pen goes from {100, 100} to {87, 104}, so the picture moves by {-13, 4}. That is no whole
  // number of cells, and the map must still fill its edges exactly.
  map.HandlePen({{87, 104}, true, true});
  EXPECT_EQ(map.HandlePen({{87, 104}}), kNoCommand);
  EXPECT_EQ(Drawn(map, wallCell.Moved({-13, 4})), wall);
  EXPECT_TRUE(FillsJustItsPlace(map));

  // The flag is added to the map's others, and takes effect without a new Setup.
  Window().GetMap()->flags |= static_cast<uint16_t>(MapFlag::NoAutomap);
  EXPECT_EQ(map.ShownText(), "Denied by strong magic.");
  EXPECT_NE(Drawn(map, wallCell.Moved({-13, 4})), wall);
}

}  // namespace
