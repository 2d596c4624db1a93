/*
 * Places the eye behind the player and maps points from the grid to camera space and on to the
 * screen. SetView fixes the projection and the fog, and UpdateCamera the place and direction; the
 * other methods only read what these two have stored. CellToView turns a map point into sideways
 * distance, height and depth, and ProjectPoint divides by that depth.
 */
#include "graphics/renderer/camera.h"

#include <algorithm>
#include <cstdint>

#include "graphics/fixed_math.h"
#include "graphics/raster/edge_step.h"
#include "graphics/renderer/dimensions.h"
#include "graphics/view/view_grid.h"

namespace {

// The width of the projection plane.
constexpr int kReferenceWidth = 1158;
// How far the horizon lies above the middle of the view, in reference pixels.
constexpr int kHorizonOffset = 70;
// Squares just outside the field of view may hold things that reach into it.
constexpr int kMarginDegrees = 2;

constexpr int kQuarterTurn = kFullTurnDegrees / 4;
constexpr int kFixedToMapBits = 16 - kSquareBits;

constexpr int HalfAngleSine(int degrees) {
  return FixSinFull(DegreesToRadians(degrees * kFixedOne / 2)) >> 3;
}
constexpr int HalfAngleCosine(int degrees) {
  return FixCosFull(DegreesToRadians(degrees * kFixedOne / 2)) >> 3;
}

constexpr int kFocalDistance =
    kReferenceWidth / 2 * HalfAngleCosine(kFieldOfViewDegrees) / HalfAngleSine(kFieldOfViewDegrees);
static_assert(kFocalDistance == 1002);

// Puts the projection plane half a square ahead of the player.
constexpr int kEyeOffset = kFocalDistance - kHalfSquare;

// Indexed by quarter turns from north through west. Exact vectors spare the common views the
// rounding of the sine table.
constexpr Point kAxisDirections[] = {
    {0, -kSquareSize}, {-kSquareSize, 0}, {0, kSquareSize}, {kSquareSize, 0}};

// A fog may start far behind the eye, and then veils what is near as well.
int FogToDepth(int fog) {
  constexpr int kFarthest = SViewGrid::kSide * kFogUnitsPerSquare;
  return kSquareSize * std::clamp(fog, -kFarthest, kFarthest) / kFogUnitsPerSquare + kFocalDistance;
}

int Scaled(int length, int sine) { return length * sine >> kSquareBits; }

}  // namespace

void Camera::SetView(const SViewGrid& grid, Size view) {
  view_ = view;
  // Even with no fog distance this leaves 1001, which is beyond the near distance of 512.
  far_ = FogToDepth(std::max(grid.fogEnd, 0)) - 1;
  // At least 1, because ShadeAt divides by it.
  fogDepth_ = std::max(far_ - FogToDepth(grid.fogStart), 1);
  centre_ = {view.width * kSubpixels / 2,
             view.height * kSubpixels / 2 -
                 view.width * kHorizonOffset * kSubpixels / kReferenceViewWidth};
  // Holds 19 fractional bits, of which ProjectPoint drops 15 to leave 28.4. In a view 380 wide, a
  // point 579 to the side at depth 1002 lands about 190 pixels from the centre, at the edge.
  projectionScale_ = (view.width * kFocalDistance << kSquareBits) / kReferenceWidth << 9;
}

void Camera::UpdateCamera(const SViewGrid& grid) {
  angle_ = WrapDegrees(grid.cameraAngle);
  if (angle_ % kQuarterTurn == 0) {
    direction_ = kAxisDirections[angle_ / kQuarterTurn];
    axis_ = direction_.x == 0 ? ViewAxis::NorthSouth : ViewAxis::EastWest;
  } else {
    // Angle 0 looks north while the cosine starts from east, hence the quarter turn. The map's y
    // grows southward, hence the minus.
    const int radians = DegreesToRadians(WrapDegrees(angle_ + kQuarterTurn));
    direction_ = {FixCosFull(radians) >> kFixedToMapBits,
                  -(FixSinFull(radians) >> kFixedToMapBits)};
    axis_ = ViewAxis::None;
  }
  // Needs the new direction. Looking north, the eye lies 490 units south of the player.
  eye_ = {(grid.cameraX >> kFixedToMapBits) - Scaled(kEyeOffset, direction_.x),
          (grid.cameraY >> kFixedToMapBits) + Scaled(kEyeOffset, -direction_.y)};
}

int Camera::FocalDistance() { return kFocalDistance; }

Point Camera::ViewEnd() const { return {view_.width * kSubpixels, view_.height * kSubpixels}; }

ViewHeading Camera::Heading() const {
  // Half a quarter is added to round to the nearest: 44 is still north, 45 is west, and 315 wraps
  // round to north.
  return static_cast<ViewHeading>(WrapDegrees(angle_ + kQuarterTurn / 2) / kQuarterTurn);
}

std::array<Point, 3> Camera::ViewTriangle() const {
  constexpr int kDegrees = kFieldOfViewDegrees + kMarginDegrees;
  const int halfWidth = far_ * HalfAngleSine(kDegrees) / HalfAngleCosine(kDegrees);
  const Point farCentre = eye_ + Point{Scaled(far_, direction_.x), -Scaled(far_, -direction_.y)};
  const Point toRight = {Scaled(halfWidth, -direction_.y), Scaled(halfWidth, direction_.x)};
  return {eye_, farCentre - toRight, farCentre + toRight};
}

Vertex Camera::CellToView(Point point, int height) const {
  const int64_t x = point.x - eye_.x;
  const int64_t y = point.y - eye_.y;
  return {static_cast<int>((y * direction_.x - x * direction_.y) >> kSquareBits), height,
          static_cast<int>((x * direction_.x + y * direction_.y) >> kSquareBits)};
}

Vertex Camera::ProjectPoint(Vertex vertex) const {
  constexpr int kScaleBits = 15;
  // The depth must not be 0; ClipPolygon cuts to the near distance before it calls this. The depth
  // itself is kept for the shading that follows.
  const int64_t scale = projectionScale_ / vertex.z;
  vertex.x = static_cast<int>(scale * vertex.x >> kScaleBits) + centre_.x;
  vertex.y = static_cast<int>(-scale * vertex.y >> kScaleBits) + centre_.y;
  return vertex;
}

int Camera::SpriteScale(int size, int depth) const {
  // At size 0, depth 1002 and a view 380 wide this is 1024, or 16 subpixels: one screen pixel for
  // each picture pixel.
  return kSquareSize * (size + kFocalDistance) / depth * view_.width / kReferenceViewWidth;
}

int Camera::ShadeAt(int depth, int light, int factor) const {
  // Clearness is 1024 where the fog starts, so that normal light gives a full shade there.
  constexpr int kClear = 1024;
  constexpr int kShadeBits = 11;
  static_assert(kClear * kNormalLight >> kShadeBits == kFullShade);
  // Halfway through the fog the clearness is 512, half the full shade. Nearer than its start it
  // exceeds 1024, so things there get brighter than full until the clamp stops them.
  const int64_t clearness = int64_t{(far_ - depth) * kClear / fogDepth_} * factor >> 16;
  return static_cast<int>(std::clamp<int64_t>(clearness * light >> kShadeBits, 0, INT16_MAX));
}
