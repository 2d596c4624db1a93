/*
 * Plays a two-page scene and checks what turns its pages, how far its speed goes and which state
 * follows its end. Show hands the scene over and switches to it; the tests then tap, wait and read
 * the text on the screen.
 */
#include "core/layouts/control_ids.h"
#include "data/scenery/picture_sequence.h"
#include "support/game_test.h"
#include "ui/state_switcher.h"

namespace {

constexpr int kTextId = SceneControls::kText;
constexpr int kFasterId = SceneControls::kFaster;
constexpr int kSlowerId = SceneControls::kSlower;
constexpr int kPauseId = SceneControls::kPause;

class SceneTest : public GameTest {
 protected:
  void Show(SceneParams::Kind kind, const SPicture* scene) {
    SkipSplash();
    Screen().SetParams(SceneParams{kind, scene});
    Screen().SetStaySuspended(kind != SceneParams::Kind::Intro);
    Ui().states.SwitchState(StateCode::Scene);
    Frames(2);
  }

  const SPicture story_{.pages = {{.text = "First"}, {.picture = "none such", .text = "Second"}}};
};

TEST_F(SceneTest, PagesTurnByThemselvesUnlessPaused) {
  Show(SceneParams::Kind::InGame, &story_);
  Tap(kPauseId);
  // More than twice the 4 seconds that turn a page below, so only the pause can keep the first
  // one.
  Wait(10'000);
  EXPECT_TRUE(Shows("First"));
  Tap(kPauseId);
  Wait(4000);
  EXPECT_TRUE(Shows("Second"));
  Wait(4000);
  EXPECT_TRUE(IsAt(StateCode::MainMenu));
}

TEST_F(SceneTest, TheSpeedHasItsBounds) {
  Show(SceneParams::Kind::Credits, &story_);
  Tap(kFasterId);
  EXPECT_FALSE(Control(kFasterId)->IsEnabled());
  for (int i = 0; i < 5; ++i) Tap(kSlowerId);
  EXPECT_TRUE(Control(kFasterId)->IsEnabled());
  EXPECT_FALSE(Control(kSlowerId)->IsEnabled());
}

TEST_F(SceneTest, ATapOnTheTextTurnsThePageExceptInTheIntro) {
  Show(SceneParams::Kind::Credits, &story_);
  Tap(kTextId);
  EXPECT_TRUE(Shows("Second"));
  Press(Key::Use);
  Show(SceneParams::Kind::Intro, &story_);
  Tap(kTextId);
  EXPECT_TRUE(Shows("First"));
}

// A null scene and one without pages both end at once, and the kind decides what follows: the menu
// after credits, creation after the intro.
TEST_F(SceneTest, AMissingSceneEndsAtOnce) {
  Show(SceneParams::Kind::Credits, nullptr);
  EXPECT_TRUE(IsAt(StateCode::MainMenu));
  const SPicture empty;
  Show(SceneParams::Kind::Intro, &empty);
  EXPECT_TRUE(IsAt(StateCode::Creation));
}

}  // namespace
