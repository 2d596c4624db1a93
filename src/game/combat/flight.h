#pragma once

#include <cstdint>

#include "core/geometry/geometry.h"
#include "game/motion/player_position.h"

class NearbyMonsters;
struct SMonster;
struct SViewGrid;

constexpr int RightOf(int direction) { return TurnedDirection(direction, 1); }

// The place of a picture that hangs in the air: a missile, or the flash of a spell.
struct AirSpot {
  static constexpr Point kCentre{PlayerPosition::kCentre, PlayerPosition::kCentre};

  Point at;  // In the window.
  Point within = kCentre;

  // Moves it inside its square.
  AirSpot Shifted(int direction, int distance) const;
  // A square shows one such picture at a time. Outside the window these do nothing.
  void Show(SViewGrid& grid, uint16_t picture, uint16_t palette) const;
  void Hide(SViewGrid& grid) const;
};

// The straight way of a missile or a spell, which alternates between the edges of the squares and
// their middles.
class Flight {
 public:
  enum class Progress { AtEdge, MidSquare, Over };

  Flight(AirSpot start, int direction) : spot_(start), direction_(direction) {}

  const AirSpot& Spot() const { return spot_; }
  int Direction() const { return direction_; }

  // Half a square on. It is over at the end of its range and at the window's edge.
  [[nodiscard]] Progress Advance();
  void DriftLeft(int distance);

 private:
  AirSpot spot_;
  int direction_;
  int travelled_ = 0;
};

// 1 for a monster that stands to the right of another as it looks in the direction of its attack,
// -1 for the one on the left, and 0 for one that has its square to itself.
int SideOfShooter(const NearbyMonsters& nearby, const SMonster& shooter, Point at);
Flight FlightFromMonster(const NearbyMonsters& nearby, const SMonster& shooter, Point from,
                         int direction);
