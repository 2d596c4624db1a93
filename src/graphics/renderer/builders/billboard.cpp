/*
 * Turns a point in a square into an upright rectangle on the view and hands it to the scene as
 * polygons. FindSpot fixes the point's position, depth and scale, Place sizes a picture around it,
 * and a Billboard carries the result. Both adding methods end in AddRows, which cuts out a range
 * of screen rows.
 */
#include "graphics/renderer/builders/billboard.h"

#include <algorithm>

#include "graphics/fixed_math.h"

Rect SpriteSpot::Place(const SPictureData& picture, int rowsBelow) const {
  const int halfWidth = HalfOnScreen(picture.Width());
  return Rect::FromEdges(screen.x - halfWidth, screen.y - ToScreen(picture.Height() - rowsBelow),
                         screen.x + halfWidth, screen.y + ToScreen(rowsBelow));
}

std::optional<SpriteSpot> FindSpot(const Scene& scene, Point square, Point point, int height,
                                   SpriteSize size) {
  const Vertex vertex = scene.Corner(square, point, height);
  // Depth is tested before projection, and a vertex exactly on either limit is dropped too.
  if (vertex.z <= kNearDistance || vertex.z >= scene.camera.FarDistance()) return std::nullopt;
  const Vertex projected = scene.camera.ProjectPoint(vertex);
  return SpriteSpot{{projected.x, projected.y},
                    vertex.z,
                    scene.camera.SpriteScale(static_cast<int>(size), vertex.z)};
}

bool IsLeftOfMiddle(ViewHeading heading, Point point) {
  switch (heading) {
    case ViewHeading::North: return point.x < kHalfSquare;
    case ViewHeading::West: return point.y > kHalfSquare;
    case ViewHeading::South: return point.x > kHalfSquare;
    case ViewHeading::East: return point.y < kHalfSquare;
  }
  return false;
}

void Billboard::AddTo(Scene& scene, Layer layer) const {
  AddRows(scene, place.y, place.Bottom(), layer);
}

void Billboard::AddAcrossStoreys(Scene& scene) const {
  const int ceiling = scene.camera.RowOf(kFirstCeiling, depth);
  // With place.y 100, bottom 300 and the ceiling at row 180, rows 180 to 300 go to the lower
  // storey and 100 to 180 to the upper. A picture wholly on one side leaves the other range empty.
  AddRows(scene, std::max(place.y, ceiling), place.Bottom(), Layer::LowerStorey);
  AddRows(scene, place.y, std::min(place.Bottom(), ceiling), Layer::UpperStorey);
}

void Billboard::AddRows(Scene& scene, int top, int bottom, Layer layer) const {
  // Callers pass ranges within `place`, so this also keeps a zero height from the division below.
  if (top >= bottom) return;
  const Point end = TexelEnd(picture);
  const auto corner = [&](int x, int y) {
    const int u = (x == place.x) == mirrored ? end.x : 0;
    // v is measured from the top of the whole picture, not of the range, so the two pieces of a
    // split picture join without a jump.
    const auto v = static_cast<int>(int64_t{y - place.y} * end.y / place.height);
    return Vertex{x, y, depth, u, v, kFixedOne};
  };
  SPolygon* polygon = scene.AddProjected({corner(place.x, top), corner(place.Right(), top),
                                          corner(place.Right(), bottom), corner(place.x, bottom)},
                                         {PolygonKind::Sprite, picture}, light, layer);
  if (polygon) polygon->farDepth -= sortBias;
}

Billboard StandingBillboard(Scene& scene, const SpriteSpot& spot, int picture, int palette,
                            int light) {
  const SPictureData texture = scene.textures.GetTexture(picture, palette);
  return {texture, spot.Place(texture, scene.textures.Anchor(picture)), spot.depth, light};
}
