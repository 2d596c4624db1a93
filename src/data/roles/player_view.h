#pragma once

// The first-person view, as far as it shows the harm done to the player. A side is a direction
// 0..3 (north, east, south, west), or kNoSide. The gauges and the hands have roles of their own.
class PlayerView {
 public:
  // The side of harm that comes from nowhere in particular, such as a trap underfoot.
  static constexpr int kNoSide = -1;

  virtual ~PlayerView() = default;

  virtual void QueuePlayerHit(int damage, int side) = 0;
  virtual void QueuePoisonHit(int damage) = 0;
  // Plays the sound of a shield that is being raised to that side (to any side for kNoSide).
  // False when there is none.
  virtual bool SoundRaisedGuard(int side) = 0;
};
