#pragma once

// The first-person view, as far as it shows the player's own condition. A side is a direction
// 0..3 (north, east, south, west), or kNoSide.
class PlayerView {
 public:
  // The side of harm that comes from nowhere in particular, such as a trap underfoot.
  static constexpr int kNoSide = -1;

  virtual ~PlayerView() = default;

  virtual void SetHpGauge(int percent) = 0;
  virtual void SetManaGauge(int percent) = 0;
  // Chooses the pictures of the hands anew, after a change of what they hold or of paralysis.
  virtual void RefreshHands() = 0;
  virtual void QueuePlayerHit(int damage, int side) = 0;
  virtual void QueuePoisonHit(int damage) = 0;
  // Plays the sound of a shield that is being raised to that side (to any side for kNoSide).
  // False when there is none.
  virtual bool SoundRaisedGuard(int side) = 0;
};
