#pragma once

#include <string_view>
#include <vector>

#include "pack/expression/scope.h"
#include "pack/output/digest.h"
#include "pack/picture/image.h"
#include "pack/source/family.h"
#include "pack/svg/drawing_library.h"

namespace pack {

// What the game expects of the pictures that serve one purpose.
struct PictureKind {
  std::string_view name;
  int width = 0;  // As drawn, upright; 0 when there is no usual size.
  int height = 0;
  bool fixedWidth = false;
  bool fixedHeight = false;
  bool seeThrough = false;
  bool transposed = false;
  bool edgeMasks = false;
};

// Which empty margins are cut from a see-through picture.
enum class Trim { None, All, Standing };

// One rendering of a drawing, and the pictures cut from it.
struct Rendering {
  const Drawing* drawing = nullptr;
  const PictureKind* kind = nullptr;
  Scope::Values arguments;
  int width = 0;
  int height = 0;
  int samples = 1;
  Trim trim = Trim::None;
  std::vector<Area> pieces;
  Place place;
};

// The pictures that are made and cached together, with their replacement palettes.
struct PictureJob {
  std::vector<Rendering> renderings;
  std::vector<Scope::Values> recolourings;
  bool dither = true;
  // Where the results go: the pieces of all renderings in order, and one palette a recolouring.
  std::vector<Asset> pictures;
  std::vector<Asset> palettes;

  Digest Key() const;
  // The data of the pictures, followed by that of the palettes.
  std::vector<Bytes> Run() const;
};

}  // namespace pack
