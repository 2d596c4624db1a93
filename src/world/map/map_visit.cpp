// The part of SMap that fills the window when the player arrives.

#include <span>

#include "data/content.h"
#include "data/items/item_type_table.h"
#include "world/map/map.h"
#include "world/roles/map_placement.h"
#include "world/roles/world_time.h"
#include "world/world_context.h"

namespace {

constexpr Rect kWholeMap{0, 0, kWindowSize, kWindowSize};

// The flag is set even when the roll yields nothing, so a container that came out empty, or that
// the player has emptied, is not filled again on the next visit.
void FillOnce(SItemContainer& container, std::span<const SItemDrop> drops, WorldContext& world) {
  if ((container.flags & SItemContainer::kDropsMade) != 0) return;
  world.content.itemTypes.CreateRandomItems(drops, container, world.random);
  container.flags |= SItemContainer::kDropsMade;
}

}  // namespace

// Has to run before a caller takes references into monsters_ or containers_, because LoadContents
// deletes the monsters and every container that is not kept. A lastVisit of 0 means no visit yet:
// the contents are still as LoadResources read them and need no renewal.
void SMap::BeginVisit(int32_t minutes) {
  if (lastVisit != 0 && int64_t{minutes} - lastVisit > kRenewalMinutes) LoadContents();
  lastVisit = minutes;
}

bool SMap::IsPresent(const SMonster& monster) { return IsShown(FindObjectById(monster.objectId)); }

// Makes the items a visit would make, but fills no window. With withPeople it follows LoadState,
// where people's goods come from their type's loot; without it, LoadWholeState, which leaves such
// goods to the container's own drops.
void SMap::BeginCertainVisit(int32_t minutes, bool withPeople, const SItemTypeTable& itemTypes,
                             SRandom& random) {
  const auto fill = [&](SItemContainer& container, std::span<const SItemDrop> drops) {
    if ((container.flags & SItemContainer::kDropsMade) != 0) return;
    itemTypes.CreateCertainItems(drops, container, random);
    container.flags |= SItemContainer::kDropsMade;
  };
  // In the order of LoadState and LoadWholeState.
  BeginVisit(minutes);
  for (SMonster& monster : monsters_) {
    if (!withPeople || !monster.type->IsPerson() || !IsPresent(monster)) continue;
    if (SItemContainer* goods = FindContainerById(monster.containerId))
      fill(*goods, monster.type->loot);
  }
  for (SItemContainer& container : containers_) fill(container, container.drops);
}

void SMap::PlaceContainers(Rect area, WorldContext& world) {
  for (SItemContainer& container : containers_) {
    // Filling comes before the area test, so each container gets its items whatever part of the
    // map is shown; the area only decides which ones are put on a square.
    FillOnce(container, container.drops, world);
    const Point at{container.x, container.y};
    if (area.Contains(at)) world.placement.PutContainerOnSquare(*this, container, at);
  }
}

void SMap::LoadState(Rect area, Point to, SquareGrid& window, WorldContext& world) {
  BeginVisit(world.time.GetMinutes());
  if (records_.ReadSquares(*this, area, to, window) == RecordOutcome::Missing) return;
  for (SMonster& monster : monsters_) {
    monster.type->MarkUsed(world.sounds);
    if (!IsPresent(monster)) continue;
    // People only get their goods here and are not put on the window, which is left to
    // PlacePeople. Other monsters are placed at once if they stand in the area.
    if (monster.type->IsPerson()) {
      SItemContainer* goods = FindContainerById(monster.containerId);
      if (goods != nullptr) FillOnce(*goods, monster.type->loot, world);
    } else if (area.Contains(monster.GetSquare())) {
      world.placement.PlaceSectionMonster(*this, monster, monster.GetSquare());
    }
  }
  // Follows the loop above because goods filled there already carry kDropsMade, so they do not get
  // the container's own drops on top of the person's loot.
  PlaceContainers(area, world);
}

void SMap::LoadWholeState(SquareGrid& window, WorldContext& world) {
  BeginVisit(world.time.GetMinutes());
  if (records_.ReadSquares(*this, kWholeMap, {}, window) == RecordOutcome::Missing) return;
  for (SMonster& monster : monsters_) {
    // A hidden monster needs its pictures too, for a script may show it at any time.
    monster.type->MarkUsed(world.sounds);
    // Unlike in LoadState, people are placed together with the monsters, and no area test is
    // needed as the whole map is shown.
    if (IsPresent(monster)) {
      world.placement.PlaceSectionMonster(*this, monster, monster.GetSquare());
    }
  }
  PlaceContainers(kWholeMap, world);
}

// Completes LoadState for the same area. It belongs after it, since BeginVisit may still replace
// the monsters.
void SMap::PlacePeople(Rect area, MapPlacement& placement) {
  for (SMonster& monster : monsters_) {
    if (monster.type->IsPerson() && IsPresent(monster) && area.Contains(monster.GetSquare())) {
      placement.PlaceSectionMonster(*this, monster, monster.GetSquare());
    }
  }
}
