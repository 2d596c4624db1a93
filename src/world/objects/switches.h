#pragma once

#include "world/objects/map_object_type.h"

// A switch starts off. What it switches is up to its script.
class SwitchObject : public SMapObjectType {
 public:
  void Place(SResourceEx& instance) const override;
};

// A large lever on a wall.
class SMapObjectLever : public SwitchObject {
 public:
  void BuildSide(const SideView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// A switch that passes for a part of its wall: the automap does not show it.
class SMapObjectSecretSwitch : public SwitchObject {
 public:
  void BuildSide(const SideView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// A pressure plate. Only a script changes its state.
class SMapObjectFloorSwitch : public SwitchObject {
 public:
  void BuildCell(const CellView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};
