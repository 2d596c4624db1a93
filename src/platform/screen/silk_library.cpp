/*
 * Counts the openings of the library and keeps the state of the silk, from which WindowManager
 * learns whether the writing area is hidden. The two SilkLib resizing calls go through
 * VskSetState, so the same checks serve both styles of call. Resizing must be enabled before the
 * size can be changed.
 */
#include "platform/screen/silk_library.h"

SysError SilkLibrary::SilkLibOpen(LibraryRef library) {
  if (!profile_.hasSilkLibrary || library != LibraryRef::SonySilk) return SysError::LibraryNotFound;
  ++openCount_;
  return SysError::None;
}

SysError SilkLibrary::SilkLibClose(LibraryRef library) {
  if (!IsUsable(library)) return SysError::InvalidParameter;
  --openCount_;
  // Openings nest: after two of them, the first close just lowers the count. A profile without a
  // silkVersion counts as version 1, whose states outlast the last close.
  if (openCount_ == 0 && profile_.silkVersion.value_or(kSilkVersion1) != kSilkVersion1) {
    resizing_ = SilkResizing::Off;
    size_ = SilkSize::Full;
  }
  return SysError::None;
}

SysError SilkLibrary::SilkLibEnableResize(LibraryRef library) {
  return VskSetState(library, VskState::Resizing, static_cast<uint16_t>(SilkResizing::Vertical));
}

SysError SilkLibrary::SilkLibResizeDispWin(LibraryRef library, SilkSize size) {
  return VskSetState(library, VskState::Size, static_cast<uint16_t>(size));
}

SysError SilkLibrary::VskSetState(LibraryRef library, VskState state, uint16_t value) {
  if (!IsUsable(library)) return SysError::InvalidParameter;
  if (state == VskState::Resizing) {
    resizing_ = static_cast<SilkResizing>(value);
  } else if (state == VskState::Size && resizing_ != SilkResizing::Off) {
    size_ = static_cast<SilkSize>(value);
  } else {
    // Reached for a size while resizing is off, and for Direction, which follows from the screen
    // and cannot be set.
    return SysError::InvalidParameter;
  }
  return SysError::None;
}

std::optional<uint16_t> SilkLibrary::VskGetState(LibraryRef library, VskState state) const {
  if (!IsUsable(library)) return std::nullopt;
  switch (state) {
    case VskState::Size: return static_cast<uint16_t>(size_);
    case VskState::Resizing: return static_cast<uint16_t>(resizing_);
    case VskState::Direction:
      return profile_.screen.height > profile_.screen.width ? kVskUpright : 0;
  }
  // Reached when a number cast to VskState is none of its enumerators.
  return std::nullopt;
}

bool SilkLibrary::IsUsable(LibraryRef library) const {
  return IsOpen() && library == LibraryRef::SonySilk;
}
