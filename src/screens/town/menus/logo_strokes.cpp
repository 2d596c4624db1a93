/*
 * Builds the logo's strokes as lists of points, spaced by kStride at most before they are rounded.
 * MakeLogoStrokes() joins the lines and the arc of the picture with eight quarter arcs for the two
 * rings, and gives each stroke the delay after which it begins.
 */
#include "screens/town/menus/logo_strokes.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

// The strokes follow the lines of content/interface/pictures/title/maker.svg.

namespace {

// Each point uncovers three pixels by three, to its right and below.
constexpr double kStride = 2.8;
constexpr int kHalfPiece = 1;

constexpr Point kRingCentre{90, 86};
constexpr int kOuterRing = 76;
constexpr int kInnerRing = 66;
constexpr int kQuarterTurn = 90;

// The shift centres the three-pixel piece on the rounded point: 90 is stored as 89 and covers 89
// to 91.
void AddPoint(LogoStroke& stroke, double x, double y) {
  stroke.points.push_back({static_cast<int>(std::lround(x)) - kHalfPiece,
                           static_cast<int>(std::lround(y)) - kHalfPiece});
}

// Rounding up keeps within the stride: a length of 24 gives 9 steps of about 2.67. The absolute
// value admits arcs with a negative sweep.
int StepsAlong(double length) { return static_cast<int>(std::ceil(std::abs(length) / kStride)); }

// Angles are in degrees, clockwise from the right.
LogoStroke Arc(int startDelay, Point centre, int radius, int from, int sweep) {
  constexpr double kRadiansPerDegree = std::numbers::pi / 180;
  LogoStroke stroke{startDelay};
  const int steps = StepsAlong(radius * sweep * kRadiansPerDegree);
  for (int step = 0; step <= steps; ++step) {
    const double angle = (from + 1.0 * sweep * step / steps) * kRadiansPerDegree;
    AddPoint(stroke, centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
  }
  return stroke;
}

LogoStroke Line(int startDelay, Point from, std::initializer_list<Point> corners) {
  LogoStroke stroke{startDelay};
  AddPoint(stroke, from.x, from.y);
  for (const Point to : corners) {
    const int steps = StepsAlong(std::hypot(to.x - from.x, to.y - from.y));
    // Starts at 1, because the point at 0 is already there as the start or the previous corner.
    for (int step = 1; step <= steps; ++step) {
      const double share = 1.0 * step / steps;
      AddPoint(stroke, std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share));
    }
    from = to;
  }
  return stroke;
}

}  // namespace

std::vector<LogoStroke> MakeLogoStrokes() {
  std::vector<LogoStroke> strokes = {
      Line(4, {25, 95}, {{54, 66}, {90, 108}}),    // western ridge
      Line(4, {155, 95}, {{126, 66}, {90, 108}}),  // eastern ridge
      Arc(16, {90, 88}, 16, 180, 180),             // sun
      Line(32, {90, 62}, {{90, 38}}),              // its ray
      Line(20, {90, 108}, {{81, 116}, {82, 124}, {98, 137}, {96, 144}, {84, 151}}),  // river
      Line(12, {108, 126}, {{126, 137}, {142, 156}, {156, 166}, {174, 164}}),        // the Q's tail
  };
  for (int quarter = 0; quarter < 4; ++quarter) {
    strokes.push_back(Arc(0, kRingCentre, kOuterRing, quarter * kQuarterTurn, kQuarterTurn));
    // The negative sweep runs the inner quarters counterclockwise from the angles where the outer
    // ones start clockwise.
    strokes.push_back(Arc(4, kRingCentre, kInnerRing, quarter * kQuarterTurn, -kQuarterTurn));
  }
  return strokes;
}
