#pragma once

#include <cstdint>

// The event that starts a script or a built-in reaction. Each is one bit, so that map-object
// types and monster types can keep a mask of the events they answer.
enum class Trigger : uint16_t {
  None = 0,
  StepOn = 0x001,
  StepOff = 0x002,
  ItemChange = 0x004,
  Hit = 0x008,
  Spell = 0x010,
  Use = 0x020,
  Die = 0x040,
  Equip = 0x080,
  Remove = 0x100,
  Arrive = 0x200,
};

// A set of triggers.
using TriggerMask = uint16_t;

template <typename... Triggers>
constexpr TriggerMask MaskOfTriggers(Triggers... triggers) {
  return static_cast<TriggerMask>((0 | ... | static_cast<TriggerMask>(triggers)));
}

constexpr bool HasTrigger(TriggerMask mask, Trigger trigger) {
  return (mask & static_cast<TriggerMask>(trigger)) != 0;
}
