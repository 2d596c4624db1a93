/*
 * Turns the buttons that EventManager reports into records laid out as the game asked. Opening
 * yields the one handle; setting a format and activating may then follow in either order, and
 * polling needs a library that is both open and active. CodeOf links the two sides, from the
 * handheld's buttons to the library's codes.
 */
#include "platform/input/tapwave_input.h"

#include <algorithm>

#include "platform/input/event_manager.h"

namespace {

// Not zero, so IsUsable refuses a value-initialised handle.
constexpr TapwaveInputHandle kHandle{1};

std::optional<TapwaveInputCode> CodeOf(Button button) {
  using Code = TapwaveInputCode;
  switch (button) {
    case Button::Up: return Code::NavUp;
    case Button::Down: return Code::NavDown;
    case Button::Left: return Code::NavLeft;
    case Button::Right: return Code::NavRight;
    case Button::Select: return Code::NavPress;
    case Button::App1: return Code::ActionBlue;
    case Button::App2: return Code::ActionYellow;
    case Button::App3: return Code::ActionGreen;
    case Button::App4: return Code::ActionRed;
    case Button::LeftTrigger: return Code::LeftTrigger;
    case Button::RightTrigger: return Code::RightTrigger;
    case Button::Function: return Code::Function;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<TapwaveInputHandle> TapwaveInput::TapwaveInputOpen(std::string_view name,
                                                                 std::string_view mode) {
  if (!profile_.isTapwave || name != "twinput" || mode != "r") return std::nullopt;
  // No count is kept: a second opening returns the same handle, and one close ends both.
  open_ = true;
  return kHandle;
}

SysError TapwaveInput::TapwaveInputSetFormat(TapwaveInputHandle handle,
                                             std::span<const TapwaveInputCode> format) {
  if (!IsUsable(handle)) return SysError::InvalidParameter;
  format_.assign(format.begin(), format.end());
  return SysError::None;
}

SysError TapwaveInput::TapwaveInputActivate(TapwaveInputHandle handle) {
  if (!IsUsable(handle)) return SysError::InvalidParameter;
  active_ = true;
  return SysError::None;
}

SysError TapwaveInput::TapwaveInputPoll(TapwaveInputHandle handle, std::span<uint32_t> record) {
  // Until a format is set, format_ is empty and just an empty record matches.
  if (!IsUsable(handle) || !active_ || record.size() != format_.size()) {
    return SysError::InvalidParameter;
  }
  const std::vector<Button> down = events_.PollButtons();
  // With the format {NavUp, ActionRed} and just App4 down, the record becomes {0, 1}. A button
  // without a code gives nullopt, which equals no code.
  std::ranges::transform(format_, record.begin(), [&](TapwaveInputCode code) {
    return std::ranges::any_of(down, [&](Button button) { return CodeOf(button) == code; });
  });
  return SysError::None;
}

SysError TapwaveInput::TapwaveInputClose(TapwaveInputHandle handle) {
  if (!IsUsable(handle)) return SysError::InvalidParameter;
  open_ = false;
  // After a new opening the game must activate again, while format_ is kept.
  active_ = false;
  return SysError::None;
}

bool TapwaveInput::IsUsable(TapwaveInputHandle handle) const { return open_ && handle == kHandle; }
