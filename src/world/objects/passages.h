#pragma once

#include "world/objects/map_object_type.h"

// A stair in a wall. The lowest bit of its instance's lockTrap makes it lead down.
class SMapObjectStair : public SMapObjectType {
 public:
  bool IsBlocking(const SResourceEx* instance) const override;
  void BuildCell(const CellView& view) const override;
  void UpdateCell(const CellView& view) const override;
  std::string_view GetLoopSound(const SoundSource& source) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// A hole in the floor or the ceiling. While it is on, it has a ladder.
class SMapObjectHole : public SMapObjectType {
 public:
  void BuildCell(const CellView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// A teleporter, with the square's wallType as its glow. It is also a place to arrive at.
class SMapObjectTeleport : public SMapObjectType {
 public:
  void BuildCell(const CellView& view) const override;
  void UpdateCell(const CellView& view) const override;
  std::string_view GetLoopSound(const SoundSource& source) const override;
  void HandleEvent(ObjectEvent& event) const override;
};
