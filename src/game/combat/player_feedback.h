#pragma once

#include "data/roles/player_view.h"

struct GameParts;

// Shows the player's condition on the gauges, the portrait and the hands.
class PlayerFeedback final : public PlayerView {
 public:
  explicit PlayerFeedback(GameParts& game) : game_(game) {}

  void SetHpGauge(int percent) override;
  void SetManaGauge(int percent) override;
  void RefreshHands() override;
  void QueuePlayerHit(int damage, int side) override;
  void QueuePoisonHit(int damage) override;
  bool SoundRaisedGuard(int side) override;

 private:
  GameParts& game_;
};
