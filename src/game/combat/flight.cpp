/*
 * Moves missiles and spell pictures through the window's squares and writes them into the view
 * grid. An AirSpot is a square plus a place inside it; a Flight shifts its spot by half a square
 * per Advance and reports where that leaves it.
 */
#include "game/combat/flight.h"

#include <algorithm>

#include "data/monsters/monster_type.h"
#include "game/actors/nearby_monsters.h"
#include "game/window/window_area.h"
#include "graphics/view/view_grid.h"
#include "world/map/monster.h"

namespace {

constexpr int kRange = 8;  // A flight ends as it enters this square.
constexpr uint16_t kFlyingHeight = 4000;

// A spot on the far edge lies at kWholeSquare, and a sideways shift can pass either edge, so the
// place is clamped before the narrowing cast.
uint16_t ToViewPlace(int within) {
  return static_cast<uint16_t>(std::clamp(within, 0, kWholeSquare - 1));
}

}  // namespace

AirSpot AirSpot::Shifted(int direction, int distance) const {
  return {at, within + StepOf(direction) * distance};
}

void AirSpot::Show(SViewGrid& grid, uint16_t picture, uint16_t palette) const {
  if (!IsInWindow(at)) return;
  grid.Cell(at.x, at.y).missile = {picture, palette, ToViewPlace(within.x), ToViewPlace(within.y),
                                   kFlyingHeight};
}

void AirSpot::Hide(SViewGrid& grid) const {
  if (IsInWindow(at)) grid.Cell(at.x, at.y).missile = {};
}

Flight::Progress Flight::Advance() {
  const Point step = StepOf(direction_);
  spot_ = spot_.Shifted(direction_, kSquareCentre);
  // Only the coordinate along the flight is compared, as the other may be off centre after a
  // sideways shift. The start must therefore be centred along the flight.
  if ((step.x != 0 ? spot_.within.x : spot_.within.y) == kSquareCentre) return Progress::MidSquare;

  spot_ = {spot_.at + step, spot_.within - step * kWholeSquare};
  // Entering the eighth square ends the flight, and so does leaving the window; the spot has
  // already moved by then.
  return ++travelled_ < kRange && IsInWindow(spot_.at) ? Progress::AtEdge : Progress::Over;
}

void Flight::DriftLeft(int distance) { spot_ = spot_.Shifted(RightOf(direction_), -distance); }

int SideOfShooter(const NearbyMonsters& nearby, const SMonster& shooter, Point at) {
  const SquareShare share = nearby.ShareOf(at, shooter);
  if (share == SquareShare::Alone) return 0;
  return share == SquareShare::First ? 1 : -1;
}

Flight FlightFromMonster(const NearbyMonsters& nearby, const SMonster& shooter, Point from,
                         int direction) {
  const int spacing = shooter.type->placementFlag != 0 ? 16'000 : 10'000;
  // With spacing 16,000, the first of two sharing monsters shoots from 16,000 right of the centre,
  // the other from 16,000 left.
  const int aside = SideOfShooter(nearby, shooter, from) * spacing;
  return {AirSpot{from}.Shifted(RightOf(direction), aside), direction};
}
