#include "game/combat/reactions.h"

#include <algorithm>
#include <optional>

#include "core/sound/sound_table.h"
#include "data/player/player.h"
#include "game/actors/monster_rounds.h"
#include "game/combat/action_context.h"
#include "game/combat/action_list.h"
#include "game/combat/hands.h"
#include "game/motion/player_position.h"
#include "game/panel/game_panel.h"
#include "game/window/window_area.h"
#include "graphics/view/view_grid.h"

namespace {

enum class Harm { Blow, Poison };

class PlayerHitAction final : public SGameAction {
 public:
  PlayerHitAction(ActionContext& game, Harm harm, int damage, int side)
      : SGameAction(game), harm_(harm), damage_(damage), side_(side) {}

  bool Step() override {
    if (!timer_.TakeStep(Now())) return false;
    const bool poison = harm_ == Harm::Poison;
    if (frame_ == 0) game_.sounds.PlaySound(poison ? "bsnd_hitpoison" : "bsnd_hitclub");
    if (frame_ >= FrameCount()) {
      game_.panel.Face().ClearPicture();
      if (!poison) StandStraight();
      return true;
    }
    if (side_ != PlayerView::kNoSide) Push();
    if (damage_ != 0) {
      using enum SFaceCtrl::StockPicture;
      game_.panel.Face().SetStockPicture(poison ? Poison : Wound);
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
    Point& jolt = game_.position.jolt;
    jolt = jolt + StepOf(side_) * (frame_ <= FrameCount() / 2 ? -push : push);
  }

  Harm harm_;
  int damage_;
  int side_;
  int frame_ = 0;
  StepTimer timer_;
};

class StruggleAction final : public SGameAction {
 public:
  explicit StruggleAction(ActionContext& game)
      : SGameAction(game), direction_(game.position.Direction()) {}

  bool Step() override {
    constexpr int kFrameCount = 5;
    if (!timer_.TakeStep(Now())) return false;
    LeanTowards(direction_, std::min(frame_, kFrameCount - frame_) * kLungePerFrame);
    if (frame_++ < kFrameCount) return false;
    game_.hands.RefreshHands();
    game_.rounds.UpdateActiveMonsters();
    return true;
  }

 private:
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

constexpr GuardTiming kUsualGuard{6, 10, 19, 26};
constexpr GuardTiming kFastGuard{3, 5, 9, 12};

class GuardAction final : public SGameAction {
 public:
  GuardAction(ActionContext& game, int delay, int side)
      : SGameAction(game),
        timing_(IsFast() ? kFastGuard : kUsualGuard),
        frame_(IsFast() ? -2 * delay : -delay) {
    const SItem* shield = game.player.GetEquipped(EquipSlot::OffHand);
    guard_ = {side, shield != nullptr ? game.hands.LookOf(*shield->type).picture : nullptr};
    const int frames = timing_.isUp - timing_.rises;
    rise_ = {(100 - game.grid.offHand.scaleX) / frames, (100 - game.grid.offHand.scaleY) / frames};
  }

  bool Step() override {
    if (frame_ >= timing_.rises && frame_ < timing_.isUp) MoveShield(rise_);
    if (frame_ >= timing_.sinks) MoveShield({-rise_.x / 2, -rise_.y / 2});
    return ++frame_ >= timing_.ends;
  }

  std::optional<RaisedGuard> AsGuard() const override { return guard_; }

 private:
  void MoveShield(Point by) {
    ViewHand& hand = game_.grid.offHand;
    game_.hands.SetReach(hand, Point{hand.scaleX, hand.scaleY} + by);
  }

  GuardTiming timing_;
  int frame_;  // Below 0 while it waits for a missile.
  RaisedGuard guard_;
  Point rise_;  // In each frame.
};

}  // namespace

void StartJolt(ActionContext& game, int damage, int side) {
  game.actions.Start<PlayerHitAction>(Harm::Blow, damage, side);
}

void StartPoisonPang(ActionContext& game, int damage) {
  game.actions.Start<PlayerHitAction>(Harm::Poison, damage, PlayerView::kNoSide);
}

void StartStruggle(ActionContext& game) { game.actions.Start<StruggleAction>(); }

void QueueGuard(ActionContext& game, int delay, int side) {
  game.actions.Start<GuardAction>(delay, side);
}
