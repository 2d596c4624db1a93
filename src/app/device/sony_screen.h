#pragma once

#include <cstdint>

#include "platform/system/system_manager.h"

struct Handheld;

// Finds a shared library, loading it if need be.
[[nodiscard]] SysError FindOrLoadLibrary(SystemManager& system, std::string_view name, FourCc type,
                                         FourCc creator, LibraryRef& library);

// Keeps the silk screen of a Sony device out of the way for as long as it lives.
class SonyScreen {
 public:
  explicit SonyScreen(Handheld& handheld);
  SonyScreen(const SonyScreen&) = delete;
  SonyScreen& operator=(const SonyScreen&) = delete;
  ~SonyScreen();

  // What that leaves for the game, in pixels.
  ScreenExtent Extent() const { return extent_; }

 private:
  bool OpenSonySilkLibrary();
  ScreenExtent HideSilk();

  Handheld& handheld_;
  LibraryRef library_ = LibraryRef::None;
  uint32_t version_ = 0;
  ScreenExtent extent_;
};
