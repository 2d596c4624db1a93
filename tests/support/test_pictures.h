#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "graphics/picture/picture_data.h"
#include "graphics/surface.h"

using Painter = std::function<Rgb565(int x, int y)>;

// The record of a picture that shows `paint`. Code 0 is white, and is used for all that is white.
// It must not need more colours, or more different blocks, than the format has codes.
std::vector<uint8_t> PaintPicture(Size size, const Painter& paint,
                                  PictureFormat format = PictureFormat::Indexed);

std::vector<uint8_t> PlainPicture(Size size, Rgb565 colour);

// Pixels to draw on and to look at.
struct Canvas {
  explicit Canvas(Size canvasSize, Rgb565 colour = kBlackPixel);

  SSurface Surface() { return {pixels.data(), size}; }
  Rgb565 At(int x, int y) const { return pixels.at(y * size.width + x); }
  std::vector<Rgb565> Row(int y) const;
  int Count(Rgb565 colour) const;
  // The smallest rectangle around all pixels of this colour.
  Rect BoundsOf(Rgb565 colour) const;

  Size size;
  std::vector<Rgb565> pixels;
};
