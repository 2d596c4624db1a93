/*
 * Swaps the current map for its neighbour and shifts the player's square back by one section, so
 * the same ground keeps its place.
 */
#include "game/motion/section_crossing.h"

#include "game/actors/walkers.h"
#include "game/motion/player_position.h"
#include "game/window/map_entry.h"
#include "game/window/square_window.h"
#include "script/roles/script_window.h"
#include "world/database/world_db.h"
#include "world/map/map_header.h"

bool SectionCrossing::CrossIntoSection(Point toward) {
  SWorldDb& world = *window_.GetWorld();
  SMap* next = world.NeighbourMap(toward.x, toward.y);
  if (!next) return false;
  walkers_.SaveMonsterSpots();
  world.SetCurrentMap(next);

  Point& square = position_.square;
  const Point sameGround = square - toward * kSectionSize;
  // EnterMap runs with the player one square further on; the true square returns before the
  // walkers update.
  square = sameGround + toward;
  mapEntry_.EnterMap();
  square = sameGround;
  walkers_.UpdateWalkers();
  squareUpdates_.QueueSquareUpdate({square});
  return true;
}
