/*
 * Plays the monsters' answer to the player in rounds. A request fills activeMonsters_ with the
 * monsters around the player, has RoundPlan choose their actions and steps, and starts their
 * sprites; TickMonsters then moves every record on until the list is empty. A request that comes
 * too early is remembered in rebuildPending_ and taken up by a later tick. stepRound_ marks a
 * round that is walked along with the player's own step.
 */
#include "game/actors/monster_rounds.h"

#include <algorithm>
#include <array>

#include "core/random/random.h"
#include "data/monsters/monster_type.h"
#include "data/player/player.h"
#include "data/roles/player_view.h"
#include "game/actors/monster_walk.h"
#include "game/actors/nearby_monsters.h"
#include "game/actors/round_plan.h"
#include "game/combat/action_list.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/panel/target_boxes.h"
#include "game/sound/ambience.h"
#include "game/sound/footsteps.h"
#include "game/window/square_window.h"
#include "game/window/view_builder.h"
#include "world/monsters/monster_sounds.h"

namespace {

constexpr int kFramesBetweenAttacks = 3;
constexpr int kRoundsOfAFight = 4;
// A monster that is after the player keeps a fight going from this far away.
constexpr int kThreatReach = 4;

// The predicate keeps a reference to the monster, so it must not outlive the call that it is made
// for.
auto IsRecordOf(const SMonster& monster) {
  return [&monster](const SActiveMonster& record) { return record.monster.Is(monster); };
}

bool IsGuarding(const ActionList& actions) {
  return actions.FindGuard(PlayerView::kNoSide).has_value();
}

}  // namespace

// Drops the records without touching their monsters, whereas ClearMonsterList also sets those that
// wind up for a blow back to idle.
void MonsterRounds::Reset() {
  activeMonsters_.clear();
  rebuildPending_ = false;
  stepRound_ = false;
  attackPause_ = 0;
  fightCounter_ = 0;
}

// Also notes the request as pending, except in a step round that is held up by an action. The |=
// keeps an earlier request from being lost.
bool MonsterRounds::MustWait() {
  if (!actions_.IsEmpty()) {
    rebuildPending_ |= !stepRound_;
    return true;
  }
  rebuildPending_ |= !activeMonsters_.empty();
  return !activeMonsters_.empty();
}

void MonsterRounds::UpdateActiveMonsters() {
  if (MustWait()) return;
  if (nearby_.AnyMonsterAnimating()) {
    rebuildPending_ |= !stepRound_;
    return;
  }
  // Only a step round whose list is already empty gets here, such as one that found no monster at
  // all.
  if (stepRound_) {
    // The monsters have had their turn during the step.
    stepRound_ = rebuildPending_ = false;
    return;
  }
  BeginRound(position_.square);
  // IsThreatNear reads the states that BeginRound has just chosen. StartSteps would be too early a
  // place for them to change: it turns a mover without a free way to Wait.
  UpdateFightCounter();
  ambience_.ChooseMusic();
  StartSteps(position_.square);
}

// Plans against the square that the player is about to reach, but measures nearness from the one
// in position_. A request that has to wait is not kept as a walk: at most it is pending as an
// ordinary round.
void MonsterRounds::WalkWithPlayer(Point target) {
  if (MustWait()) return;
  BeginRound(target);
  stepRound_ = std::ranges::none_of(activeMonsters_, [&](const SActiveMonster& record) {
    return record.IsAboutToAttack() || ReachBetween(record.at, position_.square) <= 1;
  });
  // No sprite has been sent off yet, so the plan can simply be thrown away.
  if (!stepRound_) return ClearMonsterList();
  StartSteps(target);
}

// The list has to be empty, as CollectMonsters only appends. Both callers make sure of that
// through MustWait.
void MonsterRounds::BeginRound(Point player) {
  rebuildPending_ = false;
  nearby_.ClearVoice();
  CollectMonsters(player);
  const RoundPlan plan(context_.content, context_.random, window_, position_, activeMonsters_,
                       player);
  for (SActiveMonster& record : activeMonsters_) plan.DecideMonsterAction(record);
}

