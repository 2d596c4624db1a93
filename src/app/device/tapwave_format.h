#pragma once

#include <array>

#include "platform/input/tapwave_input.h"

// The record that the game polls from a Tapwave's controls: one field for each of these.
inline constexpr std::array kTapwaveInputTemplate{
    TapwaveInputCode::ActionBlue, TapwaveInputCode::ActionYellow, TapwaveInputCode::ActionGreen,
    TapwaveInputCode::ActionRed,  TapwaveInputCode::LeftTrigger,  TapwaveInputCode::RightTrigger,
    TapwaveInputCode::NavUp,      TapwaveInputCode::NavDown,      TapwaveInputCode::NavLeft,
    TapwaveInputCode::NavRight,   TapwaveInputCode::NavPress,     TapwaveInputCode::Function,
};
