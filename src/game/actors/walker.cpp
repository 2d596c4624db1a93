/*
 * Drives what one person near the player does. Tick runs a small state machine: an idle person
 * chooses in Think and begins in Start, and the ticks that follow turn, move or wait until the
 * timer runs out and the person is idle again. The timer counts steps while walking and time
 * otherwise. A walk changes squares through the placement when the sprite crosses a border, and
 * at_ has to change with it.
 */
#include "game/actors/walker.h"

#include <cstdlib>

#include "core/random/random.h"
#include "data/monsters/monster_type.h"
#include "game/actors/sprite_step.h"
#include "game/actors/stroll.h"
#include "game/actors/walkers.h"
#include "game/motion/player_position.h"
#include "game/panel/target_boxes.h"
#include "game/roles/walk_targets.h"
#include "game/window/placement.h"
#include "game/window/square_window.h"
#include "game/window/terrain.h"
#include "graphics/view/view_grid.h"

namespace {

// What a roll of 0..99 means for a person next to the player...
constexpr int kStopsBelow = 30;
constexpr int kLooksAwayBelow = 50;
// ...and for any other.
constexpr int kTurnsBelow = 5;
constexpr int kWaitsBelow = 20;
constexpr int kGreetsAnyoneBelow = 60;
constexpr int kGreetsWaitingBelow = 80;

// The shortest waits; each may last up to twice as long.
constexpr int kWaitAfterTurn = 0x2000;
// The roll gives 16384 to 32767, which at 409 a tick lasts 41 to 81 ticks.
constexpr int kOwnWait = 0x4000;
constexpr int kWaitForPlayer = 0x8000;
// What a tick takes off the wait.
constexpr int kWaitingTick = 409;
constexpr int kTurningTick = 0x800;

constexpr int kTicksHalfTurned = 3;
constexpr int kTicksPerStep = 4;
constexpr uint8_t kFeetTogether = 1;

int RollWait(int shortest, SRandom& random) { return shortest + random.Next(shortest); }

}  // namespace

// Next to the player, rolls of 0..29 stop, 30..49 turn and the rest walk. Elsewhere 0..4 turn,
// 5..19 wait, 20..59 greet any walker on a neighbouring square, 60..79 greet one who is waiting,
// and 80..99 walk. A greeting that finds nobody becomes a walk.
void SWalker::Think() {
  const SMonster& person = *person_.Find();
  if (person.type->Has(MonsterFlag::StaysPut)) {
    state_ = WalkerState::Waiting;
    targetFacing_ = person.GetFacing();
    return;
  }
  const int roll = ground_->random.Next(100);
  if (StepsBetween(at_, ground_->position.square) == 1) {
    if (roll < kStopsBelow) return Stop();
    state_ = roll < kLooksAwayBelow ? WalkerState::Turning : WalkerState::Walking;
  } else if (roll < kTurnsBelow) {
    state_ = WalkerState::Turning;
  } else {
    const bool waits = roll < kWaitsBelow || TurnToNeighbour(roll);
    state_ = waits ? WalkerState::Waiting : WalkerState::Walking;
  }
}

bool SWalker::TurnToNeighbour(int roll) {
  // The search begins in the direction that has the facing's number, not in the one that is faced.
  const int first = person_.Find()->GetFacing();
  for (int turns = 0; turns < kDirectionCount; ++turns) {
    const int direction = TurnedDirection(first, turns);
    const SMonster* neighbour = ground_->window.GetMonsterInSlot(at_ + StepOf(direction), 0);
    const SWalker* other = neighbour != nullptr ? ground_->walkers.FindWalker(*neighbour) : nullptr;
    if (other == nullptr) continue;
    if (roll < (other->state_ == WalkerState::Waiting ? kGreetsWaitingBelow : kGreetsAnyoneBelow)) {
      TurnTo(FacingOfDirection(direction));
      return true;
    }
  }
  return false;
}

// Sets the facing that Tick is to show. When the two numbers differ by more than one, a facing
// beside `from`, on a random side, is shown for three ticks first.
void SWalker::TurnTo(int facing) {
  const int from = person_.Find()->GetFacing();
  targetFacing_ = facing;
  turnVia_.reset();
  if (std::abs(from - facing) <= 1) return;
  const bool goesLeft = ground_->random.Next(100) < 50;
  turnVia_ = (from + (goesLeft ? 1 : kDirectionCount - 1)) % kDirectionCount;
  turnDelay_ = kTicksHalfTurned;
}

void SWalker::Stop() {
  timer_ = RollWait(kWaitForPlayer, ground_->random);
  state_ = WalkerState::Waiting;
  // This is the opposite of the player's own facing, so the two look at each other when the player
  // is looking at the person.
  TurnTo(OppositeDirection(ground_->position.Facing()));
  person_.Find()->SetMode(MonsterMode::Idle, 0);
}

