#pragma once

#include <cstdint>
#include <string>

#include "core/names/name.h"

class SStream;

// As a column or a row: on no square.
inline constexpr uint8_t kOffTheMap = 0xFF;

// The bits of SResourceEx::flags.
enum class InstanceFlag : uint8_t {
  Visible = 0x01,
  Off = 0x02,        // Also shut, picked, torn or dead.
  MapObject = 0x04,  // Script commands go to its map-object type...
  Monster = 0x08,    // ...or to the monster that is linked to it.
  Player = 0x10,
  Opening = 0x20,
  Closing = 0x40,
  DayMark = 0x80,  // A door glows from a spell, a shop is stocked. Cleared by each new day.
};

// A named thing on a map, with all about it that play can change: a door, a lever, a chest, a place
// to arrive at, or the handle by which scripts know a monster.
struct SResourceEx {
  // Lock and trap strengths are stored in tens, in four bits each.
  static constexpr int kStrengthStep = 10;

  SName name;
  // Its class's own: a door's key, the person behind a door, a passage's "target#question".
  std::string text;
  std::string scriptName;  // Runs in place of its class's reactions.
  uint16_t lockTrap = 0;   // Beside lock and trap, the bits are its class's own.
  uint8_t id = 0;
  uint8_t containerId = 0;
  uint8_t flags = static_cast<uint8_t>(InstanceFlag::Visible);
  uint8_t x = kOffTheMap;
  uint8_t y = kOffTheMap;
  int8_t state = 0;  // Free for scripts. Only saved games store it.

  bool Has(InstanceFlag flag) const { return (flags & static_cast<uint8_t>(flag)) != 0; }
  void Set(InstanceFlag flag, bool on = true);
  void Clear(InstanceFlag flag) { Set(flag, false); }

  // 0..150 in steps of ten, 0 for none. Setting rounds toward zero, and wraps outside that range.
  int GetLock() const;
  void SetLock(int strength);
  int GetTrap() const;
  void SetTrap(int strength);

  // A floor trap uses the same word differently: the damage it deals, and how far its spikes have
  // come (0 at rest; the player is held fast otherwise). The phase is a signed field, -8 to 7: a
  // stored negative phase counts up to rest.
  int GetSpikeDamage() const;
  void SetSpikeDamage(int damage);
  int GetSpikePhase() const;
  void SetSpikePhase(int phase);

  // The world's form.
  void Serialize(SStream& stream, int version);
  // The saved game's form, from behind the id, which the map reads to find the instance.
  void SerializeSaved(SStream& stream);
};

// An object without an instance is visible and on.
inline bool IsShown(const SResourceEx* instance) {
  return instance == nullptr || instance->Has(InstanceFlag::Visible);
}
inline bool IsOff(const SResourceEx* instance) {
  return instance != nullptr && instance->Has(InstanceFlag::Off);
}
