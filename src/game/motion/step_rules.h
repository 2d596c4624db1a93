#pragma once

#include "core/geometry/geometry.h"

class SPlayer;
class SquareWindow;
struct PlayerPosition;
struct SMapSquare;

enum class StepWay {
  None,  // The player is held fast, or the world ends there: not even a bump.
  Free,
  Blocked,
  Overloaded,
};

// Whether the player uses what stands on the square, such as a stair or a hole.
enum class StepUse { None, Instead, AndStep };

struct StepVerdict {
  StepWay way = StepWay::None;
  StepUse use = StepUse::None;
};

// What comes of a step in that direction. `cameFrom` is the square last left.
StepVerdict JudgeStep(const SPlayer& player, const PlayerPosition& position,
                      const SquareWindow& window, int direction, Point cameFrom);

// A door or a web, which looks different from inside.
bool IsDoorway(const SMapSquare* square);
