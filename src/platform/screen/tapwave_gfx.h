#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/device_profile.h"

class WindowManager;

enum class TapwaveGfxHandle : uint32_t {};
enum class TapwaveSurface : uint32_t {};
enum class TapwavePixelFormat { Rgb565 = 1 };

struct TapwaveBitmap {
  int width = 0;
  int height = 0;
  int rowBytes = 0;
  TapwavePixelFormat format = TapwavePixelFormat::Rgb565;
  std::span<const uint16_t> pixels;
};

// The graphics library of Tapwave devices.
class TapwaveGfx {
 public:
  TapwaveGfx(const DeviceProfile& profile, WindowManager& window)
      : profile_(profile), window_(window) {}

  // Nothing on other devices.
  std::optional<TapwaveGfxHandle> TapwaveGfxOpen();
  std::optional<TapwaveSurface> TapwaveGfxGetDisplaySurface(TapwaveGfxHandle handle) const;
  // Copies the bitmap to the screen and shows it. Refuses one that does not fit.
  SysError TapwaveGfxPresent(TapwaveSurface surface, ScreenPoint at, const TapwaveBitmap& bitmap);
  SysError TapwaveGfxClose(TapwaveGfxHandle handle);

  bool IsOpen() const { return open_; }

 private:
  const DeviceProfile& profile_;
  WindowManager& window_;
  bool open_ = false;
};
