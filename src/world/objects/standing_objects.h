#pragma once

#include "world/objects/map_object_type.h"

struct SItemType;

// Stands in the way if its type is Solid, while it is visible.
class OptionalObstacle : public SMapObjectType {
 public:
  bool IsBlocking(const SResourceEx* instance) const override;
};

// Stands in the way while it is visible.
class Furniture : public SMapObjectType {
 public:
  bool IsBlocking(const SResourceEx* instance) const override;
};

// Any standing or hanging thing. The square's wallType is an animation that is laid over it.
class SMapObjectBlock : public OptionalObstacle {
 public:
  void Place(SResourceEx& instance) const override;
  void BuildCell(const CellView& view) const override;
  void UpdateCell(const CellView& view) const override;
  std::string_view GetLoopSound(const SoundSource& source) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// A standing or hanging thing that is itself animated, such as a camp fire.
class SMapObjectBlockAnim : public OptionalObstacle {
 public:
  void BuildCell(const CellView& view) const override;
  void UpdateCell(const CellView& view) const override;
  std::string_view GetLoopSound(const SoundSource& source) const override;
};

// A pillar at each corner of the square.
class SMapObjectPillar : public SMapObjectType {
 public:
  void BuildCell(const CellView& view) const override;
};

// A tree in the middle of its square.
class SMapObjectTree : public OptionalObstacle {
 public:
  void BuildCell(const CellView& view) const override;
};

// A bush, a little off the middle of its square.
class SMapObjectBush : public OptionalObstacle {
 public:
  void BuildCell(const CellView& view) const override;
};

// A plant that can be picked once, for an ingredient.
class SMapObjectFlower : public SMapObjectType {
 public:
  void BuildCell(const CellView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;

  // The ingredient that a flower of this type yields in that palette; null for none.
  const SItemType* FindItemTypeForObject(const WorldContext& world, PaletteId palette) const;
};

// A pedestal with one picture for on and one for off.
class SMapObjectStand : public Furniture {
 public:
  void BuildCell(const CellView& view) const override;
};

// A piece of furniture that may carry a text.
class SMapObjectTable : public Furniture {
 public:
  void BuildCell(const CellView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// Scatters up to four copies of the square's object, whatever its type, over the places that the
// low seven bits of objectExtra choose.
class SMapObjectGroup : public SMapObjectType {
 public:
  void BuildCell(const CellView& view) const override;
  void UpdateCell(const CellView& view) const override;
  std::string_view GetLoopSound(const SoundSource& source) const override;
};
