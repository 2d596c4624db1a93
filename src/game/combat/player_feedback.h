#pragma once

#include "data/roles/player_view.h"

class ActionList;
class MonsterRounds;
class Reactions;
struct GameContext;

// Shows in the view the blows and the poison that the player takes, and the guard raised against
// them.
class PlayerFeedback final : public PlayerView {
 public:
  PlayerFeedback(const GameContext& context, MonsterRounds& rounds, ActionList& actions,
                 Reactions& reactions)
      : context_(context), rounds_(rounds), actions_(actions), reactions_(reactions) {}

  void QueuePlayerHit(int damage, int side) override;
  void QueuePoisonHit(int damage) override;
  bool SoundRaisedGuard(int side) override;

 private:
  const GameContext& context_;
  MonsterRounds& rounds_;
  ActionList& actions_;
  Reactions& reactions_;
};
