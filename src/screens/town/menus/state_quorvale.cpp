/*
 * Animates the logo from HandleTick in three phases: strokes advance at most every 100 ms, then
 * the finished logo and caption are drawn once, then a wait leads to the main menu. Each step adds
 * to what earlier ones left on the display, so Enter clears it once and resets phase, step and
 * time together.
 */
#include "screens/town/menus/state_quorvale.h"

#include <iterator>

#include "core/clock/clock.h"
#include "core/layouts/control_ids.h"
#include "core/random/random.h"
#include "graphics/display/display.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kLogoId = SplashControls::kLogo;
constexpr int kCaptionId = SplashControls::kName;

constexpr PictureId kFinishedLogo{Pictures::kFinishedLogo};
constexpr PictureId kRevealedLogo{Pictures::kRevealedLogo};
constexpr PictureId kCaption{Pictures::kMakerName};
constexpr PictureId kFirstSparkle{Pictures::kSparkles};
constexpr int kSparkleCount = 4;

constexpr Size kRevealedPiece{3, 3};
constexpr std::uint32_t kStepMilliseconds = 100;
constexpr std::uint32_t kFinishedMilliseconds = 2000;

// Takes two thirds, less one. Multiplying first loses less to integer division: 101 gives 202 / 3
// = 67, then 66, where dividing first would give 65.
int ToSmallScreen(int coordinate) { return 2 * coordinate / 3 - 1; }

}  // namespace

SStateQuorvale::SStateQuorvale(UiContext& ui, SRandom& random)
    : SState(ui), random_(random), pictures_(ui.skin), strokes_(MakeLogoStrokes()) {
  if (!ui.IsSmallScreen()) return;
  // Scaled here and not in Enter, so that a second visit does not shrink the points again.
  for (LogoStroke& stroke : strokes_) {
    for (Point& point : stroke.points) point = {ToSmallScreen(point.x), ToSmallScreen(point.y)};
  }
}

void SStateQuorvale::Enter(const StateParams& params) {
  SState::Enter(params);
  BeginLayout(Layout::Splash);
  phase_ = Phase::Writing;
  step_ = 0;
  stepTime_ = Ui().clock.GetMilliseconds();
  Draw();
  Ui().display.Clear(kBlackPixel);
}

void SStateQuorvale::Leave() {
  pictures_.Release();
  SState::Leave();
}

StateCode SStateQuorvale::HandleKey(Key key) {
  return key == Key::None ? StateCode::Stay : LeaveFor(StateCode::MainMenu);
}

StateCode SStateQuorvale::HandlePen(const PenEvent& pen) {
  return pen.IsTouch() ? LeaveFor(StateCode::MainMenu) : StateCode::Stay;
}

StateCode SStateQuorvale::HandleTick() {
  const std::uint32_t now = Ui().clock.GetMilliseconds();
  switch (phase_) {
    case Phase::Writing:
      // Unsigned subtraction keeps the elapsed time right when the millisecond counter wraps.
      if (now - stepTime_ < kStepMilliseconds) break;
      stepTime_ = now;
      if (!AdvanceStrokes()) phase_ = Phase::Written;
      break;
    case Phase::Written:
      Ui().display.DrawPicture(pictures_.Get(kFinishedLogo), OriginOf(kLogoId));
      Ui().display.DrawPicture(pictures_.Get(kCaption), OriginOf(kCaptionId));
      phase_ = Phase::Finished;
      stepTime_ = now;
      break;
    case Phase::Finished:
      if (now - stepTime_ >= kFinishedMilliseconds) return LeaveFor(StateCode::MainMenu);
      break;
  }
  return StateCode::Stay;
}

// A stroke of three points with delay 2 reveals point 0 at step 2, point 1 at step 3 and point 2
// at step 4, the last without a sparkle. A step in which every stroke is waiting or done ends the
// writing, so the delays must leave no gap.
bool SStateQuorvale::AdvanceStrokes() {
  bool sparkled = false;
  for (const LogoStroke& stroke : strokes_) {
    const int index = step_ - stroke.startDelay;
    if (index < 0 || index >= std::ssize(stroke.points)) continue;
    // The piece before covers the last step's sparkle.
    if (index > 0) Reveal(stroke.points[index - 1]);
    Reveal(stroke.points[index]);
    if (index + 1 == std::ssize(stroke.points)) continue;
    Ui().display.DrawPictureTransparent(pictures_.Get(kFirstSparkle + random_.Next(kSparkleCount)),
                                        OriginOf(kLogoId) + stroke.points[index]);
    sparkled = true;
  }
  ++step_;
  return sparkled;
}

// The point is the offset both in the logo and on the display, so the pieces join into the whole
// picture.
void SStateQuorvale::Reveal(Point point) {
  Ui().display.DrawPictureScaled(pictures_.Get(kRevealedLogo), OriginOf(kLogoId) + point,
                                 Rect::At(point, kRevealedPiece));
}

Point SStateQuorvale::OriginOf(int id) const { return LayoutRectOf(id).value_or(Rect{}).Origin(); }