// In random order, but the first monsters of all squares before the second ones.
void MonsterRounds::CollectMonsters(Point player) {
  std::array<std::vector<SActiveMonster>, SquareWindow::kMonsterSlots> bySlot;
  for (const PlacedMonster& placed :
       window_.MonstersIn(WindowArea::Around(player, NearbyMonsters::kReach))) {
    if (placed.monster->type->IsPerson()) continue;
    std::vector<SActiveMonster>& list = bySlot[placed.slot];
    // The newcomer may go before, between or behind those already there: with two in the list the
    // draw is Next(3), for place 0, 1 or 2.
    const int position = list.empty() ? 0 : context_.random.Next(static_cast<int>(list.size()) + 1);
    list.insert(list.begin() + position, {.monster = {*placed.map, *placed.monster},
                                          .at = placed.at,
                                          .slot = placed.slot,
                                          .target = placed.at,
                                          .side = DirectionTowards(player, placed.at)});
  }
  for (const std::vector<SActiveMonster>& list : bySlot) {
    activeMonsters_.insert(activeMonsters_.end(), list.begin(), list.end());
  }
}

void MonsterRounds::StartSteps(Point player) {
  const RoundPlan plan(context_.content, context_.random, window_, position_, activeMonsters_,
                       player);
  // Each plan sees the targets that earlier records have claimed, so the order of the list decides
  // who gets a contested square. All steps are planned before the first one starts, because
  // ShareOfTarget needs the final targets of the others.
  for (SActiveMonster& record : activeMonsters_) plan.PlanMonsterStep(record);
  const Footing footing{context_.player, context_.sounds, position_, window_};
  for (SActiveMonster& record : activeMonsters_) {
    StartMonsterStep(grid_, nearby_, footing, record, plan.ShareOfTarget(record));
  }
}

void MonsterRounds::TickMonsters() {
  if (rebuildPending_) UpdateActiveMonsters();
  if (activeMonsters_.empty()) return;
  // With more than one action under way the whole round stands still, the attack pause included,
  // unless a guard is among them.
  if (actions_.GetCount() > 1 && !IsGuarding(actions_)) return;

  nearby_.ClearVoice();
  for (auto record = activeMonsters_.begin(); record != activeMonsters_.end();) {
    SMonster* monster = record->monster.Find();
    // Nothing that TickMonster calls may add or remove records here, or the iterator would no
    // longer be valid.
    const bool isOver = monster == nullptr || TickMonster(*record, *monster);
    record = isOver ? activeMonsters_.erase(record) : record + 1;
  }
  if (attackPause_ != 0) --attackPause_;
  // An empty list has returned above, so what follows runs just in the frame that ends the round.
  if (!activeMonsters_.empty()) return;
  stepRound_ = false;
  builder_.ApplySquareUpdates();
  nearby_.UpdateMonstersAround();
  targets_.UpdateTargetText();
}

bool MonsterRounds::TickMonster(SActiveMonster& record, SMonster& monster) {
  nearby_.OfferVoice(*monster.type, record.at);
  if (record.state == RoundState::Wait) return true;
  if (record.IsMoving()) {
    if (!StepActiveMonster(grid_, window_, placement_, record)) return false;
    if (monster.GetMode() == MonsterMode::Walking) monster.SetMode(MonsterMode::Idle, 0);
    return true;
  }
  if (record.IsAboutToAttack() && attackPause_ == 0) StartAttack(record, monster);
  // Attackers have frames to go as well: they slide to their place on their own square, even while
  // they wait for the pause to end.
  if (record.framesLeft != 0) StepActiveMonster(grid_, window_, placement_, record);
  // An attack takes its record out of the round. This one came to nothing, or never will.
  const bool isWindingUp = monster.GetMode() == MonsterMode::WindUp &&
                           ReachBetween(record.at, position_.square) <= NearbyMonsters::kReach;
  return record.state == RoundState::Attacking && !isWindingUp;
}

