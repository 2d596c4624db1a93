/*
 * Moves the player by small amounts per tick, with at most one turn and one step or bump under way
 * at a time. StepTo asks JudgeStep what is possible, uses what is ahead if need be, and then sets
 * step_. Advance carries turn_ and step_ on until they reach their goals exactly. A step changes
 * the player's square halfway, in CrossEdge, and its consequences run in FinishStep once the
 * player is in the middle again.
 */
#include "game/motion/motion.h"

#include <utility>

#include "core/stream/stream.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/motion/section_crossing.h"
#include "game/motion/step_end.h"
#include "game/motion/step_rules.h"
#include "game/motion/step_start.h"
#include "game/roles/hand_bob.h"
#include "game/roles/panel_compass.h"
#include "game/roles/screen_roles.h"
#include "game/roles/square_ahead.h"
#include "game/sound/footsteps.h"
#include "game/window/exploration.h"
#include "game/window/square_window.h"
#include "game/window/view_builder.h"
#include "game/window/window_area.h"
#include "world/map/map_header.h"

namespace {

// Per movement tick. Each divides its way evenly, for a move ends only exactly on its goal.
struct Pace {
  int turnDegrees;
  int stepUnits;
  int bumpTicks;
  int bumpPause;
};

// A quarter turn takes 90 / 15 = 6 ticks of movement, or 90 / 18 = 5 when fast. A bump takes 3
// out, 3 at rest and 3 back, or 2, 1 and 2.
constexpr Pace kNormalPace{15, 0x2000, 3, 3};
constexpr Pace kFastPace{18, 0x4000, 2, 1};
constexpr int kBumpUnits = 0x1000;
constexpr int kEchoTicks = 2;

constexpr Point kMiddleOfSquare{PlayerPosition::kCentre, PlayerPosition::kCentre};
constexpr Rect kMiddleSection{SquareWindow::kBorder, SquareWindow::kBorder, kSectionSize,
                              kSectionSize};

const Pace& PaceOf(bool fast) { return fast ? kFastPace : kNormalPace; }

// The remainder of a negative number is negative in C++, so the period is added once more: -1 with
// period 4 gives 3.
int Wrapped(int value, int period) { return (value % period + period) % period; }

}  // namespace

Point Motion::GetPlayerSquare() const { return position_.square; }

int Motion::GetPlayerAngle() const { return position_.angle; }

int Motion::DistanceVolume(Point at) const { return position_.DistanceVolume(at); }

void Motion::Reset() {
  position_ = {};
  turn_.reset();
  step_.reset();
  previous_ = {};
  lastStepDir_ = 0;
  footstepDelay_ = 0;
}

void Motion::Serialize(SStream& stream) {
  PlayerPosition& position = position_;
  stream.Value32s(position.angle);
  stream.Value32s(position.square.x);
  stream.Value32s(position.square.y);
  stream.Value32s(previous_.x);
  stream.Value32s(previous_.y);
  stream.Value32s(lastStepDir_);
  if (stream.IsWriting()) return;

  if (!stream.Require(IsInWindow(position.square))) position.square = {};
  // Rounds down to a quarter turn, so 100 becomes 90 and -10, as 350, becomes 270. TurnTo and
  // AdvanceTurn rely on such angles to meet their goal.
  position.angle = Wrapped(position.angle, kFullTurn) / kQuarterTurn * kQuarterTurn;
  lastStepDir_ = Wrapped(lastStepDir_, kDirectionCount);
}

void Motion::Turn(TurnSide side) {
  const int quarters = side == TurnSide::Left ? 1 : -1;
  TurnTo(position_.Facing() + quarters);
}

// Only a quarter turn to the left goes left.
void Motion::TurnTo(int facing) {
  const int target = Wrapped(facing, kDirectionCount) * kQuarterTurn;
  // From east, 270 + 90 wraps to 0, so north is a left turn. A half turn fails the test and goes
  // right.
  const bool left = (position_.angle + kQuarterTurn) % kFullTurn == target;
  const int degrees = PaceOf(fastMoves_).turnDegrees;
  turn_ = Turning{target, left ? degrees : -degrees};
}

void Motion::Walk(int direction) {
  const Point from = position_.square;
  StepTo(direction);
  if (!step_ || step_->isBump || !IsDoorway(window_.GetSquare(from))) return;
  // The doorway is built as if the player had left it already.
  position_.square = from + StepOf(direction);
  builder_.BuildSquareDraw(from);
  position_.square = from;
}

// The step back is itself remembered as the last one, so a second call leads forward again.
void Motion::StepBack() { StepTo(OppositeDirection(lastStepDir_)); }

