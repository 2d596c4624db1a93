/*
 * Adds the outer faces of a block, storey by storey. Sides that touch another block are left out,
 * since nobody can see them.
 */
#include "graphics/renderer/builders/builders.h"
#include "graphics/renderer/builders/scene.h"
#include "graphics/renderer/builders/wall_outline.h"

namespace {

void BuildStoreyWalls(Scene& scene, Point square, Storey storey) {
  if (!scene.IsBlock(square, storey)) return;
  const SPictureData picture =
      scene.PictureOf(scene.Cell(square, storey).object.parts[BlockPart::kWall]);
  for (size_t side = 0; side < kSquareSides.size(); ++side) {
    const Point beyond = square + kSquareSides[side].step;
    if (scene.IsBlock(beyond, storey)) continue;
    // A face takes its light and its overlay from the square that looks at it.
    const SViewCell2& onlooker =
        scene.Cell(SViewGrid::Contains(beyond.x, beyond.y) ? beyond : square, storey);
    Material material = {PolygonKind::Wall, picture};
    // The north side (0) of a block is the south side (2) of the square to its north, so the
    // painted face is looked up there.
    if (const ViewFace& face = onlooker.sides[OppositeSide(side)].face; face.painted) {
      material.overlayPicture = face.picture;
      material.overlayPalette = face.palette;
    }
    // The edges are given as seen from inside the block. Unless reversed, the faces would turn
    // away from those outside and be dropped.
    scene.AddPolygon(WallOutline(scene, square, kSquareSides[side].edge.Reversed(),
                                 BaseOf(storey) + kStoreyHeight, BaseOf(storey), picture),
                     material, onlooker.light, LayerOf(storey));
  }
}

}  // namespace

void BuildBlockWalls(Scene& scene, Point square) {
  BuildStoreyWalls(scene, square, Storey::Lower);
  BuildStoreyWalls(scene, square, Storey::Upper);
}
