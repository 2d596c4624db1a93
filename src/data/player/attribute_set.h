#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/player/trained_value.h"
#include "data/tables/character_ids.h"

class SStream;

// The base values of the five attributes and the points waiting to be spent on them. Every
// attribute handed in must be valid.
class AttributeSet {
 public:
  // All at the value of a new character, with nothing to spend.
  AttributeSet();

  int GetBase(Attribute attribute) const { return values_[Index(attribute)].base; }
  int GetRaises(Attribute attribute) const { return values_[Index(attribute)].raises; }
  int GetPoints() const { return points_; }

  // At most 10 at a time, and not below 1. Answers the change that took place.
  int Change(Attribute attribute, int delta);
  void SpendPoint(Attribute attribute);
  void RefundPoint(Attribute attribute);
  void GrantLevel();

  void Serialize(SStream& stream, int version);

 private:
  static size_t Index(Attribute attribute) { return static_cast<size_t>(attribute); }

  std::array<TrainedValue, kAttributeCount + 1> values_;
  uint16_t points_ = 0;
};
