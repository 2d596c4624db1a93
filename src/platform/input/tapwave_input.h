/*
 * Declares the state behind polling the game controls: whether the library is open and active, and
 * the codes that set the layout of a record. Each call that takes a handle needs open_, and
 * polling needs active_ as well.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/device_profile.h"

class EventManager;

enum class TapwaveInputHandle : uint32_t {};

// A format is a list of these, in whatever order the game wants its fields.
enum class TapwaveInputCode : uint32_t {
  Function = 0x111,
  ActionBlue = 0x112,
  ActionYellow = 0x113,
  ActionGreen = 0x114,
  ActionRed = 0x115,
  LeftTrigger = 0x11A,
  RightTrigger = 0x11B,
  NavUp = 0x11C,
  NavDown = 0x11D,
  NavLeft = 0x11E,
  NavRight = 0x11F,
  NavPress = 0x120,
};

// The game controls of Tapwave devices.
class TapwaveInput {
 public:
  TapwaveInput(const DeviceProfile& profile, EventManager& events)
      : profile_(profile), events_(events) {}

  // Nothing on other devices.
  std::optional<TapwaveInputHandle> TapwaveInputOpen(std::string_view name, std::string_view mode);
  // Field n of a polled record reports the input at position n of the format.
  SysError TapwaveInputSetFormat(TapwaveInputHandle handle,
                                 std::span<const TapwaveInputCode> format);
  SysError TapwaveInputActivate(TapwaveInputHandle handle);
  // The record needs exactly as many fields as the format has codes. A field becomes 1 if a button
  // with its code is down, otherwise 0.
  [[nodiscard]] SysError TapwaveInputPoll(TapwaveInputHandle handle, std::span<uint32_t> record);
  SysError TapwaveInputClose(TapwaveInputHandle handle);

  bool IsOpen() const { return open_; }

 private:
  bool IsUsable(TapwaveInputHandle handle) const;

  // Both references must outlive this object.
  const DeviceProfile& profile_;
  EventManager& events_;
  bool open_ = false;
  bool active_ = false;
  std::vector<TapwaveInputCode> format_;
};
