/*
 * Runs the animations by which the player's view and hands answer harm: a jolt with a changed
 * portrait, the feeble lunge of a paralysed player, and a shield that rises and sinks. Reactions
 * only starts them; each then moves on by its own steps until one returns true. They work on
 * shared state, namely the position's jolt and the off hand's scale in the grid, so each change
 * adds to what is there at that moment.
 */
#include "game/combat/reactions.h"

#include <algorithm>
#include <optional>

#include "core/sound/sound_table.h"
#include "data/player/player.h"
#include "game/actors/monster_rounds.h"
#include "game/combat/action_list.h"
#include "game/combat/hands.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/panel/game_panel.h"
#include "game/window/window_area.h"
#include "graphics/view/view_grid.h"

namespace {

enum class Harm { Blow, Poison };

class PlayerHitAction final : public SGameAction {
 public:
  PlayerHitAction(const ActionStage& stage, GamePanel& panel, Harm harm, int damage, int side)
      : SGameAction(stage), panel_(panel), harm_(harm), damage_(damage), side_(side) {}

  bool Step() override {
    if (!timer_.TakeStep(Now())) return false;
    const bool poison = harm_ == Harm::Poison;
    if (frame_ == 0) stage_.services.sounds.PlaySound(poison ? "bsnd_hitpoison" : "bsnd_hitclub");
    // At the usual speed steps 1 to 6 show the hit and the seventh clears it; when fast, the fifth
    // does. The count is asked anew on each step, so a change of speed takes effect in
    // mid-animation.
    if (frame_ >= FrameCount()) {
      panel_.Face().ClearPicture();
      // Poison is started with kNoSide and pushes nothing, so it has no jolt of its own to undo.
      if (!poison) StandStraight();
      return true;
    }
    if (side_ != PlayerView::kNoSide) Push();
    // A blow without damage still sounds and jolts, but leaves the portrait's picture alone.
    if (damage_ != 0) {
      using enum SFaceCtrl::StockPicture;
      panel_.Face().SetStockPicture(poison ? Poison : Wound);
    }
    ++frame_;
    return false;
  }

 private:
  int FrameCount() const { return IsFast() ? 4 : 6; }

  // A hard knock away from the attacker, which slows down and turns.
  void Push() {
    constexpr int kKnockFactor = 10;
    const int push = (IsFast() ? 200 : 400) * (frame_ == 0 ? kKnockFactor : 1);
    Point& jolt = stage_.position.jolt;
    // At the usual speed frame 0 pushes 4000 away, frames 1 to 3 add 400 each, and frames 4 and 5
    // take back 400 each. That leaves 4400, which is why the end of a blow must call
    // StandStraight.
    jolt = jolt + StepOf(side_) * (frame_ <= FrameCount() / 2 ? -push : push);
  }

  GamePanel& panel_;
  Harm harm_;
  int damage_;
  int side_;
  int frame_ = 0;
  StepTimer timer_;
};

class StruggleAction final : public SGameAction {
 public:
  StruggleAction(const ActionStage& stage, Hands& hands, MonsterRounds& rounds)
      : SGameAction(stage),
        hands_(hands),
        rounds_(rounds),
        direction_(stage.position.Direction()) {}

  bool Step() override {
    constexpr int kFrameCount = 5;
    if (!timer_.TakeStep(Now())) return false;
    // The factor runs 0, 1, 2, 2, 1, 0 over the six steps, so the last lean is zero before the
    // hands are refreshed.
    LeanTowards(direction_, std::min(frame_, kFrameCount - frame_) * kLungePerFrame);
    if (frame_++ < kFrameCount) return false;
    hands_.RefreshHands();
    rounds_.UpdateActiveMonsters();
    return true;
  }

 private:
  Hands& hands_;
  MonsterRounds& rounds_;
  // Taken once at the start, so that the whole lunge keeps one direction.
  int direction_;
  int frame_ = 0;
  StepTimer timer_;
};

// The frames at which a guard goes on to its next phase.
struct GuardTiming {
  int rises;
  int isUp;
  int sinks;
  int ends;
};

// The usual guard moves the shield up in frames 6 to 9, holds it in frames 10 to 18 and lowers it
// in frames 19 to 25.
constexpr GuardTiming kUsualGuard{6, 10, 19, 26};
constexpr GuardTiming kFastGuard{3, 5, 9, 12};

class GuardAction final : public SGameAction {
 public:
  GuardAction(const ActionStage& stage, SViewGrid& grid, Hands& hands, int delay, int side)
      : SGameAction(stage),
        grid_(grid),
        hands_(hands),
        timing_(IsFast() ? kFastGuard : kUsualGuard),
        frame_(IsFast() ? -2 * delay : -delay) {
    const SItem* shield = stage.services.player.GetEquipped(EquipSlot::OffHand);
    guard_ = {side, shield != nullptr ? hands.LookOf(*shield->type).picture : nullptr};
    const int frames = timing_.isUp - timing_.rises;
    // Whole-number division drops the remainder. From a scale of 40 the usual guard rises by 60 /
    // 4 = 15 a frame and reaches 100; from 45 it rises by 13 and stops at 97. The scale is read
    // here, before any delay has passed.
    rise_ = {(100 - grid.offHand.scaleX) / frames, (100 - grid.offHand.scaleY) / frames};
  }

  bool Step() override {
    if (frame_ >= timing_.rises && frame_ < timing_.isUp) MoveShield(rise_);
    // The shield sinks at half the rate, rounded towards zero: a rise of 15 gives steps of -7.
    if (frame_ >= timing_.sinks) MoveShield({-rise_.x / 2, -rise_.y / 2});
    return ++frame_ >= timing_.ends;
  }

  // The guard is reported for as long as the action lives, also while it still waits or already
  // sinks.
  std::optional<RaisedGuard> AsGuard() const override { return guard_; }

 private:
  void MoveShield(Point by) {
    ViewHand& hand = grid_.offHand;
    hands_.SetReach(hand, Point{hand.scaleX, hand.scaleY} + by);
  }

  SViewGrid& grid_;
  Hands& hands_;
  GuardTiming timing_;
  int frame_;  // Below 0 while it waits for a missile.
  RaisedGuard guard_;
  Point rise_;  // In each frame.
};

}  // namespace

void Reactions::StartJolt(int damage, int side) {
  actions_.Start<PlayerHitAction>(panel_, Harm::Blow, damage, side);
}

void Reactions::StartPoisonPang(int damage) {
  actions_.Start<PlayerHitAction>(panel_, Harm::Poison, damage, PlayerView::kNoSide);
}

void Reactions::StartStruggle() { actions_.Start<StruggleAction>(hands_, rounds_); }

void Reactions::QueueGuard(int delay, int side) {
  actions_.Start<GuardAction>(grid_, hands_, delay, side);
}
