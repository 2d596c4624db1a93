#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "pack/source/source_error.h"

namespace pack {

// The colour channels are not multiplied by alpha.
struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  // The game knows no translucency: a pixel is either drawn or not.
  bool IsSolid() const { return alpha >= 128; }
};

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Contains(const Area& other) const {
    return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
           other.y + other.height <= y + height;
  }
};

// A picture in full colour, on its way from a drawing to the game's format.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Image() = default;
  Image(int columns, int rows, Rgba fill = {});

  Rgba& At(int x, int y) { return pixels[y * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[y * width + x]; }

  Image Part(const Area& area) const;
  Image Transposed() const;
  Image Enlarged(int factor) const;
  // The smallest area that holds every solid pixel; empty when there is none.
  Area SolidBounds() const;
  // Copies the solid pixels of `top`, which must fit.
  void Stamp(const Image& top, int left, int upper);
  void FlattenOnBlack();
};

// Draws plain SVG at `samples` times the size, and averages it down.
Image RenderSvg(const std::string& svg, int width, int height, int samples, const Place& source);

// The game's pictures have hard edges: a pixel is drawn or not. Pictures for the desktop keep the
// soft edges that they were drawn with.
enum class Edges { Hard, Soft };

void WritePng(const Image& image, const std::filesystem::path& file, Edges edges = Edges::Hard);

}  // namespace pack
