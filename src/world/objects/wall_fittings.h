#pragma once

#include "world/objects/map_object_type.h"

// What the two wall decorations share: they sound while they burn, and may lead somewhere.
class AnimatedFitting : public SMapObjectType {
 public:
  void Place(SResourceEx& instance) const override;
  void UpdateSide2(const SideView& view) const override;
  std::string_view GetLoopSound(const SoundSource& source) const override;
  std::string_view GetLoopSound2(const SoundSource& source) const override;
};

// Something that hangs on a wall, such as a torch or a plaque. It may carry a text.
class SMapObjectWallDecor : public AnimatedFitting {
 public:
  void BuildSide(const SideView& view) const override;
  void BuildSide2(const SideView& view) const override;
  void UpdateSide(const SideView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// Something that stands against a wall, such as a fountain or a ladder.
class SMapObjectWallFloorDecor : public AnimatedFitting {
 public:
  void BuildSide(const SideView& view) const override;
  void BuildSide2(const SideView& view) const override;
  void UpdateSide(const SideView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// A window that is lit from within after dark.
class SMapObjectCityWindow : public SMapObjectType {
 public:
  void BuildSide(const SideView& view) const override;
  void BuildSide2(const SideView& view) const override;
  void UpdateSide(const SideView& view) const override;
  void UpdateSide2(const SideView& view) const override;

 private:
  void Flicker(const SideView& view, int firstLight) const;
};

// A sign that stands before a wall, as its decoration or in place of its face.
class SMapObjectSign : public SMapObjectType {
 public:
  void BuildSide(const SideView& view) const override;
};

// A chest at the foot of a wall.
class SMapObjectContainer : public SMapObjectType {
 public:
  void BuildSide(const SideView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};

// A niche that shows what lies in it.
class SMapObjectShelf : public SMapObjectType {
 public:
  void BuildSide(const SideView& view) const override;
  void HandleEvent(ObjectEvent& event) const override;
};
