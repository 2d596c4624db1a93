/*
 * Holds the pixel operations of an in-memory picture. The ones that return a picture fill a new
 * one through a shared generator, which asks for the source pixel behind each target pixel;
 * stamping and flattening change the picture in place. Coordinates are not checked against the
 * bounds, so callers must keep them inside.
 */
#include "pack/picture/image.h"

#include <algorithm>

namespace pack {
namespace {

template <typename Source>
Image Generate(int width, int height, Source pixelAt) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.At(x, y) = pixelAt(x, y);
  }
  return image;
}

}  // namespace

Image::Image(int columns, int rows, Rgba fill)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

Image Image::Part(const Area& area) const {
  return Generate(area.width, area.height,
                  [&](int x, int y) { return At(area.x + x, area.y + y); });
}

Image Image::Transposed() const {
  return Generate(height, width, [&](int x, int y) { return At(y, x); });
}

Image Image::Enlarged(int factor) const {
  // Integer division repeats each source pixel: with a factor of 3, target columns 0 to 2 read
  // source column 0.
  return Generate(width * factor, height * factor,
                  [&](int x, int y) { return At(x / factor, y / factor); });
}

Area Image::SolidBounds() const {
  int left = width;
  int top = height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!At(x, y).IsSolid()) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // The right edge is exclusive, so a solid pixel in column 0 already makes it 1, and 0 means that
  // none was found.
  return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

void Image::Stamp(const Image& top, int left, int upper) {
  for (int y = 0; y < top.height; ++y) {
    for (int x = 0; x < top.width; ++x) {
      if (top.At(x, y).IsSolid()) At(left + x, upper + y) = top.At(x, y);
    }
  }
}

void Image::FlattenOnBlack() {
  for (Rgba& pixel : pixels) {
    const auto dim = [&](int value) {
      return static_cast<std::uint8_t>(value * pixel.alpha / 255);
    };
    pixel = {dim(pixel.red), dim(pixel.green), dim(pixel.blue), 255};
  }
}

}  // namespace pack
