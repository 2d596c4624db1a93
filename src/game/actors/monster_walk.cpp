/*
 * Carries a monster to its target in equal steps, one a frame. StartMonsterStep works out the step
 * and the number of frames and leaves both in the record, and StepActiveMonster uses them up. The
 * monster itself changes its square, and if need be its map, in the frame in which its sprite
 * crosses the border. Both functions use the result of Find() unchecked, so the caller must know
 * that the monster still exists.
 */
#include "game/actors/monster_walk.h"

#include <memory>
#include <utility>

#include "data/monsters/monster_type.h"
#include "game/actors/active_monster.h"
#include "game/actors/sprite_step.h"
#include "game/sound/footsteps.h"
#include "game/window/placement.h"
#include "game/window/square_window.h"
#include "graphics/view/view_grid.h"

namespace {

constexpr int kFramesPerWalk = 4;

// Only those are heard that walk on the floor and are both wide and tall.
bool HasFootsteps(const SMonsterBaseType* base) {
  return base != nullptr && base->size <= 1 && base->placementFlag != 0 && base->pathFlag != 0;
}

// Hands the monster over to the next section, with its effects and what it carries. False, with
// nothing changed, when that has no id to spare.
bool ChangeMap(SMonster& monster, SMap& from, SMap& to) {
  // The new id and the new container are fetched before anything is moved, as either may be
  // refused.
  const uint8_t id = to.NewMonsterId();
  if (id == 0) return false;
  if (SItemContainer* carried = from.FindContainerById(monster.containerId)) {
    SItemContainer* moved = to.AddContainer();
    if (moved == nullptr) return false;
    moved->flags = carried->flags;
    moved->Transfer(*carried);
    from.DeleteContainer(monster.containerId);
    monster.containerId = moved->id;
  } else {
    monster.containerId = 0;
  }
  // The effects are filed under the monster's id, so they are taken out under the old one and
  // renumbered before the monster gets its new id.
  if (std::unique_ptr<SMapEffectSet> effects = from.effects.RemoveEffectSet(monster.id)) {
    effects->id = id;
    to.effects.AddEffectSet(std::move(effects));
  }
  to.AddMonster(from.RemoveMonster(monster)).id = id;
  return true;
}

bool MoveMonsterSquare(const SquareWindow& window, SquarePlacement& placement,
                       SActiveMonster& record, Point to) {
  SMonster& monster = *record.monster.Find();
  SMap& home = record.monster.Map();
  SMap* map = window.GetMapOfSquare(to);
  if (map == nullptr || !HasFreeSlot(*window.GetSquare(to))) return false;
  // Its square knows it by the id that it has on its old map.
  const SMonster before = monster;
  // ChangeMap runs only when the square belongs to another map. A monster with an objectId does
  // not cross over at all.
  if (map != &home && (monster.objectId != 0 || !ChangeMap(monster, home, *map))) return false;
  placement.LeaveSquare(record.at, before);
  placement.EnterSquare(to, monster);
  // The map and the id may both be new, and the old handle would then answer null.
  record.monster = MonsterHandle(*map, monster);
  record.at = to;
  return true;
}

}  // namespace

void StartMonsterStep(SViewGrid& grid, const NearbyMonsters& nearby, const Footing& footing,
                      SActiveMonster& record, SquareShare share) {
  SMonster& monster = *record.monster.Find();
  const Point goal = nearby.PlaceMonsterSprite(record.target, *monster.type, share);
  // The way from the sprite's present place, counted from its own square. If the place is the same
  // in both squares, it is exactly one whole square, and each of the four frames covers a quarter.
  const Point way = goal - grid.monsters[monster.viewSlot].GetPlace() +
                    (record.target - record.at) * kWholeSquare;
  record.step = {way.x / kFramesPerWalk, way.y / kFramesPerWalk};
  record.framesLeft = kFramesPerWalk;
  // The others only shift within their own square, without a walking picture or a sound.
  if (!record.IsMoving()) return;
  monster.SetMode(MonsterMode::Walking, SMonster::kWalkTicks);
  if (HasFootsteps(monster.type->baseType)) PlayFloorSoundAt(footing, record.at);
}

bool StepActiveMonster(SViewGrid& grid, const SquareWindow& window, SquarePlacement& placement,
                       SActiveMonster& record) {
  SViewMonster& sprite = grid.monsters[record.monster.Find()->viewSlot];
  const SpriteStep step = StepSprite(sprite, record.step);
  if (step.Crosses()) {
    const Point to = record.at + step.crossing;
    // On a refusal the record ends at once and the sprite keeps its last place, short of the
    // border.
    if (to != record.target || !MoveMonsterSquare(window, placement, record, to))
      record.framesLeft = 0;
    if (record.framesLeft == 0) return true;
  }
  sprite.SetPlace(step.place);
  return --record.framesLeft == 0;
}
