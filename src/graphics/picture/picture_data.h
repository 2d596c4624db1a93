#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/geometry/geometry.h"
#include "graphics/colour.h"

class SResource;

enum class PictureFormat : uint8_t {
  Indexed = 0,     // a byte for each pixel, into a palette of 256 colours
  ByteBlocks = 1,  // a byte for each 2 x 2 block, into a code book of four colours a code
  WordBlocks = 2,  // the same with a 16-bit code
};

inline constexpr size_t kPictureHeaderBytes = 8;
inline constexpr size_t kPaletteColours = 256;
inline constexpr size_t kColoursPerBlock = 4;

// A checked view of a stored picture; it borrows the record. A record whose size, codes or
// palette reach outside it gives an empty picture, which draws nothing.
class SPictureData {
 public:
  SPictureData() = default;
  explicit SPictureData(std::span<const uint8_t> record);
  // Implicit, so that drawing calls take a handle as it is. Empty unless the handle is locked.
  SPictureData(const SResource& resource);  // NOLINT(google-explicit-constructor)
  SPictureData(const SResource* resource);  // NOLINT(google-explicit-constructor)

  // The same picture in other colours. A palette too short for its codes is ignored.
  SPictureData WithPalette(std::span<const uint8_t> palette) const;

  bool IsEmpty() const { return codes_ == nullptr; }
  PictureFormat Format() const { return format_; }
  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  Size GetSize() const { return size_; }
  Rect Bounds() const { return Rect::At({}, size_); }

  // Neither is aligned; 16-bit values are little-endian.
  const uint8_t* Codes() const { return codes_; }
  const uint8_t* Palette() const { return palette_; }

  // For the odd pixel; loops use Texels. The pixel must lie inside the picture.
  Rgb565 ColourAt(int x, int y) const;

 private:
  const uint8_t* codes_ = nullptr;
  const uint8_t* palette_ = nullptr;
  uint32_t paletteBytes_ = 0;  // as far as the codes reach
  Size size_;
  PictureFormat format_ = PictureFormat::Indexed;
};

// A picture of bare pixels, row after row.
struct RawPicture {
  std::span<const Rgb565> pixels;
  int width = 0;

  Rgb565 At(size_t x, size_t y) const { return pixels[y * width + x]; }
  Rect Bounds() const {
    return {0, 0, width, width > 0 ? static_cast<int>(pixels.size()) / width : 0};
  }
};

// The stored form of a picture, without the four bytes that lead a world's picture record.
// 16-bit codes are given as little-endian bytes.
std::vector<uint8_t> EncodePicture(PictureFormat format, Size size, std::span<const uint8_t> codes,
                                   std::span<const Rgb565> palette);
