#pragma once

#include <cstdint>

#include "core/geometry/geometry.h"

class SItemContainer;
class SMap;
struct SMonster;
struct SViewMonster;

// Puts what a map holds onto the squares of the window. Places are in the map's own coordinates.
class MapPlacement {
 public:
  virtual ~MapPlacement() = default;

  // False when neither that square nor one next to it has room.
  virtual bool PlaceSectionMonster(SMap& map, SMonster& monster, Point at) = 0;
  virtual void RemoveMonsterFromSquare(SMap& map, SMonster& monster) = 0;
  virtual void PutContainerOnSquare(SMap& map, SItemContainer& container, Point at) = 0;

  [[nodiscard]] virtual uint16_t NextMonsterSlot() = 0;
  [[nodiscard]] virtual uint16_t NextPileId() = 0;
  // The record of a monster's view slot. Slot 0 is one that is never drawn.
  [[nodiscard]] virtual SViewMonster& GetMonsterSprite(int viewSlot) = 0;
};
