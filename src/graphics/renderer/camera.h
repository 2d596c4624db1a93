#pragma once

#include <array>

#include "core/geometry/geometry.h"
#include "graphics/raster/vertex.h"

struct SViewGrid;

// In the order of growing view angles.
enum class ViewHeading { North, West, South, East };

// The map axis that the camera looks exactly along, if any.
enum class ViewAxis { NorthSouth, EastWest, None };

// Where the eye is, and how what it sees lands on the view.
class Camera {
 public:
  // The projection and the reach, from the grid's fog and the size of the view.
  void SetView(const SViewGrid& grid, Size view);
  // The place and direction, from the grid's camera.
  void UpdateCamera(const SViewGrid& grid);

  // From the eye to the plane in which one map unit of a picture is one of the view.
  static int FocalDistance();
  int FarDistance() const { return far_; }
  // The right and bottom edges of the view, in 28.4.
  Point ViewEnd() const;
  Size ViewSize() const { return view_; }

  int Angle() const { return angle_; }
  ViewAxis Axis() const { return axis_; }
  // The nearest of the four.
  ViewHeading Heading() const;
  // The direction of the view on the map, one square long.
  Point Direction() const { return direction_; }

  // In map units. The eye sits somewhat behind the player.
  Point Eye() const { return eye_; }
  // The eye and the two far corners of all that it may see.
  std::array<Point, 3> ViewTriangle() const;

  // The camera-space vertex above the map position `point`.
  Vertex CellToView(Point point, int height) const;
  Vertex ProjectPoint(Vertex vertex) const;
  // The screen row, in 28.4, of a height at a depth.
  int RowOf(int height, int depth) const { return ProjectPoint({0, height, depth}).y; }

  // A picture drawn at this scale takes scale / 64 subpixels for each of its pixels. `size` 0 gives
  // kPixelsPerSquare to a square; more enlarges it as if it stood that much nearer.
  int SpriteScale(int size, int depth) const;
  // The shade of a vertex, after the fog. `factor` is 16.16.
  int ShadeAt(int depth, int light, int factor) const;

 private:
  Size view_;
  Point centre_;  // where the direction of the view lands, in 28.4
  int projectionScale_ = 0;
  int far_ = 1;
  int fogDepth_ = 1;  // from where the fog starts to the far distance

  int angle_ = 0;
  ViewAxis axis_ = ViewAxis::NorthSouth;
  Point direction_;
  Point eye_;
};
