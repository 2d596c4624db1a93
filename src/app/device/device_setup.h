#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/device/sony_screen.h"
#include "core/device/device_info.h"
#include "core/layouts/screen_type.h"
#include "platform/handheld.h"

// Finds out what the handheld is and turns it into a full-screen, 16-bit game display. The
// destructor puts back exactly what was changed.
class DeviceSetup {
 public:
  explicit DeviceSetup(Handheld& handheld);
  DeviceSetup(const DeviceSetup&) = delete;
  DeviceSetup& operator=(const DeviceSetup&) = delete;
  ~DeviceSetup();

  const DeviceInfo& Info() const { return info_; }
  // Open on Tapwave devices only.
  std::optional<TapwaveInputHandle> TapwaveControls() const { return tapwaveInput_; }

 private:
  struct SystemAreas {
    InputAreaState inputArea;
    bool statusBarVisible;
  };

  void Identify();
  ScreenExtent ClaimScreenArea();
  void HideSystemAreas();
  void OpenForm(ScreenExtent extent);
  void SetUpScreen(ScreenExtent extent);
  void OpenTapwaveInput();
  void RestoreScreen();

  Handheld& handheld_;
  DeviceInfo info_;
  bool hasPenInputManager_ = false;
  bool isSony_ = false;
  std::vector<uint16_t> backBuffer_;
  std::optional<SonyScreen> sonyScreen_;
  std::optional<TapwaveInputHandle> tapwaveInput_;

  // Each is set just before the thing that it stands for is first changed.
  std::optional<SystemOrientation> savedOrientation_;
  std::optional<SystemAreas> savedAreas_;
  uint32_t savedKeyMask_ = kKeyBitsAll;
};

// The orientation decides only on a screen that is taller than it is wide.
ScreenType ChooseScreenType(const DeviceInfo& device, Orientation orientation);
