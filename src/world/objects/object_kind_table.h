#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "data/script/trigger.h"
#include "world/objects/object_kind.h"

class SMapObjectType;

// Which of a type's picture slots are the frames of an animation.
enum class FrameRule : uint8_t {
  None,
  AllSlots,
  AllButFirst,  // The first is the picture of the object at rest.
  DecorRuns,
  WindowRuns,
};

// The frames in a row of slots, up to the first empty one.
struct FrameRun {
  int firstSlot;
  int most;
};
inline constexpr std::array<FrameRun, 2> kDecorRuns{{{1, 7}, {9, 7}}};
inline constexpr std::array<FrameRun, 2> kWindowRuns{{{2, 3}, {5, 3}}};

enum class AnimationRule : uint8_t { Never, Always, WithFrames, WithLinkedType };

// What all types of one kind have in common.
struct ObjectKindRow {
  ObjectKind kind;
  std::unique_ptr<SMapObjectType> (*create)();
  uint16_t placement;  // For worlds that are too old to store it.
  TriggerMask triggerMask;
  FrameRule frames = FrameRule::None;
  AnimationRule animation = AnimationRule::Never;
};

// Null for a number that is no kind.
const ObjectKindRow* FindObjectKind(ObjectKind kind);
