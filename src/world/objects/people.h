#pragma once

#include "world/objects/map_object_type.h"

// The front door of a house. It never opens: using it calls on the person who lives there.
class SMapObjectCityDoor : public SMapObjectType {
 public:
  void BuildSide(const SideView& view) const override;
  void BuildSide2(const SideView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// A person behind a counter or in a window.
class SMapObjectNpc : public SMapObjectType {
 public:
  void BuildSide(const SideView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};
