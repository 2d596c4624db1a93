#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "graphics/colour.h"
#include "graphics/picture/picture_data.h"

static_assert(std::endian::native == std::endian::little, "pictures are read in place");

// The 16-bit value number `index` of a record, which need not be aligned.
inline uint16_t WordAt(const uint8_t* words, size_t index) {
  uint16_t word = 0;
  std::memcpy(&word, words + index * sizeof word, sizeof word);
  return word;
}

// The pixels of a picture whose format is known at compile time. Nothing is checked here: the
// picture was when it was parsed, and the caller keeps to its size.
template <PictureFormat kFormat>
class Texels {
 public:
  static constexpr bool kInBlocks = kFormat != PictureFormat::Indexed;

  explicit Texels(const SPictureData& picture)
      : codes_(picture.Codes()),
        palette_(picture.Palette()),
        rowLength_(static_cast<size_t>(picture.Width()) >> kBlockShift) {}

  Rgb565 At(size_t x, size_t y) const { return ColourOf(CodeAt(x, y), x, y); }

  // As At, but the block of code 0 is transparent whatever the code book says.
  Rgb565 SeeThroughAt(size_t x, size_t y) const { return kInBlocks ? CutOutAt(x, y) : At(x, y); }

  // As At, but code 0 is transparent in every format.
  Rgb565 CutOutAt(size_t x, size_t y) const {
    const size_t code = CodeAt(x, y);
    return ColourOf(code, x, y) | (code == 0 ? kTransparentPixel : 0);
  }

 private:
  static constexpr int kBlockShift = kInBlocks ? 1 : 0;

  // The row and the column are looked up apart, so that a loop along one of them finds the other
  // once, before it starts.
  size_t CodeAt(size_t x, size_t y) const {
    constexpr size_t kCodeBytes = kFormat == PictureFormat::WordBlocks ? 2 : 1;
    const uint8_t* const row = codes_ + (y >> kBlockShift) * rowLength_ * kCodeBytes;
    return kCodeBytes == 2 ? WordAt(row, x >> kBlockShift) : row[x >> kBlockShift];
  }

  Rgb565 ColourOf(size_t code, size_t x, size_t y) const {
    if constexpr (!kInBlocks) return WordAt(palette_, code);
    const uint8_t* const blockRow = palette_ + (y & 1) * 2 * sizeof(Rgb565);
    return WordAt(blockRow, code * kColoursPerBlock + (x & 1));
  }

  const uint8_t* codes_;
  const uint8_t* palette_;
  size_t rowLength_;
};

// Calls `use` with the Texels of the picture's format, so that the loop inside it is compiled once
// for each. The picture must not be empty.
template <typename Use>
auto WithTexels(const SPictureData& picture, Use use) {
  if (picture.Format() == PictureFormat::Indexed) {
    return use(Texels<PictureFormat::Indexed>(picture));
  }
  if (picture.Format() == PictureFormat::ByteBlocks) {
    return use(Texels<PictureFormat::ByteBlocks>(picture));
  }
  return use(Texels<PictureFormat::WordBlocks>(picture));
}
