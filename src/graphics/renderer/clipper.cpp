#include "graphics/renderer/clipper.h"

#include <algorithm>
#include <cstdint>

#include "graphics/renderer/camera.h"
#include "graphics/renderer/dimensions.h"

namespace {

using Field = int Vertex::*;

enum class Keep { Above, Below };

// The coordinate and the side are fixed for each of the six planes, so that each has a loop of its
// own; only the limit changes from frame to frame.
template <Field kCoordinate, Keep kKeep>
struct Plane {
  static constexpr Field coordinate = kCoordinate;

  int limit;

  // Positive inside, and 0 on the plane.
  int64_t Clearance(const Vertex& vertex) const {
    const int64_t above = int64_t{vertex.*kCoordinate} - limit;
    return kKeep == Keep::Above ? above : -above;
  }
};

using NearPlane = Plane<&Vertex::z, Keep::Above>;
using FarPlane = Plane<&Vertex::z, Keep::Below>;
using LeftEdge = Plane<&Vertex::x, Keep::Above>;
using RightEdge = Plane<&Vertex::x, Keep::Below>;
using TopEdge = Plane<&Vertex::y, Keep::Above>;
using BottomEdge = Plane<&Vertex::y, Keep::Below>;

// Always worked out from the outer end, so that two polygons that share the edge agree on it.
template <typename ClipPlane>
Vertex Intersect(const ClipPlane& plane, const Vertex& outer, const Vertex& inner,
                 TextureMapping mapping) {
  const int64_t part = -plane.Clearance(outer);
  const int64_t whole = part + plane.Clearance(inner);
  Vertex cut;
  for (const Field field :
       {&Vertex::x, &Vertex::y, &Vertex::z, &Vertex::u, &Vertex::v, &Vertex::shade}) {
    cut.*field =
        static_cast<int>(outer.*field + (int64_t{inner.*field} - outer.*field) * part / whole);
  }
  if constexpr (ClipPlane::coordinate == &Vertex::z) return cut;

  // On the screen it is the reciprocal of the depth that changes evenly.
  const int64_t outerWeight = inner.z * (whole - part);
  const int64_t innerWeight = outer.z * part;
  const auto inPerspective = [&](Field field) {
    return static_cast<int>((outer.*field * outerWeight + inner.*field * innerWeight) /
                            (outerWeight + innerWeight));
  };
  cut.z = inPerspective(&Vertex::z);
  if (mapping == TextureMapping::Perspective) {
    cut.u = inPerspective(&Vertex::u);
    cut.v = inPerspective(&Vertex::v);
  }
  return cut;
}

template <typename ClipPlane>
bool ClipToPlane(Outline& outline, const ClipPlane& plane, TextureMapping mapping) {
  const std::span<const Vertex> vertices = outline.Vertices();
  const auto isKept = [&](const Vertex& vertex) { return plane.Clearance(vertex) >= 0; };
  if (std::ranges::all_of(vertices, isKept)) return outline.IsPolygon();
  if (std::ranges::none_of(vertices, isKept)) return false;

  Outline kept;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& from = vertices[i];
    const Vertex& to = vertices[i + 1 < vertices.size() ? i + 1 : 0];
    if (isKept(from)) kept.Add(from);
    if (plane.Clearance(from) > 0 && !isKept(to)) kept.Add(Intersect(plane, to, from, mapping));
    if (plane.Clearance(to) > 0 && !isKept(from)) kept.Add(Intersect(plane, from, to, mapping));
  }
  outline = kept;
  return outline.IsPolygon();
}

bool ClipToView(Outline& outline, Point end, TextureMapping mapping) {
  return ClipToPlane(outline, LeftEdge{0}, mapping) &&
         ClipToPlane(outline, RightEdge{end.x}, mapping) &&
         ClipToPlane(outline, TopEdge{0}, mapping) &&
         ClipToPlane(outline, BottomEdge{end.y}, mapping);
}

}  // namespace

// By the whole area: clipping can leave three corners so close that their own turn means nothing.
bool Outline::IsFrontFacing() const {
  int64_t area = 0;
  for (size_t i = 0, previous = count_ - 1; i < count_; previous = i++) {
    area += int64_t{vertices_[previous].x} * vertices_[i].y -
            int64_t{vertices_[i].x} * vertices_[previous].y;
  }
  return area > 0;
}

bool ClipPolygon(Outline& outline, const Camera& camera, TextureMapping mapping) {
  if (!ClipToPlane(outline, NearPlane{kNearDistance}, mapping) ||
      !ClipToPlane(outline, FarPlane{camera.FarDistance()}, mapping)) {
    return false;
  }
  for (Vertex& vertex : outline.Vertices()) vertex = camera.ProjectPoint(vertex);
  return ClipToView(outline, camera.ViewEnd(), mapping);
}

bool ClipSprite(Outline& outline, const Camera& camera) {
  return ClipToView(outline, camera.ViewEnd(), TextureMapping::Affine);
}
