#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "graphics/raster/edge_step.h"
#include "graphics/raster/vertex.h"

enum class ScanBy { Rows, Columns };

// What is stepped along an edge besides its position. How the others relate to `depth` is for
// the rasterizer to say.
struct EdgeValues {
  int64_t depth = 0;
  int64_t u = 0;
  int64_t v = 0;
  int64_t shade = 0;
};

// The values at the end `here` of the edge that leads to `there`.
using EdgeEnd = EdgeValues (*)(const Vertex& here, const Vertex& there);

// Which of the EdgeValues a side of a polygon steps from line to line. One that is not stepped
// keeps, along each edge, its value at the edge's first line: what a rasterizer does not read, or
// what stays the same, need not be stepped.
struct EdgeUse {
  bool depth = true;
  bool u = true;
  bool v = true;
  bool shade = true;
};

// Where one side of a polygon crosses a scan line.
struct SpanEnd {
  int pixel = 0;      // the first of the span, or the one after its last
  int64_t exact = 0;  // 28.4
  EdgeValues values;
};

struct SSpan {
  int line = 0;
  SpanEnd start;
  SpanEnd end;

  int Length() const { return end.pixel - start.pixel; }
};

// Follows one side of a convex polygon from scan line to scan line.
template <ScanBy kScan, EdgeUse kUse>
class SEdgeWalker {
 public:
  static int Major(const Vertex& vertex) { return kScan == ScanBy::Rows ? vertex.y : vertex.x; }
  static int Minor(const Vertex& vertex) { return kScan == ScanBy::Rows ? vertex.x : vertex.y; }

  SEdgeWalker(std::span<const Vertex> vertices, size_t top, bool forward, EdgeEnd edgeEnd)
      : vertices_(vertices),
        next_(top),
        nextMajor_(Major(vertices[top])),
        stride_(forward ? 1 : vertices.size() - 1),
        edgeEnd_(edgeEnd) {}

  // Lines come one after another, and all lie between the polygon's top and bottom. Kept inside
  // the scan loop, where what a rasterizer does not read of the result costs nothing.
  [[gnu::always_inline]] SpanEnd Advance(int line) {
    const int centre = PixelCentre(line);
    if (centre >= nextMajor_) {
      StartEdge(centre);
    } else {
      minor_.Next();
      if constexpr (kUse.depth) depth_.Next();
      if constexpr (kUse.u) u_.Next();
      if constexpr (kUse.v) v_.Next();
      if constexpr (kUse.shade) shade_.Next();
    }
    return {Pixel(), minor_.Value(), {depth_.Value(), u_.Value(), v_.Value(), shade_.Value()}};
  }

 private:
  void StartEdge(int centre) {
    size_t current = next_;
    while (centre >= Major(vertices_[next_])) {
      current = next_;
      next_ = (next_ + stride_) % vertices_.size();
    }
    const Vertex& from = vertices_[current];
    const Vertex& to = vertices_[next_];
    nextMajor_ = Major(to);
    const auto stepper = [&](int64_t first, int64_t last) {
      return SEdgeStep(first, last, Major(from), Major(to), centre, kSubpixels);
    };
    const EdgeValues first = edgeEnd_(from, to);
    const EdgeValues last = edgeEnd_(to, from);
    minor_ = stepper(Minor(from), Minor(to));
    depth_ = stepper(first.depth, last.depth);
    u_ = stepper(first.u, last.u);
    v_ = stepper(first.v, last.v);
    shade_ = stepper(first.shade, last.shade);
  }

  // The fill rule. It gives each pixel on a shared edge to exactly one polygon, even where one is
  // scanned by rows and the other by columns.
  int Pixel() const {
    const bool beyond = minor_.IsIncreasing() && (kScan == ScanBy::Columns || !minor_.IsExact());
    return FirstPixelFrom(minor_.Value() + (beyond ? 1 : 0));
  }

  std::span<const Vertex> vertices_;
  size_t next_;
  int nextMajor_;  // where the edge ends
  size_t stride_;
  EdgeEnd edgeEnd_;
  SEdgeStep minor_;
  SEdgeStep depth_;
  SEdgeStep u_;
  SEdgeStep v_;
  SEdgeStep shade_;
};

// What the two sides of a polygon step: the start of each span, and its end.
struct SpanUse {
  EdgeUse start;
  EdgeUse end;
};

// Calls `drawSpan(SSpan)` for each run of pixels of a convex polygon, kept to `lines` lines of
// `lineLength` pixels. A polygon that runs counter-clockwise on the screen has none.
template <ScanBy kScan, SpanUse kUse, typename DrawSpan>
void ScanPolygon(std::span<const Vertex> vertices, EdgeEnd edgeEnd, int lines, int lineLength,
                 DrawSpan drawSpan) {
  using StartWalker = SEdgeWalker<kScan, kUse.start>;
  using EndWalker = SEdgeWalker<kScan, kUse.end>;
  if (vertices.size() < 3) return;
  const auto [top, bottom] = std::ranges::minmax_element(vertices, {}, &StartWalker::Major);
  const auto topIndex = static_cast<size_t>(top - vertices.begin());
  StartWalker startSide(vertices, topIndex, kScan == ScanBy::Columns, edgeEnd);
  EndWalker endSide(vertices, topIndex, kScan == ScanBy::Rows, edgeEnd);
  const int endLine = std::min(FirstPixelFrom(StartWalker::Major(*bottom)), lines);
  for (int line = std::max(FirstPixelFrom(StartWalker::Major(*top)), 0); line < endLine; ++line) {
    SSpan span = {line, startSide.Advance(line), endSide.Advance(line)};
    span.start.pixel = std::max(span.start.pixel, 0);
    span.end.pixel = std::min(span.end.pixel, lineLength);
    if (span.Length() > 0) drawSpan(span);
  }
}
