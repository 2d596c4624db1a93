/*
 * Owns the screen's memory and makes from it the picture that the host shows. A mode sets the size
 * of that memory, and the game writes into it. ShowScreen compares it with what was shown last,
 * and TurnUpright then copies it without its margins and with the game's turn undone. ToScreen
 * maps points of that picture back to the screen, using the turn last passed to ShowScreen.
 */
#include "platform/screen/window_manager.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/host.h"
#include "platform/screen/pen_input_manager.h"
#include "platform/screen/silk_library.h"

namespace {

constexpr int kDefaultDepth = 8;
constexpr int kDeepest = 16;

}  // namespace

WindowManager::WindowManager(const DeviceProfile& profile, Host& host,
                             const PenInputManager& penInput, const SilkLibrary& silk)
    : profile_(profile), host_(host), penInput_(penInput), silk_(silk) {
  // The defaults come from the profile, so the screen has a mode and memory from the start.
  WinScreenMode(ScreenModeOperation::SetToDefaults);
}

CoordinateSystem WindowManager::WinSetCoordinateSystem(CoordinateSystem system) {
  return std::exchange(coordinates_, system);
}

ScreenExtent WindowManager::WinGetDisplayExtent() const {
  ScreenExtent extent = FullExtent();
  // The area comes off the longer side, or off the height of a square. For example, 320 x 480 with
  // an area of 160 leaves 320 x 320, which is 160 x 160 in standard units.
  if (penInput_.PINGetInputAreaState() == InputAreaState::Open && !silk_.IsSilkHidden()) {
    (extent.width > extent.height ? extent.width : extent.height) -= profile_.inputAreaHeight;
  }
  if (coordinates_ == CoordinateSystem::Native) return extent;
  return {extent.width / kPixelsPerStandardUnit, extent.height / kPixelsPerStandardUnit};
}

SysError WindowManager::WinScreenMode(ScreenModeOperation operation, ScreenMode mode) {
  if (operation == ScreenModeOperation::SetToDefaults) mode = {profile_.screen, kDefaultDepth};
  // For Set the system's orientation decides: in landscape, a 320 x 480 device accepts 480 x 320
  // and refuses 320 x 480.
  const ScreenExtent limit = operation == ScreenModeOperation::Set ? FullExtent() : profile_.screen;
  if (mode.size.width <= 0 || mode.size.width > limit.width || mode.size.height <= 0 ||
      mode.size.height > limit.height || mode.depth > kDeepest) {
    return SysError::InvalidParameter;
  }
  SetMode(mode);
  return SysError::None;
}

void WindowManager::WinSetConstraintsSize(SystemWindow& window, SizeConstraint height,
                                          SizeConstraint width) {
  window.height = height;
  window.width = width;
}

void WindowManager::ShowScreen(ScreenTurn turn) {
  // A new turn shows even unchanged pixels again.
  if (turn == turn_ && display_.bitmap.bits == shownBits_) return;
  turn_ = turn;
  shownBits_ = display_.bitmap.bits;
  // TurnUpright reads turn_ and shownBits_, so both are set before it. Braces evaluate from left
  // to right, so upright_ is filled before it is passed on.
  host_.ShowPicture({TurnUpright(), upright_});
}

ScreenPoint WindowManager::ToScreen(ScreenPoint upright) const {
  // The game turns the pen back by subtracting from the screen's size, not from its last pixel.
  const auto [width, height] = mode_.size;
  ScreenPoint point = upright;
  // On a 320 x 480 screen the upright point (0, 0) becomes (320, 0), which the clamp below brings
  // back to x = 319.
  if (turn_ == ScreenTurn::Clockwise) point = {width - upright.y, upright.x};
  if (turn_ == ScreenTurn::CounterClockwise) point = {upright.y, height - upright.x};
  return {std::clamp(point.x, 0, width - 1), std::clamp(point.y, 0, height - 1)};
}

ScreenExtent WindowManager::FullExtent() const {
  const auto [shorter, longer] = std::minmax(profile_.screen.width, profile_.screen.height);
  if (penInput_.SysGetOrientation() == SystemOrientation::Landscape) return {longer, shorter};
  return {shorter, longer};
}

void WindowManager::SetMode(ScreenMode mode) {
  mode_ = mode;
  SystemBitmap& bitmap = display_.bitmap;
  bitmap.rowPixels = profile_.rowMarginLeft + mode.size.width + profile_.rowMarginRight;
  bitmap.bits = std::vector<uint16_t>(static_cast<size_t>(bitmap.rowPixels) * mode.size.height);
  // An empty copy differs from the new memory, so the next ShowScreen reaches the host even if no
  // pixel was written.
  shownBits_.clear();
}

ScreenExtent WindowManager::TurnUpright() {
  const auto [width, height] = mode_.size;
  const ptrdiff_t row = display_.bitmap.rowPixels;
  // Where the picture's top left lies in the screen's memory, and the steps across and down it.
  struct Walk {
    ScreenExtent size;
    ptrdiff_t start;
    ptrdiff_t across;
    ptrdiff_t down;
  } walk{{width, height}, 0, 1, row};
  // A 320 x 480 screen gives a picture of 480 x 320 that begins at pixel 319 of the first row. One
  // step across it is a whole row further in memory, one step down it is one pixel back.
  if (turn_ == ScreenTurn::Clockwise) walk = {{height, width}, width - 1, row, -1};
  // Here the picture begins at the first pixel of the last row; across goes back a row, down goes
  // on by one pixel.
  if (turn_ == ScreenTurn::CounterClockwise) walk = {{height, width}, (height - 1) * row, -row, 1};

  upright_.resize(static_cast<size_t>(width) * height);
  uint16_t* target = upright_.data();
  for (int y = 0; y < walk.size.height; ++y, target += walk.size.width) {
    const uint16_t* source = &shownBits_[profile_.rowMarginLeft + walk.start + y * walk.down];
    if (walk.across == 1) {
      std::copy_n(source, walk.size.width, target);
    } else {
      for (int x = 0; x < walk.size.width; ++x) target[x] = source[x * walk.across];
    }
  }
  return walk.size;
}
