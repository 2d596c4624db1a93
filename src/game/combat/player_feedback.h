#pragma once

#include "data/roles/player_view.h"

class ActionList;
class GamePanel;
class Hands;
class MonsterRounds;
struct ActionContext;
struct GameContext;

// Shows the player's condition on the gauges, the portrait and the hands.
class PlayerFeedback final : public PlayerView {
 public:
  PlayerFeedback(const GameContext& context, GamePanel& panel, MonsterRounds& rounds,
                 ActionList& actions, Hands& hands, ActionContext& actionContext)
      : context_(context),
        panel_(panel),
        rounds_(rounds),
        actions_(actions),
        hands_(hands),
        actionContext_(actionContext) {}

  void SetHpGauge(int percent) override;
  void SetManaGauge(int percent) override;
  void RefreshHands() override;
  void QueuePlayerHit(int damage, int side) override;
  void QueuePoisonHit(int damage) override;
  bool SoundRaisedGuard(int side) override;

 private:
  const GameContext& context_;
  GamePanel& panel_;
  MonsterRounds& rounds_;
  ActionList& actions_;
  Hands& hands_;
  ActionContext& actionContext_;
};
