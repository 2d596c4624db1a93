/*
 * Draws pictures and surfaces at another size or angle by working out which source pixels lie
 * under each target pixel. The stretching copies share Stretch, which hands the ranges found by
 * two AxisScales to a sampler that takes the first pixel or averages them all. Icons go through
 * ReduceIcon, whose fixed ratios let it weigh partly covered pixels exactly. Both leave clipping
 * to CopyRows, while rotation becomes a textured quadrilateral for the Rasterizer.
 */
#include "graphics/picture/blit_scaled.h"

#include <algorithm>
#include <array>

#include "graphics/fixed_math.h"
#include "graphics/picture/copy_rows.h"
#include "graphics/picture/texels.h"
#include "graphics/raster/rasterizer.h"

namespace {

// Sums the channels apart, as packed pixels would carry from one channel into the next. The
// average is rounded down, and with nothing added it is black, which avoids dividing by zero.
class WeightedAverage {
 public:
  void Add(Rgb565 colour, int weight = 1) {
    red_ += RedField(colour) * weight;
    green_ += GreenField(colour) * weight;
    blue_ += BlueField(colour) * weight;
    total_ += weight;
  }
  Rgb565 Result() const {
    return total_ == 0 ? kBlackPixel : PackFields(red_ / total_, green_ / total_, blue_ / total_);
  }

 private:
  int red_ = 0;
  int green_ = 0;
  int blue_ = 0;
  int total_ = 0;
};

// The source pixels that one pixel of the target covers along one axis, both included.
struct Covered {
  size_t first;
  size_t last;
};

// Maps target indices to source pixels in fixed point. Twelve source pixels from 0 on, shown on
// four, give a step of 3, so index 1 covers 3 to 5. The step is rounded down, so the last index
// cannot reach past the source.
class AxisScale {
 public:
  AxisScale(int sourceStart, int sourceLength, int targetLength)
      : start_(size_t{kFixedOne} * sourceStart),
        step_(size_t{kFixedOne} * sourceLength / targetLength) {}

  Covered At(size_t targetIndex) const {
    const size_t position = start_ + step_ * targetIndex;
    // One unit is taken off so that a range ending on a pixel border leaves out the next pixel. A
    // step rounded down to 0 counts as 1, or the subtraction would wrap round at position 0.
    return {position / kFixedOne, (position + std::max<size_t>(step_, 1) - 1) / kFixedOne};
  }

 private:
  size_t start_;
  size_t step_;
};

// Gives each pixel of `area` the colour `sample(columns, rows)` of the source pixels it covers.
template <typename Sample>
void Stretch(const SSurface& target, const Rect& area, const Rect& source, Sample sample) {
  // Must come first, because AxisScale divides by the size of the area.
  if (area.IsEmpty() || source.IsEmpty()) return;
  const AxisScale across(source.x, source.width, area.width);
  const AxisScale down(source.y, source.height, area.height);
  const Rect whole = Rect::At({}, area.GetSize());
  // The scales belong to the whole area and only the target clips it, so a partly hidden area
  // keeps its proportions.
  CopyRows(target, area.Origin(), whole, whole,
           [=](Rgb565& pixel, size_t x, size_t y) { pixel = sample(across.At(x), down.At(y)); });
}

// An icon is reduced in blocks of 5 x 5 pixels, each to a block of 2, 3 or 4 a side.
constexpr int kIconSide = 50;
constexpr int kIconBlock = 5;

// How much of source pixel `source` of a block the reduced pixel `reduced` covers, in fifths of
// the reduced pixel.
constexpr int BoxWeight(int reducedBlock, int reduced, int source) {
  // Measured with source pixels `reducedBlock` wide and reduced ones 5 wide, this is the length of
  // their overlap. With blocks of 3, reduced pixel 1 spans 5 to 10 and takes 1, 3 and 1 from
  // source pixels 1, 2 and 3.
  return std::max(0, std::min((reduced + 1) * kIconBlock, (source + 1) * reducedBlock) -
                         std::max(reduced * kIconBlock, source * reducedBlock));
}

void ReduceIcon(const SSurface& target, Point at, const SPictureData& picture, int reducedBlock) {
  if (picture.IsEmpty()) return;
  const int side = kIconSide / kIconBlock * reducedBlock;
  const Rect whole = {0, 0, side, side};
  const auto first = [=](int reduced) { return reduced * kIconBlock / reducedBlock; };
  const auto last = [=](int reduced) { return ((reduced + 1) * kIconBlock - 1) / reducedBlock; };
  WithTexels(picture, [&](auto texels) {
    CopyRows(target, at, whole, whole, [&](Rgb565& pixel, int x, int y) {
      WeightedAverage average;
      for (int row = first(y); row <= last(y); ++row) {
        for (int column = first(x); column <= last(x); ++column) {
          // The weights of one reduced pixel add up to 5 x 5 = 25. A picture smaller than the icon
          // repeats its last column and row.
          average.Add(
              texels.At(std::min(column, picture.Width() - 1), std::min(row, picture.Height() - 1)),
              BoxWeight(reducedBlock, x, column) * BoxWeight(reducedBlock, y, row));
        }
      }
      pixel = average.Result();
    });
  });
}

}  // namespace

