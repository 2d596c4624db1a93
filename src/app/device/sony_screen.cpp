/*
 * Opens the silk library, shrinks the silk area by the calls that suit the library's version, and
 * keeps the resulting extent. If the library cannot be opened, `library_` stays None, the extent
 * is 320 by 320 and the destructor does nothing.
 */
#include "app/device/sony_screen.h"

#include "platform/handheld.h"

namespace {

constexpr ScreenExtent kAboveSilk{320, 320};
constexpr ScreenExtent kUpright{320, 480};
constexpr ScreenExtent kSideways{480, 320};

void HideVirtualSilk(SilkLibrary& silk, LibraryRef library, SilkResizing resizing) {
  silk.VskSetState(library, VskState::Resizing, static_cast<uint16_t>(resizing));
  silk.VskSetState(library, VskState::Size, static_cast<uint16_t>(SilkSize::Hidden));
}

void ResizeFirstSilk(SilkLibrary& silk, LibraryRef library, SilkSize size) {
  silk.SilkLibEnableResize(library);
  silk.SilkLibResizeDispWin(library, size);
}

}  // namespace

SysError FindOrLoadLibrary(SystemManager& system, std::string_view name, FourCc type,
                           FourCc creator, LibraryRef& library) {
  SysError error = system.SysLibFind(name, library);
  // Loading is tried only when the library was not found; another error goes straight to the
  // caller.
  if (error == SysError::LibraryNotFound) error = system.SysLibLoad(type, creator, library);
  if (error != SysError::None) {
    library = LibraryRef::None;
    return error;
  }
  // A call that reports success but leaves no usable reference still counts as not found.
  const bool isValid = library != LibraryRef::None && library != LibraryRef::Unset;
  return isValid ? SysError::None : SysError::LibraryNotFound;
}

SonyScreen::SonyScreen(Handheld& handheld) : handheld_(handheld) {
  extent_ = OpenSonySilkLibrary() ? HideSilk() : kAboveSilk;
}

SonyScreen::~SonyScreen() {
  if (library_ == LibraryRef::None) return;
  // Only version 1 is resized back here; other versions are just closed.
  if (version_ == kSilkVersion1) ResizeFirstSilk(handheld_.silk, library_, SilkSize::Full);
  handheld_.silk.SilkLibClose(library_);
}

bool SonyScreen::OpenSonySilkLibrary() {
  if (FindOrLoadLibrary(handheld_.system, kSilkLibraryName, kSilkLibraryType, kSilkLibraryCreator,
                        library_) != SysError::None ||
      handheld_.silk.SilkLibOpen(library_) != SysError::None) {
    library_ = LibraryRef::None;
    return false;
  }
  // A missing version feature is taken as version 1.
  version_ = handheld_.features.FtrGet(kSilkVersionFeature).value_or(kSilkVersion1);
  return true;
}

ScreenExtent SonyScreen::HideSilk() {
  SilkLibrary& silk = handheld_.silk;
  if (version_ == kSilkVersion1) {
    ResizeFirstSilk(silk, library_, SilkSize::Hidden);
    return kUpright;
  }
  if (version_ == kSilkVersion2) {
    HideVirtualSilk(silk, library_, SilkResizing::Vertical);
    return kUpright;
  }
  // This open is paired with the close below, apart from the one that the destructor closes.
  silk.SilkLibOpen(library_);
  HideVirtualSilk(silk, library_, SilkResizing::BothWays);
  silk.SilkLibClose(library_);
  // Read only after resizing both ways was requested. Without an answer the screen counts as
  // upright, 320 by 480.
  const uint16_t direction = silk.VskGetState(library_, VskState::Direction).value_or(kVskUpright);
  return direction & kVskUpright ? kUpright : kSideways;
}