void MonsterRounds::StartAttack(SActiveMonster& record, SMonster& monster) {
  monster.SetMode(MonsterMode::WindUp, SMonster::kWindUpTicks);
  PlayAttackSound(*monster.type, context_.sounds, position_.DistanceVolume(record.at));
  // Has to be asked before the state is overwritten below. Spells and side attacks raise no guard.
  if (record.state == RoundState::Attack) RaiseGuardAgainst(record, monster);
  record.state = RoundState::Attacking;
  // The tick that starts the attack already takes one off: the pause is 2 after that frame, then
  // 1, then 0, and the next attack can start in the third frame after this one.
  attackPause_ = kFramesBetweenAttacks;
}

// The guard goes up only for a player who can move, has armor in the off hand, is not guarding
// yet, and faces the attacker squarely along a row or column.
void MonsterRounds::RaiseGuardAgainst(const SActiveMonster& record, const SMonster& monster) {
  const PlayerPosition& position = position_;
  const SItem* shield = context_.player.GetEquipped(EquipSlot::OffHand);
  if (shield == nullptr || !shield->type->IsArmor() || context_.player.IsParalyzed()) return;
  if (!AreInLine(record.at, position.square) || IsGuarding(actions_)) return;
  // The side was taken when the round began, as the direction from the player to the monster.
  if (record.side != DirectionOfFacing(position.Facing())) return;
  const bool isMelee = monster.type->attackKind == AttackKind::Melee;
  guard_.QueueGuard(isMelee ? 0 : StepsBetween(record.at, position.square), record.side);
}

void MonsterRounds::ClearMonsterList() {
  // Or else the blow would land on a player who is no longer there.
  for (const SActiveMonster& record : activeMonsters_) {
    SMonster* monster = record.state == RoundState::Attacking ? record.monster.Find() : nullptr;
    if (monster != nullptr) monster->SetMode(MonsterMode::Idle, 0);
  }
  activeMonsters_.clear();
  nearby_.ClearVoice();
}

bool MonsterRounds::IsBusy() const {
  // During a step round the animations do not hold the player up, but the records still do.
  return rebuildPending_ || !activeMonsters_.empty() ||
         (!stepRound_ && nearby_.AnyMonsterAnimating());
}

bool MonsterRounds::IsWalkTarget(Point at) const {
  return std::ranges::any_of(activeMonsters_, [at](const SActiveMonster& record) {
    return record.IsMoving() && record.target == at;
  });
}

std::optional<MonsterStance> MonsterRounds::FindActiveMonster(const SMonster& monster) const {
  const auto record = std::ranges::find_if(activeMonsters_, IsRecordOf(monster));
  if (record == activeMonsters_.end()) return std::nullopt;
  return MonsterStance{record->at, record->side, record->sideAttack};
}

int MonsterRounds::RemoveActiveMonster(const SMonster& monster) {
  // Copied out first, since erasing the record destroys the side that is to be answered. A second
  // call for the same monster finds nothing and leaves the view alone.
  const std::optional<MonsterStance> stance = FindActiveMonster(monster);
  if (!stance) return PlayerView::kNoSide;
  ForgetActiveMonster(monster);
  if (activeMonsters_.empty()) {
    builder_.ApplySquareUpdates();
    targets_.UpdateTargetText();
  }
  return stance->side;
}

void MonsterRounds::ForgetActiveMonster(const SMonster& monster) {
  std::erase_if(activeMonsters_, IsRecordOf(monster));
}

// An aggressive monster on a neighbouring square counts even when it has no record. Among the
// records, one that retreats counts too, because it is moving.
bool MonsterRounds::IsThreatNear() const {
  const auto isThreat = [&](const SActiveMonster& record) {
    const bool isAfterPlayer =
        record.IsMoving() || record.state == RoundState::Attack || record.state == RoundState::Cast;
    return isAfterPlayer && ReachBetween(record.at, position_.square) <= kThreatReach;
  };
  return nearby_.MonstersAround(1) || std::ranges::any_of(activeMonsters_, isThreat);
}

void MonsterRounds::NoteFight() { fightCounter_ = kRoundsOfAFight; }

// A threat sets the counter back to 4. After that, four calls in a row without one take it through
// 3, 2 and 1 to 0, where the fight ends.
void MonsterRounds::UpdateFightCounter() {
  if (IsThreatNear()) {
    NoteFight();
  } else if (IsFighting()) {
    --fightCounter_;
  }
}
