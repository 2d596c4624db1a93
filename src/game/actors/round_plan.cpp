/*
 * Chooses what a monster does in a round and where it steps. DecideMonsterAction sets the state
 * from mood, distance and line to the player; PlanMonsterStep then finds a square for those that
 * move and claims a place on it in the record. FindMonsterSlot reads these claims from all the
 * records, so steps must be planned one after another, and ShareOfTarget is asked only when all
 * are done. The goal player_ may be a square that the player is still stepping onto.
 */
#include "game/actors/round_plan.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/random/random.h"
#include "data/monsters/monster_type.h"
#include "game/combat/line_of_fire.h"
#include "game/motion/directions.h"
#include "game/motion/player_position.h"
#include "game/window/square_window.h"
#include "game/window/terrain.h"
#include "world/monsters/monster_attack.h"

namespace {

// In percent.
constexpr int kKeepsDistanceChance = 30;
constexpr int kBadlyHurtBelow = 30;
constexpr int kFleesChance = 40;

constexpr int kOctantCount = 8;

// The directions that a monster tries, in turn.
constexpr int kNorth = 0;
constexpr int kEast = 1;
constexpr int kSouth = 2;
constexpr int kWest = 3;
// Ends the list of a diagonal octant, where only two directions lead closer.
constexpr int kNoMore = -1;
using Tries = std::array<int, 3>;

// For a monster to the north of its goal, to the north-east and so on: its two preferences.
constexpr std::array<std::array<Tries, 2>, kOctantCount> kApproaches{{
    {{{kSouth, kWest, kEast}, {kSouth, kEast, kWest}}},
    {{{kWest, kSouth, kNoMore}, {kSouth, kWest, kNoMore}}},
    {{{kWest, kNorth, kSouth}, {kWest, kSouth, kNorth}}},
    {{{kWest, kNorth, kNoMore}, {kNorth, kWest, kNoMore}}},
    {{{kNorth, kWest, kEast}, {kNorth, kEast, kWest}}},
    {{{kEast, kNorth, kNoMore}, {kNorth, kEast, kNoMore}}},
    {{{kEast, kNorth, kSouth}, {kEast, kSouth, kNorth}}},
    {{{kEast, kSouth, kNoMore}, {kSouth, kEast, kNoMore}}},
}};

// Only the signs matter: from (7, 3) to a goal at (5, 6) the offset (2, -3) becomes (1, -1), which
// is row 0, column 2, and so octant 1, north-east.
int OctantOf(Point at, Point goal) {
  constexpr std::array<std::array<int, 3>, 3> kOctants{{{7, 0, 1}, {6, 0, 2}, {5, 4, 3}}};
  const Point offset = at - goal;
  return kOctants[std::clamp(offset.y, -1, 1) + 1][std::clamp(offset.x, -1, 1) + 1];
}

bool Casts(AttackKind kind) {
  return kind == AttackKind::Spell || kind == AttackKind::MeleeOrSpell;
}

}  // namespace

void RoundPlan::DecideMonsterAction(SActiveMonster& record) const {
  const SMonster& monster = *record.monster.Find();
  const AttackKind kind = monster.type->attackKind;
  // The tests run from the strongest to the weakest: helpless or peaceful, next to the player, in
  // line, and only then the ways to get at a player who is out of line.
  if (record.monster.Map().effects.IsParalyzed(monster.id) || !monster.IsAggressive()) {
    record.state = RoundState::Wait;
  } else if (StepsBetween(record.at, player_) == 1) {
    record.state = DecideAtCloseQuarters(monster);
  } else if (AreInLine(record.at, player_)) {
    record.state = DecideInLine(record, monster);
  } else if (!Casts(kind)) {
    record.state = kind == AttackKind::Missile ? RoundState::GetInLine : RoundState::Approach;
  } else if (const std::optional<int> direction = FindSideAttack(record.at);
             direction && HasAreaSpell(*monster.type, content_)) {
    record.state = RoundState::SideAttack;
    // The side points from the player to where the attack comes from. For a spell that flies east
    // it is west, whatever the monster's own direction.
    record.side = OppositeDirection(*direction);
    record.sideAttack = true;
  } else {
    record.state = RoundState::GetInLine;
  }
}

RoundState RoundPlan::DecideAtCloseQuarters(const SMonster& monster) const {
  const AttackKind kind = monster.type->attackKind;
  const bool likesDistance = kind == AttackKind::Missile || kind == AttackKind::Spell;
  if (likesDistance && random_.Next(100) < kKeepsDistanceChance) return RoundState::Retreat;
  // A second, separate draw. A badly hurt shooter or spellcaster retreats in 30 of 100 cases above
  // and in 40 percent of the other 70 here, 58 in all.
  if (monster.HpPercent() < kBadlyHurtBelow && random_.Next(100) < kFleesChance) {
    return RoundState::Retreat;
  }
  return kind == AttackKind::Spell ? RoundState::Cast : RoundState::Attack;
}