void Motion::StepTo(int direction) {
  if (step_) return;
  const StepVerdict verdict = JudgeStep(context_.player, position_, window_, direction, previous_);
  if (verdict.way == StepWay::None) return;
  // An overloaded player still uses what is ahead and, unless that replaces the step, ends in a
  // bump.
  if (verdict.way == StepWay::Overloaded) {
    context_.messages.QueueMessage("You carry way too much - you can't move.");
  }
  if (verdict.use != StepUse::None) ahead_.UseAhead(direction, 0);
  if (verdict.use == StepUse::Instead) return;

  lastStepDir_ = direction;
  if (verdict.way == StepWay::Free) {
    StartStep(direction);
  } else {
    StartBump(direction);
  }
}

void Motion::StartStep(int direction) {
  const Point target = position_.square + StepOf(direction);
  stepStart_.ClearWay(target);
  step_ = Stepping{.direction = direction, .unitsPerTick = PaceOf(fastMoves_).stepUnits};
  previous_ = position_.square;
  stepStart_.BeginStep(target);
}

void Motion::StartBump(int direction) {
  const Pace& pace = PaceOf(fastMoves_);
  step_ = Stepping{direction, kBumpUnits, true, pace.bumpTicks, pace.bumpPause};
  stepStart_.BeginBump();
}

void Motion::Halt() {
  // A step is cut off without FinishStep, and the player stays on whichever square the step had
  // reached.
  if (turn_) position_.angle = turn_->targetAngle;
  position_.within = kMiddleOfSquare;
  turn_.reset();
  step_.reset();
}

void Motion::TickFootstepEcho() {
  if (footstepDelay_ != 0 && --footstepDelay_ == 0)
    PlayFootstep({context_.player, context_.sounds, position_, window_}, Footfall::Echo);
}

bool Motion::Advance() {
  const bool turnEnded = turn_ && AdvanceTurn();
  const bool stepEnded = step_ && (step_->isBump ? AdvanceBump() : AdvanceStep());
  // Comes after the step has moved on, so what is marked fits the square the player is on now.
  if (turnEnded) MarkExplored(window_, position_);
  return turnEnded || stepEnded;
}

bool Motion::AdvanceTurn() {
  int& angle = position_.angle;
  // The goal is tested before moving, so a turn is reported as ended one tick after its last
  // movement.
  if (angle == turn_->targetAngle) {
    turn_.reset();
    return true;
  }
  angle = Wrapped(angle + turn_->degreesPerTick, kFullTurn);
  compass_.InvalidateCompass();
  return false;
}

bool Motion::AdvanceBump() {
  Stepping& bump = *step_;
  Point& within = position_.within;
  if (bump.ticksOut > 0) {
    --bump.ticksOut;
    within = within + StepOf(bump.direction) * bump.unitsPerTick;
  } else if (bump.ticksAtRest > 0) {
    --bump.ticksAtRest;
  } else {
    within = within - StepOf(bump.direction) * bump.unitsPerTick;
  }
  if (within != kMiddleOfSquare) return false;
  step_.reset();
  return true;
}

bool Motion::AdvanceStep() {
  const Point toward = StepOf(step_->direction);
  Point& within = position_.within;
  within = within + toward * step_->unitsPerTick;
  if (within == kMiddleOfSquare) {
    // Cleared before FinishStep, because StepTo ignores any request while a step is under way.
    step_.reset();
    stepEnd_.FinishStep(previous_);
    return true;
  }
  // Going east, x runs from the centre to the far edge, starts again at 0 on the next square and
  // ends at its centre. An edge that is not met exactly would never be crossed.
  if (within == kMiddleOfSquare + toward * PlayerPosition::kCentre) CrossEdge(toward);
  hands_.StepHandBob();
  return false;
}

void Motion::CrossEdge(Point toward) {
  PlayerPosition& position = position_;
  const bool surface = window_.IsSurface();
  if (surface && kMiddleSection.Contains(position.square) &&
      !kMiddleSection.Contains(position.square + toward)) {
    // The square last left is the same ground in the new window.
    if (crossing_.CrossIntoSection(toward)) previous_ = position.square;
  }
  // Added after the crossing, to the square as counted in the window that is then in place.
  position.square = position.square + toward;
  position.within = kMiddleOfSquare - toward * PlayerPosition::kCentre;
  PlayFootstep({context_.player, context_.sounds, position_, window_}, Footfall::Step);
  // Away from the surface the step sounds again on the second call of TickFootstepEcho.
  if (!surface) footstepDelay_ = kEchoTicks;
}
