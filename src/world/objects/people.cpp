/*
 * Draws house doors and people on the side of a wall and hands what is done to them to
 * ObjectActions. Both turn a use into a call of KnockCityDoor, the door with a quiet knock and the
 * person with a plain one. A person also reports an assault when hit or when a harmful spell is
 * cast.
 */
#include "world/objects/people.h"

#include "data/content.h"
#include "world/objects/object_reactions.h"
#include "world/objects/side_drawing.h"
#include "world/people_protection.h"
#include "world/roles/object_actions.h"
#include "world/roles/script_services.h"
#include "world/world_context.h"

namespace {

// In the middle of the wall, on the ground.
constexpr Point kCityDoorPlace{kPlacementUnits / 2, 1};

}  // namespace

void SMapObjectCityDoor::BuildSide(const SideView& view) const {
  BuildSide2(view);
  SetSymbol(view, MapSymbol::CityDoor);
}

void SMapObjectCityDoor::BuildSide2(const SideView& view) const {
  DrawOnWall(view, kCityDoorPlace, SidePicture(view, 0), SidePicture(view, 1));
}

void SMapObjectCityDoor::HandleEvent(ObjectEvent& event) const {
  if (event.trigger != Trigger::Use) return;
  ObjectActions& actions = event.world.objectActions;
  const bool letIn = actions.KnockCityDoor(event.map, event.instance, *this, Knock::Quiet);
  // The entry is marked only when the knock returned true, and the same result picks the sound.
  if (letIn) actions.MarkEnteredByCityDoor();
  PlayNearSound(event.world, letIn ? "bsnd_cdooropen" : "bsnd_cdoorclosed");
}

void SMapObjectNpc::BuildSide(const SideView& view) const {
  DrawOnFloor(view, *this, SidePicture(view, 0));
  SetSymbol(view, MapSymbol::Npc);
}

void SMapObjectNpc::HandleEvent(ObjectEvent& event) const {
  const WorldContext& world = event.world;
  if (event.trigger == Trigger::Use) {
    // The result is dropped, so no entry is marked and no sound is played here.
    world.objectActions.KnockCityDoor(event.map, event.instance, *this, Knock::Plain);
  } else if (event.trigger == Trigger::Hit ||
             (event.trigger == Trigger::Spell &&
              world.content.spells.IsHarmful(world.scripts.GetSpellName()))) {
    ReportAssault(world);
  }
}
