#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/device_profile.h"

class Host;
class PenInputManager;
class SilkLibrary;

// A standard coordinate is two pixels.
enum class CoordinateSystem : uint16_t { Native = 0, Standard = 72 };
inline constexpr int kPixelsPerStandardUnit = 2;

// The quarter turn with which a picture was put on the screen. The player holds the handheld turned
// the other way, so the host shows the picture upright again.
enum class ScreenTurn { None, Clockwise, CounterClockwise };

struct ScreenMode {
  ScreenExtent size;
  int depth = 0;

  bool operator==(const ScreenMode&) const = default;
};

enum class ScreenModeOperation { SetToDefaults = 2, Set = 3 };

struct SizeConstraint {
  int minimum = 0;
  int preferred = 0;
  int maximum = 0;
};

struct SystemBitmap {
  int rowPixels = 0;  // From one row to the next, margins included.
  std::vector<uint16_t> bits;
};

struct SystemWindow {
  SizeConstraint height;
  SizeConstraint width;
  SystemBitmap bitmap;  // Only the display window has pixels of its own.
};

// The screen: its mode, its memory, and showing that memory on the host.
class WindowManager {
 public:
  WindowManager(const DeviceProfile& profile, Host& host, const PenInputManager& penInput,
                const SilkLibrary& silk);

  // Returns the system that was active before.
  CoordinateSystem WinSetCoordinateSystem(CoordinateSystem system);
  // What the writing area leaves of the screen, in the active coordinates.
  ScreenExtent WinGetDisplayExtent() const;
  // Refuses a mode larger than the screen. Bits obtained earlier are invalid afterwards.
  SysError WinScreenMode(ScreenModeOperation operation, ScreenMode mode = {});
  void WinSetConstraintsSize(SystemWindow& window, SizeConstraint height, SizeConstraint width);

  SystemWindow& WinGetDisplayWindow() { return display_; }
  SystemBitmap& WinGetBitmap(SystemWindow& window) const { return window.bitmap; }
  std::span<uint16_t> BmpGetBits(SystemBitmap& bitmap) const { return bitmap.bits; }

  // Call after writing to the screen's bits: the host cannot watch them as a display panel does.
  // A picture that has not changed is not shown again.
  void ShowScreen(ScreenTurn turn = ScreenTurn::None);

  const ScreenMode& Mode() const { return mode_; }
  ScreenTurn Turn() const { return turn_; }
  // The pixel of the screen that lies under a point of the upright picture.
  ScreenPoint ToScreen(ScreenPoint upright) const;

 private:
  ScreenExtent FullExtent() const;
  void SetMode(ScreenMode mode);
  ScreenExtent TurnUpright();

  const DeviceProfile& profile_;
  Host& host_;
  const PenInputManager& penInput_;
  const SilkLibrary& silk_;
  CoordinateSystem coordinates_ = CoordinateSystem::Standard;
  ScreenMode mode_;
  SystemWindow display_;
  ScreenTurn turn_ = ScreenTurn::None;
  std::vector<uint16_t> shownBits_;
  std::vector<uint16_t> upright_;
};
