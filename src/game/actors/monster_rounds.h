#pragma once

#include <optional>
#include <vector>

#include "game/actors/active_monster.h"
#include "game/roles/player_guard.h"
#include "game/roles/screen_roles.h"
#include "game/roles/walk_targets.h"
#include "world/roles/monster_actions.h"

class ActionList;
class Ambience;
class NearbyMonsters;
class SquarePlacement;
class SquareWindow;
class TargetBoxes;
class ViewBuilder;
struct GameContext;
struct PlayerPosition;
struct SViewGrid;

// The rounds in which hostile monsters answer the player's moves. A round takes in every monster
// near the player, and is over when each has walked, attacked or waited.
class MonsterRounds final : public ThreatWatch, public ActiveMonsters, public WalkTargets {
 public:
  MonsterRounds(const GameContext& context, SViewGrid& grid, PlayerPosition& position,
                Ambience& ambience, TargetBoxes& targets, SquareWindow& window,
                SquarePlacement& placement, ViewBuilder& builder, NearbyMonsters& nearby,
                ActionList& actions, PlayerGuard& guard)
      : context_(context),
        grid_(grid),
        position_(position),
        ambience_(ambience),
        targets_(targets),
        window_(window),
        placement_(placement),
        builder_(builder),
        nearby_(nearby),
        actions_(actions),
        guard_(guard) {}

  void Reset();

  // Asks for a round. One that has to wait for an action or an animation is pending.
  void UpdateActiveMonsters();
  // Asks for a round that is walked while the player steps onto that square. It takes place only
  // when no monster attacks and none is near.
  void WalkWithPlayer(Point target);
  // Once a frame: takes up a pending request, and moves the round on.
  void TickMonsters();
  void ClearMonsterList();

  // Whether the player has to wait for the monsters.
  bool IsBusy() const;
  bool IsStepRound() const { return stepRound_; }
  bool IsWalkTarget(Point at) const override;

  std::optional<MonsterStance> FindActiveMonster(const SMonster& monster) const override;
  // Answers the monster's side, or PlayerView::kNoSide when it was not in the round.
  int RemoveActiveMonster(const SMonster& monster) override;
  // The same, for a monster that leaves its square: the view is left as it is.
  void ForgetActiveMonster(const SMonster& monster);

  // A fight goes on until a few rounds have passed without a hostile monster near.
  bool IsFighting() const { return fightCounter_ != 0; }
  bool IsUnderThreat() const override { return IsFighting(); }
  void NoteFight();
  void UpdateFightCounter();
  void EndFight() { fightCounter_ = 0; }

 private:
  bool MustWait();
  void BeginRound(Point player);
  void CollectMonsters(Point player);
  void StartSteps(Point player);
  // True when its part is over.
  bool TickMonster(SActiveMonster& record, SMonster& monster);
  void StartAttack(SActiveMonster& record, SMonster& monster);
  void RaiseGuardAgainst(const SActiveMonster& record, const SMonster& monster);
  bool IsThreatNear() const;

  const GameContext& context_;
  SViewGrid& grid_;
  PlayerPosition& position_;
  Ambience& ambience_;
  TargetBoxes& targets_;
  SquareWindow& window_;
  SquarePlacement& placement_;
  ViewBuilder& builder_;
  NearbyMonsters& nearby_;
  ActionList& actions_;
  PlayerGuard& guard_;
  std::vector<SActiveMonster> activeMonsters_;
  bool rebuildPending_ = false;
  bool stepRound_ = false;
  int attackPause_ = 0;  // Frames until the next attack may start.
  int fightCounter_ = 0;
};
