#pragma once

#include "world/objects/map_object_type.h"

// A block that fills its square. A hidden one lets the player through.
class SMapObjectWall : public SMapObjectType {
 public:
  bool IsBlocking(const SResourceEx* instance) const override;
  void BuildCell(const CellView& view) const override;
  void BuildCell2(const UpperCellView& view) const override;
};

// An overlay that is painted on the face of a wall.
class SMapObjectWallLine : public SMapObjectType {
 public:
  void BuildSide(const SideView& view) const override;
  void BuildSide2(const SideView& view) const override;
};

// A floor. As the object of an upper storey it is a ceiling with a roof above it.
class SMapObjectTexture : public SMapObjectType {
 public:
  void BuildCell2(const UpperCellView& view) const override;
};

// A bridge that crosses a square in the upper storey.
class SMapObjectFootbridge : public SMapObjectType {
 public:
  void BuildCell2(const UpperCellView& view) const override;
};

// A picture on the floor, perhaps animated. Item commands aimed at it act on what lies on the
// player's square.
class SMapObjectTextureDecor : public SMapObjectType {
 public:
  void BuildCell(const CellView& view) const override;
  void UpdateCell(const CellView& view) const override;
  std::string_view GetLoopSound(const SoundSource& source) const override;
  void ExecCommand(const ObjectTarget& target, CommandCall& call) const override;
};
