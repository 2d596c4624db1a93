/*
 * Keeps the attributes' trained values and one shared pool of points in step. SpendPoint and
 * RefundPoint undo each other, each moving one raise of an attribute and one point, while
 * GrantLevel adds to the pool and calls on every attribute to allow more raises. Change works
 * beside them and touches no points.
 */
#include "data/player/attribute_set.h"

#include <algorithm>

#include "data/player/player_format.h"

namespace {

constexpr uint16_t kStartingValue = 15;
constexpr int kLargestChange = 10;
constexpr int kPointsPerLevel = 5;

}  // namespace

AttributeSet::AttributeSet() { values_.fill({.base = kStartingValue}); }

int AttributeSet::Change(Attribute attribute, int delta) {
  int change = std::clamp(delta, -kLargestChange, kLargestChange);
  // The floor depends on the base: at 4, a delta of -10 becomes -3, which leaves 1.
  if (change < 0) change = std::max(change, 1 - GetBase(attribute));
  values_[Index(attribute)].Change(change);
  return change;
}

void AttributeSet::SpendPoint(Attribute attribute) {
  values_[Index(attribute)].SpendRaise();
  // The subtraction is done in int, so at 0 points SaturateTo is handed -1 and not a wrapped
  // 65535.
  points_ = SaturateTo<uint16_t>(points_ - 1);
}

void AttributeSet::RefundPoint(Attribute attribute) {
  values_[Index(attribute)].TakeBackRaise();
  points_ = SaturateTo<uint16_t>(points_ + 1);
}

void AttributeSet::GrantLevel() {
  points_ = SaturateTo<uint16_t>(points_ + kPointsPerLevel);
  for (const Attribute attribute : kAllAttributes) values_[Index(attribute)].AllowRaisesForLevel();
}

void AttributeSet::Serialize(SStream& stream, int version) {
  stream.Tag(PlayerTag::Attributes);
  for (const Attribute attribute : kAllAttributes) {
    SerializeTrainedValue(stream, values_[Index(attribute)].base, version);
  }
  SerializeTrainedValue(stream, points_, version);
  // The raises are stored with the unused entry in front, unlike the base values.
  for (TrainedValue& value : values_) SerializeTrainedValue(stream, value.raises, version);
}
