/*
 * Answers questions about the squares of the grid and turns outlines into entries of the frame's
 * polygon list. Corner makes camera-space vertices, which AddPolygon clips and projects, while
 * AddProjected takes outlines that are already on the screen. Both end in ShadeAndAdd, which drops
 * what faces away and lights the rest. AddBackdrop leaves the shades as they came.
 */
#include "graphics/renderer/builders/scene.h"

#include "graphics/fixed_math.h"

namespace {

bool CanBePainted(const Material& material) {
  return material.kind == PolygonKind::Flat || !material.picture.IsEmpty();
}

}  // namespace

bool Scene::IsBlock(Point square, Storey storey) const {
  return SViewGrid::Contains(square.x, square.y) &&
         Cell(square, storey).object.kind == ViewObjectKind::Block;
}

bool Scene::HasBlocksNorthAndSouth(Point square, Storey storey) const {
  return IsBlock(square + Point{0, -1}, storey) && IsBlock(square + Point{0, 1}, storey);
}

Point Scene::FromEye(Point square) const {
  // The shift rounds down, so an eye at x 2600 is in column 2, and one at x -1 is in column -1,
  // not 0.
  return square - Point{camera.Eye().x >> kSquareBits, camera.Eye().y >> kSquareBits};
}

Vertex Scene::Corner(Point square, Point point, int height, Point texel) const {
  Vertex vertex =
      camera.CellToView(Point{square.x * kSquareSize, square.y * kSquareSize} + point, height);
  vertex.u = texel.x;
  vertex.v = texel.y;
  vertex.shade = kFixedOne;
  return vertex;
}

SPolygon* Scene::AddPolygon(Outline outline, const Material& material, int light, Layer layer) {
  const TextureMapping mapping = material.kind == PolygonKind::WallPicture
                                     ? TextureMapping::Affine
                                     : TextureMapping::Perspective;
  if (!CanBePainted(material) || !ClipPolygon(outline, camera, mapping)) return nullptr;
  return ShadeAndAdd(outline, material, light, layer);
}

SPolygon* Scene::AddProjected(Outline outline, const Material& material, int light, Layer layer) {
  if (!CanBePainted(material) || !ClipSprite(outline, camera)) return nullptr;
  return ShadeAndAdd(outline, material, light, layer);
}

void Scene::AddBackdrop(Outline outline, const Material& material) {
  if (ClipSprite(outline, camera) && outline.IsFrontFacing()) {
    polygons_.AddPolygon(outline.Vertices(), material, Layer::Background);
  }
}

SPolygon* Scene::ShadeAndAdd(Outline& outline, const Material& material, int light, Layer layer) {
  // The turn of an outline means something only on the screen, so this has to follow the
  // projection.
  if (!outline.IsFrontFacing()) return nullptr;
  for (Vertex& vertex : outline.Vertices()) {
    // Clipping has already given new corners their own depth and shade, so the fog is worked out
    // for the cut shape.
    vertex.shade = material.glows ? 0 : camera.ShadeAt(vertex.z, light, vertex.shade);
  }
  return polygons_.AddPolygon(outline.Vertices(), material, layer);
}