RoundState RoundPlan::DecideInLine(const SActiveMonster& record, const SMonster& monster) const {
  const AttackKind kind = monster.type->attackKind;
  // It aims at where the player stands now, also during a step.
  if (TraceLineOfFire(window_, record.at, DirectionTowards(record.at, player_), position_.square)) {
    if (kind == AttackKind::Missile) return RoundState::Attack;
    if (Casts(kind)) return RoundState::Cast;
  }
  // A melee monster ends here even when its line is free. In line, GetInLine leads to the same
  // choice of steps as Approach.
  return RoundState::GetInLine;
}

std::optional<int> RoundPlan::FindSideAttack(Point from) const {
  const bool inNextColumn = std::abs(from.x - player_.x) == 1;
  if (!inNextColumn && std::abs(from.y - player_.y) != 1) return std::nullopt;
  // The square on the monster's own column or row that is level with the player. From (4, 2) with
  // the player at (5, 6) it is (4, 6), so the spell flies south and must burst in line with the
  // player.
  const Point beside = inNextColumn ? Point{from.x, player_.y} : Point{player_.x, from.y};
  const int direction = DirectionTowards(from, beside);
  const std::optional<WindowPlace> burst = FindLineTarget(window_, from, direction);
  if (!burst || !AreInLine(burst->at, player_)) return std::nullopt;
  return direction;
}

// Out of line, the first preference is a step east or west. One that approaches or retreats goes
// along the longer way first, one that wants to get in line along the shorter.
int RoundPlan::ChoosePreference(const SActiveMonster& record) const {
  const int across = std::abs(player_.x - record.at.x);
  const int along = std::abs(player_.y - record.at.y);
  if (across == 0 || along == 0 || across == along) return random_.Next(100) / 50;
  // From the north-east with 5 across and 2 along, an approach gets 0 and tries west first, the
  // longer way; GetInLine gets 1 and tries south first.
  return (across > along) == (record.state == RoundState::GetInLine) ? 1 : 0;
}

void RoundPlan::PlanMonsterStep(SActiveMonster& record) const {
  if (!record.IsMoving()) return;
  const int preference = ChoosePreference(record);
  int octant = OctantOf(record.at, player_);
  if (record.state == RoundState::Retreat) {
    // Takes the approach of the opposite octant or one beside it, which leads away. North of the
    // player, 0 becomes 3, 4 or 5. The sum is at least 3, so the remainder cannot be negative.
    octant = (octant + kOctantCount / 2 + random_.Next(3) - 1) % kOctantCount;
  }
  for (const int direction : kApproaches[octant][preference]) {
    if (direction == kNoMore) break;
    const Point to = record.at + StepOf(direction);
    if (IsSquareBlockedFor(window_, *record.monster.Find(), direction, to)) continue;
    // There is no need to leave the record itself out: its target is still its own square, not
    // this one.
    if (const std::optional<SquareShare> share = FindMonsterSlot(to, nullptr)) {
      record.target = to;
      record.targetSlot = *share == SquareShare::Second ? 1 : 0;
      return;
    }
  }
  // With no way open, the record leaves the round at its first tick.
  record.state = RoundState::Wait;
}

// A mover whose step is not planned yet counts twice on its own square, and so fills it.
std::optional<SquareShare> RoundPlan::FindMonsterSlot(Point at, const SActiveMonster* self) const {
  int taken = 0;
  std::array<bool, SquareWindow::kMonsterSlots> held{};
  for (const SActiveMonster& other : records_) {
    // A monster that has planned to leave has its target elsewhere, so its old place is free for
    // others.
    if (&other == self || other.target != at) continue;
    if (other.at == at) {
      held[other.slot] = true;
      ++taken;
    }
    if (other.IsMoving()) {
      held[other.targetSlot] = true;
      ++taken;
    }
  }
  if (taken > 1) return std::nullopt;
  if (held[0]) return SquareShare::Second;
  return held[1] ? SquareShare::First : SquareShare::Alone;
}

SquareShare RoundPlan::ShareOfTarget(const SActiveMonster& record) const {
  // Leaves the record itself out, or its own claim would count as a neighbour. With another
  // monster in slot 0 of the target the answer is Second.
  return FindMonsterSlot(record.target, &record).value_or(SquareShare::Alone);
}
