/*
 * Plays the sound of a footfall or of a monster's move. Both start from the floor under the
 * player, looked up in the window, but a footfall also heeds a sounding decoration and bare feet.
 */
#include "game/sound/footsteps.h"

#include <string_view>

#include "core/sound/sound_table.h"
#include "data/player/player.h"
#include "game/motion/player_position.h"
#include "game/window/square_window.h"
#include "world/map/map.h"
#include "world/objects/map_object_type.h"

namespace {

constexpr int kEchoLevel = 6;

// A floor's sounds.
constexpr size_t kLeftFoot = 0;
constexpr size_t kRightFoot = 1;
constexpr size_t kMonsterMove = 2;

const SMapObjectType* FloorUnderfoot(const Footing& game) {
  const SMapSquare* square = game.window.GetSquare(game.position.square);
  if (!square) return nullptr;
  // The second floor layer goes before the first, and a square with neither takes the map's floor.
  if (square->floor2Type) return square->floor2Type;
  return square->floorType ? square->floorType : game.window.GetMap()->mapFloorType;
}

// A carpet or a plank with a sound of its own comes before the floor.
const SMapObjectType* GroundUnderfoot(const Footing& game) {
  const Point here = game.position.square;
  const SMapSquare* square = game.window.GetSquare(here);
  const bool onDecoration = square && IsKind(square->objectType, ObjectKind::TextureDecor) &&
                            !square->objectType->soundNames[kLeftFoot].empty() &&
                            IsShown(game.window.GetObjectAt(here, square->objectObjectId));
  return onDecoration ? square->objectType : FloorUnderfoot(game);
}

}  // namespace

void PlayFootstep(const Footing& game, Footfall footfall) {
  const SMapObjectType* ground = GroundUnderfoot(game);
  if (!ground) return;
  // A straight step to the next square changes the sum by one, so the feet alternate without any
  // stored state: (3, 4) gives 7, the left foot, and (4, 4) gives 8, the right.
  const bool left = (game.position.square.x + game.position.square.y) % 2 != 0;
  const int level = footfall == Footfall::Echo ? kEchoLevel : kLoudestLevel;

  // Without boots the barefoot sounds replace the ground's own, except on an animated floor.
  if (ground->kind != ObjectKind::AnimatedFloor && !game.player.GetEquipped(EquipSlot::Boots)) {
    game.sounds.PlaySound(left ? "bsnd_stepbarefoot-left" : "bsnd_stepbarefoot-right", level);
  } else if (!ground->soundNames[kLeftFoot].empty()) {
    game.sounds.PlaySound(ground->soundNames[left ? kLeftFoot : kRightFoot], level);
  }
}

void PlayFloorSoundAt(const Footing& game, Point at) {
  if (const SMapObjectType* floor = FloorUnderfoot(game)) {
    game.sounds.PlaySound(floor->soundNames[kMonsterMove], game.position.DistanceVolume(at));
  }
}