void SWalker::Start() {
  switch (state_) {
    case WalkerState::Idle: return;
    case WalkerState::Walking: return StartWalking();
    case WalkerState::Waiting: return StartWaiting();
    case WalkerState::Turning:
      TurnTo(ground_->random.Next(kDirectionCount));
      timer_ = RollWait(kWaitAfterTurn, ground_->random);
      return;
  }
}

void SWalker::StartWaiting() {
  SMonster& person = *person_.Find();
  timer_ = RollWait(kOwnWait, ground_->random);
  ground_->grid.monsters[person.viewSlot].frameCounter = kFeetTogether;
  person.SetMode(MonsterMode::Idle, 0);
}

// A person who leaves the square turns along the heading. When no square around is free the walk
// stays inside, and the facing comes from the stroll's main axis.
void SWalker::StartWalking() {
  SMonster& person = *person_.Find();
  const Point heading = ChooseHeading();
  const bool leavesSquare = heading != Point{};
  if (leavesSquare) TurnTo(FacingOfDirection(DirectionTowards({}, heading)));
  const Stroll stroll =
      PlanStroll(ground_->grid.monsters[person.viewSlot].GetPlace(), heading, ground_->random);
  if (!leavesSquare) TurnTo(stroll.facing);
  step_ = stroll.step;
  timer_ = stroll.stepCount;
  // A stroll covers less than 15/8 of a square, about 60 strides, so at four ticks each the 240 or
  // so still fit in the byte.
  person.SetMode(MonsterMode::Walking, static_cast<uint8_t>(kTicksPerStep * stroll.stepCount));
}

Point SWalker::ChooseHeading() const {
  const int first = ground_->random.Next(kDirectionCount);
  for (int turns = 0; turns < kDirectionCount; ++turns) {
    const Point heading = StepOf(TurnedDirection(first, turns));
    if (MayEnter(heading)) return heading;
  }
  return {};
}

// People keep to their own map, and that is tested before the square's pointer is followed.
// Monsters that are still on their way count as well: the target of their step is taken.
bool SWalker::MayEnter(Point heading) const {
  const SquareWindow& window = ground_->window;
  const Point to = at_ + heading;
  if (window.GetMapOfSquare(to) != &person_.Map()) return false;
  const SMapSquare& square = *window.GetSquare(to);
  const bool isTaken = square.monsterSlot[0] != 0 || square.monsterSlot[1] != 0 ||
                       to == ground_->position.square || ground_->monsterSteps.IsWalkTarget(to);
  const bool hasObject =
      square.objectType != nullptr && IsShown(window.GetObjectAt(to, square.objectObjectId));
  return !isTaken && !hasObject &&
         !IsSquareBlockedFor(window, *person_.Find(), DirectionTowards(at_, to), to);
}

void SWalker::Tick() {
  if (state_ == WalkerState::Idle) {
    Think();
    Start();
  }
  person_.Find()->SetFacing(turnVia_.value_or(targetFacing_));
  if (turnVia_ && --turnDelay_ == 0) turnVia_.reset();

  if (state_ == WalkerState::Walking) {
    Move();
  } else if (state_ == WalkerState::Turning) {
    // This is taken once; from the next tick on, the rest of the time passes as a wait.
    timer_ -= kTurningTick;
    state_ = WalkerState::Waiting;
  } else {
    timer_ -= kWaitingTick;
    if (timer_ <= 0) state_ = WalkerState::Idle;
  }
}

// Moves one stride every fourth tick, and none while the person is still on the way round.
void SWalker::Move() {
  SMonster& person = *person_.Find();
  if (turnVia_ || person.animCount % kTicksPerStep != 0) return;
  SViewMonster& sprite = ground_->grid.monsters[person.viewSlot];
  const SpriteStep step = StepSprite(sprite, step_);
  if (step.Crosses()) {
    // Asked again because the square may have been taken since the walk was planned. A refusal
    // ends the walk, and the next tick chooses anew.
    if (!MayEnter(step.crossing)) {
      state_ = WalkerState::Idle;
      return;
    }
    const Point to = at_ + step.crossing;
    ground_->placement.LeaveSquare(at_, person);
    ground_->placement.EnterSquare(to, person);
    const Point player = ground_->position.square;
    // This needs both the old and the new square, so at_ changes after it.
    if (AreInLine(at_, player) || AreInLine(to, player)) ground_->targets.MarkDirty();
    at_ = to;
  }
  sprite.SetPlace(step.place);
  if (--timer_ <= 0) state_ = WalkerState::Idle;
}
