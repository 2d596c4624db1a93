#pragma once

#include <optional>

#include "core/geometry/geometry.h"
#include "graphics/renderer/builders/scene.h"

// The sizes of Camera::SpriteScale.
enum class SpriteSize { Natural = 0, Object = 512, Large = 1024 };

// Where a picture that faces the eye is fixed, as it lands on the view.
struct SpriteSpot {
  Point screen;  // 28.4
  int depth = 0;
  int scale = 0;

  int ToScreen(int pixels) const { return static_cast<int>(int64_t{scale} * pixels >> 6); }
  int HalfOnScreen(int pixels) const { return ToScreen(pixels) >> 1; }

  // The place of a picture that is centred on the spot and reaches `rowsBelow` rows below it.
  Rect Place(const SPictureData& picture, int rowsBelow) const;
};

// Nothing if it is too near or too far to be drawn.
std::optional<SpriteSpot> FindSpot(const Scene& scene, Point square, Point point, int height,
                                   SpriteSize size);

// The point of a square that a record gives as fractions, in map units.
constexpr Point PointInSquare(int x, int y) {
  constexpr int kFractionsPerUnit = kWholeSquare / kSquareSize;
  return {x / kFractionsPerUnit, y / kFractionsPerUnit};
}

constexpr int HeightAboveGround(int elevation) {
  return kGround + static_cast<int>(int64_t{kStoreyHeight} * elevation / kWholeStorey);
}

// Whether `point` lies left of the line through the middle of the square, for this heading. Things
// on that side are mirrored, so that a pair of them faces one another.
bool IsLeftOfMiddle(ViewHeading heading, Point point);

// A picture that faces the eye.
struct Billboard {
  SPictureData picture;
  Rect place;  // 28.4
  int depth = 0;
  int light = 0;
  bool mirrored = false;
  int sortBias = 0;  // it is painted as if it were this much nearer

  void AddTo(Scene& scene, Layer layer) const;
  // What reaches above the first ceiling is sorted with the upper storey.
  void AddAcrossStoreys(Scene& scene) const;

 private:
  void AddRows(Scene& scene, int top, int bottom, Layer layer) const;
};

// A picture that stands on `spot` with its anchor row.
Billboard StandingBillboard(Scene& scene, const SpriteSpot& spot, int picture, int palette,
                            int light);
