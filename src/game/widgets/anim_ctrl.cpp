/*
 * Shows pictures in turn, timed by the millisecond clock. SetAnimation and SetFrames both turn
 * their input into one list of frames and pass it to Start, which resets the timing. HandleTick
 * moves on to the next frame when its time is up and draws it directly, without waiting for a
 * repaint. DrawFrame paints the background anew each time, so nothing of the frame before remains.
 */
#include "game/widgets/anim_ctrl.h"

#include <utility>

#include "core/clock/clock.h"
#include "core/resources/resource_dir.h"
#include "data/scenery/anim.h"
#include "graphics/display/display.h"
#include "ui/ui_context.h"

namespace {

constexpr uint32_t kMillisecondsPerHundredth = 10;
constexpr int kScaleUnit = 10000;

}  // namespace

SAnimCtrl& SAnimCtrl::SetAnimation(const SResourceDir& resources, const SAnim* animation) {
  // The frames are split into a first one and the rest below, which needs at least one. An
  // animation of exactly one shows its background and never moves.
  if (!animation || animation->frames.empty()) return Start(nullptr, {});
  std::vector<Frame> frames;
  for (const SAnimFrame& frame : std::span(animation->frames).subspan(1)) {
    frames.push_back({resources.FindPicture(frame.picture),
                      {frame.x, frame.y},
                      frame.duration * kMillisecondsPerHundredth});
  }
  Start(resources.FindPicture(animation->frames.front().picture), std::move(frames));
  // Set after Start, which clears it.
  isRecord_ = true;
  return *this;
}

SAnimCtrl& SAnimCtrl::SetFrames(std::span<const SResource* const> pictures,
                                uint32_t delayMilliseconds) {
  std::vector<Frame> frames;
  for (const SResource* picture : pictures) frames.push_back({picture, {}, delayMilliseconds});
  return Start(nullptr, std::move(frames));
}

SAnimCtrl& SAnimCtrl::Start(const SResource* background, std::vector<Frame> frames) {
  background_ = background;
  isRecord_ = false;
  frames_ = std::move(frames);
  shown_ = 0;
  lastChange_ = Ui().clock.GetMilliseconds();
  Invalidate();
  return *this;
}

int SAnimCtrl::HandleTick() {
  const uint32_t now = Ui().clock.GetMilliseconds();
  // The unsigned difference stays right when the millisecond counter wraps around. A late tick
  // moves on by one frame and skips none.
  if (frames_.empty() || now - lastChange_ < frames_[shown_].milliseconds) return kNoCommand;
  shown_ = (shown_ + 1) % frames_.size();
  lastChange_ = now;
  DrawFrame(shown_);
  return kNoCommand;
}

// A repaint of an animation starts it over in the picture; only the timer moves it on.
void SAnimCtrl::Draw() { DrawFrame(isRecord_ ? 0 : shown_); }

void SAnimCtrl::DrawFrame(size_t index) {
  const SPictureData background(background_);
  if (background.IsEmpty()) {
    Display().FillRect(GetRect(), kBlackPixel);
  } else {
    DrawInPlace(background, GetRect());
  }
  if (frames_.empty()) return;
  const Frame& frame = frames_[index];
  // Without a background there is nothing to place a frame against, so it fills the control.
  DrawInPlace(frame.picture,
              background.IsEmpty() ? GetRect() : PlaceOver(background.GetSize(), frame));
}

void SAnimCtrl::DrawInPlace(const SPictureData& picture, const Rect& area) {
  if (picture.GetSize() == area.GetSize()) {
    Display().DrawPicture(picture, area.Origin());
  } else {
    Display().DrawPictureVariant(picture, area);
  }
}

// Scales a frame's place and size as the background is scaled, in ten-thousandths. With a
// background 160 wide in a control 120 wide the scale is 7500, so a frame at 40 that is 80 wide
// lands at 30 and is 60 wide. The background must not be empty, since its sizes are divisors.
Rect SAnimCtrl::PlaceOver(Size background, const Frame& frame) const {
  const int scaleX = kScaleUnit * GetRect().width / background.width;
  const int scaleY = kScaleUnit * GetRect().height / background.height;
  const Size size = GetSize(frame.picture);
  return Rect{frame.at.x * scaleX / kScaleUnit, frame.at.y * scaleY / kScaleUnit,
              size.width * scaleX / kScaleUnit, size.height * scaleY / kScaleUnit}
      .Moved(GetRect().Origin());
}
