#pragma once

#include <cstdint>

#include "core/stream/stream.h"

// The tags and versions of the player's record in a saved game.

enum class PlayerTag : uint8_t {
  Record = 0x32,
  Basics = 0x59,
  Attributes = 0x5a,
  Skills = 0x5b,
  Spells = 0x5c,
  Quests = 0x5d,
  Equipment = 0x5e,
  Inventory = 0x5f,
  Abilities = 0x60,
  Diseases = 0x61,
  ReadBooks = 0x62,
  PotionEffects = 0x63,
  SpellEffects = 0x64,
  AilmentEffects = 0x65,
  Marks = 0x66,
};

inline constexpr int kPlayerVersionWithoutMaxima = 87;
inline constexpr int kPlayerVersionWithMarks = 90;
inline constexpr int kPlayerVersionWithPotionFlag = 115;
inline constexpr int kPlayerVersionWithWideValues = 116;
inline constexpr int kPlayerVersion = kPlayerVersionWithWideValues;

// Attributes, skills and their points, which older games hold in one byte.
inline void SerializeTrainedValue(SStream& stream, uint16_t& value, int version) {
  if (version >= kPlayerVersionWithWideValues) {
    stream.Value16(value);
  } else {
    stream.Value8(value);
  }
}
