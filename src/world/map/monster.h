#pragma once

#include <cstdint>

#include "core/geometry/geometry.h"

class SStream;
class WorldIndex;
struct SMonsterType;

// The single bits of SMonster::flags.
enum class MonsterState : uint8_t {
  Summoned = 0x01,
  Provoked = 0x02,  // Hostile if its type is so by nature.
  Aggressive = 0x04,
  Hurt = 0x80,  // Shows its hurt picture.
};

enum class MonsterMode : uint8_t { Idle, WindUp, Strike, Walking };

// One monster or wandering person on a map.
struct SMonster {
  // How many animation ticks each mode lasts.
  static constexpr uint8_t kWindUpTicks = 8;
  static constexpr uint8_t kStrikeTicks = 5;
  static constexpr uint8_t kWalkTicks = 8;
  static constexpr uint8_t kHurtTicks = 10;

  const SMonsterType* type = nullptr;  // Never null on a map.
  int16_t hp = 0;
  uint8_t id = 0;
  uint8_t flags = 0;        // MonsterState bits, the facing and the mode.
  uint8_t objectId = 0;     // The instance by which scripts know it, 0 for none.
  uint8_t containerId = 0;  // What a person carries, 0 for none.
  uint8_t x = 0;            // On its map.
  uint8_t y = 0;

  // Not stored.
  uint16_t viewSlot = 0;
  uint8_t animCount = 0;  // The ticks left of its mode, or of being hurt.

  Point GetSquare() const { return {x, y}; }
  void SetSquare(Point at) {
    x = static_cast<uint8_t>(at.x);
    y = static_cast<uint8_t>(at.y);
  }

  bool Has(MonsterState state) const { return (flags & static_cast<uint8_t>(state)) != 0; }
  void Set(MonsterState state, bool on = true);
  // A person's: 0 north, 1 west, 2 south, 3 east.
  int GetFacing() const;
  void SetFacing(int facing);
  MonsterMode GetMode() const;
  // Also ends being hurt.
  void SetMode(MonsterMode mode, uint8_t ticks);
  // Drops whatever it was doing, and shows the hurt picture for a while.
  void Flinch();

  // All keep the hit points between 0 and the type's maximum.
  void SetHp(int value);
  void AddHp(int amount);
  void SetFullHp();
  int HpPercent() const;

  // A person can be angry too, but never attacks.
  bool IsAngry() const;
  bool IsAggressive() const;
  void SetAggressive();
  void SetPeaceful();
  // It is linked to an instance or has something to say, so the player cannot change its mood.
  bool HasPartToPlay() const;

  // The world's form. A type that the index lacks fails the stream.
  void Serialize(SStream& stream, int version, const WorldIndex& index);
  // The saved game's form, from behind the id and the type, which are the map's business. Without
  // a type it only reads past the record.
  void SerializeSaved(SStream& stream);
};
