/*
 * Answers the first monster on the player's own square if it is a person whose sprite lies in the
 * half ahead.
 */
#include "game/interaction/person_in_front.h"

#include "data/monsters/monster_type.h"
#include "game/motion/player_position.h"
#include "game/window/square_window.h"
#include "graphics/view/view_records.h"
#include "world/map/monster.h"
#include "world/roles/map_placement.h"
#include "world/world_context.h"

const SMonster* PersonInFrontOnOwnSquare(const PlayerPosition& position, const SquareWindow& window,
                                         const WorldContext& world) {
  // Only slot 0 is looked at, which matches the single monster layer that UseAhead then asks for.
  const SMonster* monster = window.GetMonsterInSlot(position.square, 0);
  if (!monster || !monster->type->IsPerson()) return nullptr;
  const SViewMonster& sprite = world.placement.GetMonsterSprite(monster->viewSlot);
  return position.IsInFrontHalf({sprite.x, sprite.y}) ? monster : nullptr;
}
