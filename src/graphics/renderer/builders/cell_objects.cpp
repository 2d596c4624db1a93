/*
 * Draws the object that stands in a cell, choosing the method by its kind. Sprites go through a
 * common route: a part's fractions give a spot, the spot gives a billboard, and the billboard adds
 * itself to the scene. Standing and hanging objects then lay further parts over that first
 * billboard, while a pillar repeats one picture at four corners. Panels, doorways and force planes
 * are passed on to their own builders.
 */
#include <array>

#include "graphics/fixed_math.h"
#include "graphics/renderer/builders/billboard.h"
#include "graphics/renderer/builders/builders.h"

namespace {

// The last part of a record is used by doors alone.
constexpr size_t kSpriteParts = 6;

std::optional<SpriteSpot> SpotOf(const Scene& scene, Point square, const ViewPart& part, int height,
                                 SpriteSize size) {
  return FindSpot(scene, square, PointInSquare(part.x, part.y), height, size);
}

Billboard ObjectBillboard(Scene& scene, const SpriteSpot& spot, const ViewPart& part, int light,
                          bool hanging) {
  const SPictureData picture = scene.PictureOf(part);
  const int anchor = scene.textures.Anchor(part.picture);
  // The anchor counts rows below the spot for a standing object and rows above it for a hanging
  // one. With 40 rows and an anchor of 8, standing leaves 32 above and 8 below; hanging leaves 8
  // above and 32 below.
  Rect place = spot.Place(picture, hanging ? picture.Height() - anchor : anchor);
  // Place doubles a halved width and can lose a unit: 101 becomes 50 on either side, or 100.
  place.width = spot.ToScreen(picture.Width());  // as that of the parts which are laid over it
  return {picture, place, spot.depth, light};
}

// The first `count` parts, each by itself.
void AddSprites(Scene& scene, Point square, size_t count, int height, SpriteSize size) {
  const SViewCell& cell = scene.Cell(square);
  // `count` must not exceed the number of parts, since first() does not allow for a shorter span.
  for (const ViewPart& part : std::span(cell.object.parts).first(count)) {
    if (part.picture == 0) continue;
    // Each part has a point of its own, so one that is too near or too far drops out without the
    // others.
    if (const auto spot = SpotOf(scene, square, part, height, size)) {
      ObjectBillboard(scene, *spot, part, cell.light, false).AddAcrossStoreys(scene);
    }
  }
}

// Here part.x and part.y are pixels from the top left of the base picture, not fractions of the
// square as in SpotOf.
void AddSpritePart(Scene& scene, const SpriteSpot& spot, const Billboard& base,
                   const ViewPart& part) {
  const SPictureData picture = scene.PictureOf(part);
  // Edges are scaled rather than sizes, so parts that touch in the picture touch on the view. At
  // scale 100, x 10 and width 7 give edges 15 and 26; scaling the width alone would end at 15 + 10
  // = 25.
  const Rect place = Rect::FromEdges(spot.ToScreen(part.x), spot.ToScreen(part.y),
                                     spot.ToScreen(part.x + picture.Width()),
                                     spot.ToScreen(part.y + picture.Height()));
  // One unit nearer than the base, so that the part sorts in front of the picture it covers.
  Billboard{picture, place.Moved(base.place.Origin()), base.depth - 1, base.light}.AddAcrossStoreys(
      scene);
}

void BuildStandingObject(Scene& scene, Point square) {
  const SViewCell& cell = scene.Cell(square);
  const SViewObject& object = cell.object;
  const ViewObjectKind above = scene.Cell(square, Storey::Upper).object.kind;
  const bool hanging = object.kind == ViewObjectKind::Hanging;
  const int hook = above == ViewObjectKind::Block ? kFirstCeiling : kSecondCeiling;
  const auto spot =
      SpotOf(scene, square, object.parts[0], hanging ? hook : HeightAboveGround(object.elevation),
             SpriteSize::Object);
  if (!spot) return;

  const Billboard base = ObjectBillboard(scene, *spot, object.parts[0], cell.light, hanging);
  // Under a block or a ceiling the base stays one polygon of the lower storey instead of being
  // split at the first ceiling.
  if (above == ViewObjectKind::Block || above == ViewObjectKind::Ceiling) {
    base.AddTo(scene, Layer::LowerStorey);
  } else {
    base.AddAcrossStoreys(scene);
  }
  for (const ViewPart& part : std::span(object.parts).subspan(1, kSpriteParts - 1)) {
    if (part.picture != 0) AddSpritePart(scene, *spot, base, part);
  }
}

// A pillar's flat picture stands at its near surface. As the view turns, that goes round a
// diamond, whose radius is half the picture's width.
Point TowardEye(int angle, int pictureWidth) {
  constexpr int kQuarter = 90;
  const auto past = [&](int degrees, int sign) {
    // The 16.16 angle is cut to whole degrees, and 90 of them make the full radius r. The shift is
    // {0, r} at 0 degrees, {r, 0} at 90, {0, -r} at 180 and {-r, 0} at 270, so neighbouring
    // branches agree where they meet.
    return (sign * (angle - degrees * kFixedOne) >> 16) * pictureWidth * kHalfSquare /
           (kQuarter * kPixelsPerSquare);
  };
  if (angle < kQuarter * kFixedOne) return {past(0, 1), past(kQuarter, -1)};
  if (angle < 2 * kQuarter * kFixedOne) return {past(2 * kQuarter, -1), past(kQuarter, -1)};
  if (angle <= 3 * kQuarter * kFixedOne) return {past(2 * kQuarter, -1), past(3 * kQuarter, 1)};
  return {past(4 * kQuarter, 1), past(3 * kQuarter, 1)};
}

void BuildPillar(Scene& scene, Point square) {
  const SViewCell& cell = scene.Cell(square);
  const SPictureData picture = scene.PictureOf(cell.object.parts[0]);
  // Half the picture's width in map units, the same length as the radius in TowardEye.
  const int inset = picture.Width() * kHalfSquare / kPixelsPerSquare;
  const int outset = kSquareSize - inset;
  const Point shift = TowardEye(scene.camera.Angle(), picture.Width());
  const Point fromEye = scene.FromEye(square);
  const Point squareMiddle = {fromEye.x * kSquareSize + kHalfSquare,
                              fromEye.y * kSquareSize + kHalfSquare};
  constexpr std::array<Point, 4> kCorners = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  for (const Point corner : kCorners) {
    const Point point = {corner.x < 0 ? inset : outset, corner.y < 0 ? inset : outset};
    const auto spot = FindSpot(scene, square, point + shift, kGround, SpriteSize::Natural);
    if (!spot) continue;
    // The middle is counted from the eye's square and moved one unit toward the corner. In the
    // eye's own column, looking north, x is kHalfSquare - 1 or + 1, so the pair is split; in a
    // column further left both corners are mirrored.
    const bool mirrored = IsLeftOfMiddle(scene.camera.Heading(), squareMiddle + corner);
    Billboard{picture, spot->Place(picture, 0), spot->depth, cell.light, mirrored}.AddTo(
        scene, Layer::LowerStorey);
  }
}

}  // namespace

void DrawCellObjectByKind(Scene& scene, Point square) {
  const SViewObject& object = scene.Cell(square).object;
  const int height = HeightAboveGround(object.elevation);
  switch (object.kind) {
    case ViewObjectKind::Standing:
    case ViewObjectKind::Hanging: return BuildStandingObject(scene, square);
    case ViewObjectKind::Panel: return BuildPanelObject(scene, square);
    case ViewObjectKind::Pillar: return BuildPillar(scene, square);
    case ViewObjectKind::Doorway: return BuildDoorway(scene, square);
    case ViewObjectKind::ForcePlane: return BuildForcePlane(scene, square);
    case ViewObjectKind::Group:
      // A group stands on the ground whatever its elevation says.
      return AddSprites(scene, square, kSpriteParts, kGround, SpriteSize::Object);
    case ViewObjectKind::LargeSprite:
      return AddSprites(scene, square, 1, height, SpriteSize::Large);
    case ViewObjectKind::Trap:
      return AddSprites(scene, square, kSpriteParts, height, SpriteSize::Object);
    default: return;  // nothing, or part of the floor, the walls or the ceiling
  }
}