void BlitPictureScaled(const SSurface& target, const Rect& area, const SPictureData& picture,
                       const Rect& part) {
  WithTexels(picture, [&](auto texels) {
    Stretch(target, area, part.Intersection(picture.Bounds()),
            [texels](Covered x, Covered y) { return texels.At(x.first, y.first); });
  });
}

void BlitPictureScaledSmooth(const SSurface& target, const Rect& area, const SPictureData& picture,
                             const Rect& part) {
  WithTexels(picture, [&](auto texels) {
    Stretch(target, area, part.Intersection(picture.Bounds()), [texels](Covered x, Covered y) {
      WeightedAverage average;
      for (size_t row = y.first; row <= y.last; ++row) {
        for (size_t column = x.first; column <= x.last; ++column) {
          average.Add(texels.At(column, row));
        }
      }
      return average.Result();
    });
  });
}

void CopyImageScaled(const SSurface& target, const Rect& area, const SSurface& source) {
  Stretch(target, area, source.Bounds(), [source](Covered x, Covered y) {
    return *source.At(static_cast<int>(x.first), static_cast<int>(y.first));
  });
}

void BlitScaled0(const SSurface& target, Point at, const SPictureData& picture) {
  ReduceIcon(target, at, picture, 2);
}

void BlitScaled1(const SSurface& target, Point at, const SPictureData& picture) {
  ReduceIcon(target, at, picture, 3);
}

void BlitScaled2(const SSurface& target, Point at, const SPictureData& picture) {
  ReduceIcon(target, at, picture, 4);
}

void BlitPictureRotated(const SSurface& target, Point centre, const SPictureData& picture,
                        int angle) {
  constexpr int kSineBits = 13;
  // Screen y runs downward, where a positive angle turns clockwise, hence the minus sign. It is
  // applied in 64 bits because the lowest int cannot be negated.
  const int radians = DegreesToRadians(WrapDegrees(-int64_t{angle}));
  const int64_t sine = FixSinFull(radians) >> (16 - kSineBits);
  const int64_t cosine = FixCosFull(radians) >> (16 - kSineBits);
  const int width = picture.Width() * kSubpixels;
  const int height = picture.Height() * kSubpixels;
  const auto corner = [&](int u, int v) {
    // Corners turn about the middle in 28.4: a picture 10 pixels wide is 160 units, so its sides
    // lie 80 to the left and right.
    const Point offset = {u - width / 2, v - height / 2};
    const auto x = static_cast<int>((cosine * offset.x - sine * offset.y) >> kSineBits);
    const auto y = static_cast<int>((sine * offset.x + cosine * offset.y) >> kSineBits);
    return Vertex{centre.x * kSubpixels + x, centre.y * kSubpixels + y, 1, u, v, kFullShade};
  };
  // Clockwise on the screen, since ScanPolygon draws nothing for the other order; turning the
  // picture does not change it.
  const std::array corners = {corner(0, 0), corner(width, 0), corner(width, height),
                              corner(0, height)};
  Rasterizer(target).Draw(PolygonKind::Rotated, corners, Texture{picture}, kBlackPixel);
}
