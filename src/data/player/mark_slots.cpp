/*
 * Keeps the list of marked positions: GrowFor makes free slots, Set fills one, and Serialize
 * handles them all, the free ones too.
 */
#include "data/player/mark_slots.h"

#include <algorithm>
#include <utility>

#include "data/player/player_format.h"

namespace {

constexpr int kIntelligencePerSlot = 5;
constexpr int kFacings = 4;

}  // namespace

void SMarkedPosition::Serialize(SStream& stream) {
  stream.String(worldName);
  stream.String(worldTitle);
  stream.String(mapName);
  stream.String(mapTitle);
  stream.Value8(x);
  stream.Value8(y);
  stream.Value8(facing);
  stream.Require(facing < kFacings);
}

bool MarkSlots::HasMarkedPosition() const {
  // With no slots at all, all_of is true and the answer is false.
  return !std::ranges::all_of(slots_, &SMarkedPosition::IsEmpty);
}

void MarkSlots::GrowFor(int intelligence) {
  // Intelligence 23 gives 23 / 5 = 4 slots; below 5 there is still one.
  const auto wanted = static_cast<size_t>(std::max(intelligence / kIntelligencePerSlot, 1));
  if (slots_.size() < wanted) slots_.resize(wanted);
}

void MarkSlots::Set(size_t index, SMarkedPosition position) {
  if (index < slots_.size()) slots_[index] = std::move(position);
}

void MarkSlots::Serialize(SStream& stream) {
  stream.Tag(PlayerTag::Marks);
  stream.List16(slots_, [&](SMarkedPosition& slot) { slot.Serialize(stream); });
}
