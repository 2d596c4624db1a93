#pragma once

#include <cstdint>

class SStream;

// Whether a gain may take hit points or mana past their maximum.
enum class Overflow { Forbid, Allow };

// The current hit points or mana. The maximum follows from attributes and magic, so it is handed
// in; the value may stand above it, as after a night at an inn.
class VitalPool {
 public:
  explicit VitalPool(uint16_t value) : value_(value) {}

  int Get() const { return value_; }
  // 0..100.
  int GetPercent(int maximum) const;

  void Set(int value);
  // Answers the change that took place.
  int Change(int delta, int maximum, Overflow overflow);
  // Never lowers the value.
  void Restore(int maximum);

  void Serialize(SStream& stream, int version);

 private:
  uint16_t value_;
};
