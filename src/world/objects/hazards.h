#pragma once

#include "world/objects/map_object_type.h"

// Spikes in the floor. They hold the player fast until they have sunk back.
class SMapObjectTrap : public SMapObjectType {
 public:
  void BuildCell(const CellView& view) const override;
  void UpdateCell(const CellView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// A web across a square, which a blow tears.
class SMapObjectWeb : public SMapObjectType {
 public:
  bool IsBlocking(const SResourceEx* instance) const override;
  void BuildCell(const CellView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// A field across a square, which only a script switches off.
class SMapObjectWallOfForce : public SMapObjectType {
 public:
  bool IsBlocking(const SResourceEx* instance) const override;
  void BuildCell(const CellView& view) const override;
  void UpdateCell(const CellView& view) const override;
  std::string_view GetLoopSound(const SoundSource& source) const override;
};
