#pragma once

#include <cstdint>

// What a device key means to the game; the preferences bind one to each key. In dialogs Forward
// and Back move the selection, and Use confirms.
enum class Key : std::uint16_t {
  None = 0,
  Forward = 1000,
  Back = 1002,
  TurnLeft = 1004,
  TurnRight = 1006,
  Hit = 3000,
  Spell = 3001,
  StrafeLeft = 3004,
  StrafeRight = 3005,
  Use = 3006,
  Cancel = 3007,
};
