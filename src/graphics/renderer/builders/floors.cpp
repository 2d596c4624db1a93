/*
 * Lays the level surfaces of a square: floor, pit, low and high ceiling, and the fog outside the
 * map. Nearly all of them are one quad from AddLevel, which differs by height, material and layer.
 * BuildFloor turns to BuildPit for a sunken cell, and that adds walls down to a fog level. The
 * ceiling depends on the upper cell's object and on whether the grid shows the sky.
 */
#include <algorithm>

#include "graphics/fixed_math.h"
#include "graphics/renderer/builders/builders.h"
#include "graphics/renderer/builders/scene.h"
#include "graphics/renderer/builders/wall_outline.h"

namespace {

// The side of a pit is two storeys of wall, which fade downward. The factors are 16.16.
struct PitLevel {
  int height;
  int lightFactor;
};
// Each neighbouring pair bounds one wall, so the order must run from the top down.
constexpr PitLevel kPitLevels[] = {{kGround, kFixedOne}, {kPitFloor, 50000}, {kDeepPitFloor, 0}};

// The whole square at one height, facing the eye. The picture's first row lies to the north.
void AddLevel(Scene& scene, Point square, int height, const Material& material, int light,
              Layer layer) {
  const Point end = TexelEnd(material.picture);
  const auto corner = [&](int east, int south) {
    return scene.Corner(square, {east * kSquareSize, south * kSquareSize}, height,
                        {east * end.x, south * end.y});
  };
  Outline outline = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  // Corners run north-west, north-east, south-east, south-west; above height zero they become
  // north-west, south-west, south-east, north-east, which turns the winding over for a face seen
  // from below.
  if (height > 0) std::ranges::reverse(outline.Vertices().subspan(1));
  scene.AddPolygon(outline, material, light, layer);
}

void AddFogLevel(Scene& scene, Point square, int height, Layer layer) {
  AddLevel(scene, square, height, {}, 0, layer);
}

bool IsSunken(const Scene& scene, Point square) {
  // BuildPit asks about neighbours that may lie off the grid, so the bounds come first. Such a
  // square counts as not sunken and gets a wall.
  return SViewGrid::Contains(square.x, square.y) && scene.Cell(square).floor.sunken;
}

void BuildPit(Scene& scene, Point square, const SPictureData& picture) {
  for (const SquareSide& side : kSquareSides) {
    // No wall stands between two sunken squares, so they form one pit.
    if (IsSunken(scene, square + side.step)) continue;
    for (size_t i = 1; i < std::size(kPitLevels); ++i) {
      const PitLevel& top = kPitLevels[i - 1];
      const PitLevel& bottom = kPitLevels[i];
      Outline outline = WallOutline(scene, square, side.edge, top.height, bottom.height, picture);
      for (Vertex& vertex : outline.Vertices()) {
        // This relies on vertex.y still holding the wall's height. The upper wall fades from 65536
        // to 50000, about 76 percent, and the lower from 50000 to 0, so both have the same shade
        // where they meet.
        vertex.shade = (vertex.y == top.height ? top : bottom).lightFactor;
      }
      scene.AddPolygon(outline, {PolygonKind::PitWall, picture}, scene.Cell(square).light,
                       Layer::Pit);
    }
  }
  AddFogLevel(scene, square, kDeepPitFloor, Layer::Pit);
}

PolygonKind FloorKind(ViewAxis axis) {
  if (axis == ViewAxis::None) return PolygonKind::Floor;
  return axis == ViewAxis::NorthSouth ? PolygonKind::FloorAlongU : PolygonKind::FloorAlongV;
}

}  // namespace

void BuildFloor(Scene& scene, Point square) {
  if (scene.IsBlock(square, Storey::Lower)) return;
  const SViewCell& cell = scene.Cell(square);
  const auto& [ground, middle, top] = cell.floor.layers;
  const SPictureData picture = scene.textures.GetTexture(ground.picture, ground.palette);
  // A pit uses the ground picture for its sides; the other layers and any decoration are left out.
  if (cell.floor.sunken) return BuildPit(scene, square, picture);

  Material material = {FloorKind(scene.camera.Axis()), picture, {middle, top}};
  // A floor is made of three pictures at most, and its layers come first.
  if (cell.object.kind == ViewObjectKind::FloorDecoration && top.picture == 0) {
    material.overlayPicture = cell.object.parts[0].picture;
    material.overlayPalette = cell.object.parts[0].palette;
  }
  AddLevel(scene, square, kGround, material, cell.light, Layer::Floor);
}

void BuildCeiling(Scene& scene, Point square) {
  const SViewCell2& upper = scene.Cell(square, Storey::Upper);
  const auto addLowCeiling = [&](const ViewPart& part) {
    AddLevel(scene, square, kFirstCeiling, {PolygonKind::Floor, scene.PictureOf(part)},
             scene.Cell(square).light, Layer::LowerStorey);
  };
  // A block fills the upper storey, so the high ceiling is skipped and its underside is needed
  // just where the lower storey is open.
  if (upper.object.kind == ViewObjectKind::Block) {
    if (!scene.IsBlock(square, Storey::Lower)) {
      addLowCeiling(upper.object.parts[BlockPart::kUnderside]);
    }
    return;
  }
  if (!scene.grid.showsSky) {
    const SPictureData picture =
        scene.textures.GetTexture(scene.grid.skyPicture, scene.grid.skyPalette);
    AddLevel(scene, square, kSecondCeiling, {PolygonKind::Floor, picture}, upper.light,
             Layer::HighCeiling);
  }
  // A low ceiling is added as well as the high one, and takes the lower cell's light.
  if (upper.object.kind == ViewObjectKind::Ceiling) addLowCeiling(upper.object.parts[0]);
}

void DrawOutsideCell(Scene& scene, Point square) {
  // No cell is read here, because the square may lie outside the window.
  AddFogLevel(scene, square, kGround, Layer::Floor);
  if (!scene.grid.showsSky) AddFogLevel(scene, square, kSecondCeiling, Layer::HighCeiling);
}
