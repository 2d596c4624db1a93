/*
 * Holds three independent settings: orientation, writing area and status bar. WindowManager reads
 * the first two whenever it works out the display extent, so a change here needs no call to it.
 */
#pragma once

#include <cstdint>

#include "platform/device_profile.h"

enum class SystemOrientation : uint16_t { Portrait = 1, Landscape = 2 };
enum class InputAreaState : uint16_t { Open = 0, Closed = 1 };
enum class StatusBarAttribute : uint16_t { Visible = 0 };

// The system's own orientation, its collapsible writing area and its status bar.
class PenInputManager {
 public:
  explicit PenInputManager(const DeviceProfile& profile);

  SystemOrientation SysGetOrientation() const { return orientation_; }
  // A screen mode already set stays as it is; the new orientation counts for the next mode and for
  // the display extent.
  void SysSetOrientation(SystemOrientation orientation) { orientation_ = orientation; }

  InputAreaState PINGetInputAreaState() const { return inputArea_; }
  void PINSetInputAreaState(InputAreaState state) { inputArea_ = state; }

  uint32_t StatGetAttribute(StatusBarAttribute attribute) const;
  void StatHide() { statusBarVisible_ = false; }
  void StatShow() { statusBarVisible_ = true; }

 private:
  SystemOrientation orientation_;
  InputAreaState inputArea_ = InputAreaState::Open;
  bool statusBarVisible_ = true;
};
