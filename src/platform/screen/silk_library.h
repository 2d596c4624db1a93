#pragma once

#include <cstdint>
#include <optional>

#include "platform/device_profile.h"
#include "platform/system/system_manager.h"

inline constexpr uint32_t kSilkVersion1 = 0x10000;
inline constexpr uint32_t kSilkVersion2 = 0x20000;

// How much of the silk screen is shown.
enum class SilkSize : uint16_t { Full = 0, Hidden = 2 };
// The directions in which the display window may grow.
enum class SilkResizing : uint16_t { Off = 0, Vertical = 1, BothWays = 3 };
// The states of the virtual silk. Bit 0 of Direction is set on an upright screen.
enum class VskState : uint16_t { Size = 0, Resizing = 1, Direction = 5 };
inline constexpr uint16_t kVskUpright = 1;

// Sony's library for the on-screen writing area, the "silk screen". Version 1 has the SilkLib
// calls; later ones have the virtual silk's states, which last until the library is closed.
class SilkLibrary {
 public:
  explicit SilkLibrary(const DeviceProfile& profile) : profile_(profile) {}

  SysError SilkLibOpen(LibraryRef library);
  SysError SilkLibClose(LibraryRef library);
  SysError SilkLibEnableResize(LibraryRef library);
  SysError SilkLibResizeDispWin(LibraryRef library, SilkSize size);
  SysError VskSetState(LibraryRef library, VskState state, uint16_t value);
  std::optional<uint16_t> VskGetState(LibraryRef library, VskState state) const;

  bool IsOpen() const { return openCount_ > 0; }
  bool IsSilkHidden() const { return size_ == SilkSize::Hidden; }

 private:
  bool IsUsable(LibraryRef library) const;

  const DeviceProfile& profile_;
  int openCount_ = 0;
  SilkResizing resizing_ = SilkResizing::Off;
  SilkSize size_ = SilkSize::Full;
};
