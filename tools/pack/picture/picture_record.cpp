/*
 * Writes and reads the stored form of a picture: an 8-byte header with width and height as
 * little-endian 16-bit numbers, one byte for each pixel, then a palette at an even offset.
 * EncodePicture extends what EncodeCodes makes, and DecodePicture uses the size of the data to
 * tell the form with a palette from the one without.
 */
#include "pack/picture/picture_record.h"

namespace pack {
namespace {

constexpr size_t kWidthOffset = 2;
constexpr size_t kHeightOffset = 4;
constexpr size_t kHeaderSize = 8;

std::uint16_t Little16(const Bytes& bytes, size_t offset) {
  return static_cast<std::uint16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

Image DecodeMask(const Bytes& picture, int bytesPerRow, int height) {
  constexpr Rgba kUpper = {230, 220, 190, 255};
  constexpr Rgba kLower = {20, 20, 20, 255};
  Image image(bytesPerRow * 8, height);
  for (size_t bit = 0; bit < image.pixels.size(); ++bit) {
    // Each byte holds eight pixels, lowest bit leftmost: pixel 10 is bit 2 of byte 1.
    image.pixels[bit] = picture[kHeaderSize + bit / 8] >> (bit % 8) & 1 ? kUpper : kLower;
  }
  return image;
}

}  // namespace

Bytes EncodeCodes(int width, int height, std::span<const std::uint8_t> codes) {
  Bytes bytes(kWidthOffset);  // Format 0.
  AppendLittle16(bytes, width);
  AppendLittle16(bytes, height);
  bytes.resize(kHeaderSize);
  bytes.insert(bytes.end(), codes.begin(), codes.end());
  return bytes;
}

Bytes EncodePicture(int width, int height, std::span<const std::uint8_t> codes,
                    const Palette& palette) {
  Bytes bytes = EncodeCodes(width, height, codes);
  // The palette starts at an even offset: a 3 by 3 picture ends at 8 + 9 = 17, so one zero byte
  // follows and the palette starts at 18.
  bytes.resize(bytes.size() + bytes.size() % 2);
  for (const std::uint16_t colour : palette) AppendLittle16(bytes, colour);
  return bytes;
}

Bytes EncodePalette(const Palette& palette) {
  Bytes bytes;
  for (const std::uint16_t colour : palette) AppendLittle16(bytes, colour);
  return bytes;
}

Image DecodePicture(const Bytes& picture, const Bytes* replacement) {
  Image image(Little16(picture, kWidthOffset), Little16(picture, kHeightOffset));
  // No room is left for a palette, so the stored width counts bytes of eight pixels each.
  if (picture.size() == kHeaderSize + image.pixels.size()) {
    return DecodeMask(picture, image.width, image.height);
  }
  const Bytes& palette = replacement ? *replacement : picture;
  // Counting back from the end skips the padding byte, and gives 0 for a replacement that is
  // nothing but a palette.
  const size_t paletteStart = palette.size() - sizeof(Palette);
  for (size_t at = 0; at < image.pixels.size(); ++at) {
    const size_t code = picture[kHeaderSize + at];
    const std::uint16_t colour = Little16(palette, paletteStart + 2 * code);
    if (colour != kSeeThroughColour) image.pixels[at] = From565(colour);
  }
  return image;
}

}  // namespace pack
