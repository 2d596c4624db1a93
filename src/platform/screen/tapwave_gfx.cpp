/*
 * Copies a game's bitmap into the display window's memory and has WindowManager show it. Opening
 * yields the one handle, the handle yields the one surface, and presenting takes that surface
 * while the library is open.
 */
#include "platform/screen/tapwave_gfx.h"

#include <algorithm>
#include <cstddef>

#include "platform/screen/window_manager.h"

namespace {

constexpr TapwaveGfxHandle kHandle{1};
constexpr TapwaveSurface kDisplaySurface{1};

bool Fits(const TapwaveBitmap& bitmap, size_t rowPixels, ScreenPoint at, ScreenExtent screen) {
  if (at.x < 0 || at.y < 0 || bitmap.width <= 0 || bitmap.height <= 0) return false;
  if (at.x + bitmap.width > screen.width || at.y + bitmap.height > screen.height) return false;
  // The last row needs no padding: 100 x 50 pixels in rows of 128 need 49 * 128 + 100 = 6,372.
  // rowBytes is tested first because a negative one turns into a huge rowPixels.
  return bitmap.rowBytes > 0 &&
         (bitmap.height - 1) * rowPixels + bitmap.width <= bitmap.pixels.size();
}

}  // namespace

std::optional<TapwaveGfxHandle> TapwaveGfx::TapwaveGfxOpen() {
  if (!profile_.isTapwave) return std::nullopt;
  open_ = true;
  return kHandle;
}

std::optional<TapwaveSurface> TapwaveGfx::TapwaveGfxGetDisplaySurface(
    TapwaveGfxHandle handle) const {
  if (!open_ || handle != kHandle) return std::nullopt;
  return kDisplaySurface;
}

SysError TapwaveGfx::TapwaveGfxPresent(TapwaveSurface surface, ScreenPoint at,
                                       const TapwaveBitmap& bitmap) {
  const size_t rowPixels = bitmap.rowBytes / sizeof(uint16_t);
  // The limit is the current mode, not the device's full screen. All checks come before the first
  // copied pixel, so a refused bitmap leaves the screen as it was.
  if (!open_ || surface != kDisplaySurface || !Fits(bitmap, rowPixels, at, window_.Mode().size)) {
    return SysError::InvalidParameter;
  }
  SystemBitmap& screen = window_.WinGetBitmap(window_.WinGetDisplayWindow());
  // Bitmap and screen may have rows of different length in memory, so each row is copied on its
  // own.
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(&bitmap.pixels[y * rowPixels], bitmap.width,
                &screen.bits[(at.y + y) * screen.rowPixels + at.x]);
  }
  window_.ShowScreen();
  return SysError::None;
}

SysError TapwaveGfx::TapwaveGfxClose(TapwaveGfxHandle handle) {
  if (!open_ || handle != kHandle) return SysError::InvalidParameter;
  open_ = false;
  return SysError::None;
}
