/*
 * Parses a stored picture into a view that points into its record, and writes such records. The
 * span constructor does all the checking, so that Texels can read without any, and the other
 * constructors pass their bytes on to it. EncodePicture lays out what it expects: header, codes,
 * padding to an even length, then colours.
 */
#include "graphics/picture/picture_data.h"

#include <algorithm>

#include "core/resources/resource.h"
#include "graphics/picture/texels.h"

namespace {

// The header, in 16-bit words.
constexpr size_t kWidthWord = 1;
constexpr size_t kHeightWord = 2;

// A code stands for one pixel or for a block of four: 16 x 16 pixels take 256 bytes as Indexed, 64
// as ByteBlocks and 128 as WordBlocks.
size_t CodeBytes(PictureFormat format, Size size) {
  const size_t pixels = static_cast<size_t>(size.width) * size.height;
  if (format == PictureFormat::Indexed) return pixels;
  return pixels / kColoursPerBlock * (format == PictureFormat::WordBlocks ? sizeof(uint16_t) : 1);
}

// A code book does not state its length, so it is as long as its highest code needs.
size_t ColoursNeeded(PictureFormat format, std::span<const uint8_t> codes) {
  if (format == PictureFormat::Indexed) return kPaletteColours;
  uint16_t highest = 0;
  if (format == PictureFormat::ByteBlocks) {
    for (const uint8_t code : codes) highest = std::max<uint16_t>(highest, code);
  } else {
    for (size_t i = 0; i < codes.size() / 2; ++i) {
      highest = std::max(highest, WordAt(codes.data(), i));
    }
  }
  // Codes count from 0, so a highest code of 9 needs 10 blocks, which is 40 colours.
  return (highest + size_t{1}) * kColoursPerBlock;
}

void AppendWord(std::vector<uint8_t>& bytes, int word) {
  bytes.push_back(static_cast<uint8_t>(word));
  bytes.push_back(static_cast<uint8_t>(word >> 8));
}

}  // namespace

SPictureData::SPictureData(std::span<const uint8_t> record) {
  if (record.size() < kPictureHeaderBytes) return;
  const auto format = static_cast<PictureFormat>(record[0]);
  const Size size = {static_cast<int16_t>(WordAt(record.data(), kWidthWord)),
                     static_cast<int16_t>(WordAt(record.data(), kHeightWord))};
  // The size was read as signed, so a stored width above 32767 is negative by now and is refused.
  if (format > PictureFormat::WordBlocks || size.width <= 0 || size.height <= 0) return;
  if (format != PictureFormat::Indexed && (size.width % 2 != 0 || size.height % 2 != 0)) return;

  const size_t codeBytes = CodeBytes(format, size);
  const size_t paletteOffset = kPictureHeaderBytes + codeBytes + codeBytes % 2;
  // The codes must be known to lie inside the record before ColoursNeeded reads them.
  if (paletteOffset > record.size()) return;
  const auto codes = record.subspan(kPictureHeaderBytes, codeBytes);
  const size_t paletteBytes = ColoursNeeded(format, codes) * sizeof(Rgb565);
  if (paletteOffset + paletteBytes > record.size()) return;

  // Members are set only after the last check, so that an early return leaves an empty picture.
  codes_ = codes.data();
  palette_ = record.data() + paletteOffset;
  paletteBytes_ = static_cast<uint32_t>(paletteBytes);
  size_ = size;
  format_ = format;
}

SPictureData::SPictureData(const SResource& resource) : SPictureData(resource.Data()) {}

SPictureData::SPictureData(const SResource* resource)
    : SPictureData(resource ? resource->Data() : std::span<const uint8_t>()) {}

SPictureData SPictureData::WithPalette(std::span<const uint8_t> palette) const {
  SPictureData recoloured = *this;
  // The new palette is borrowed too and must outlive the copy.
  if (palette.size() >= paletteBytes_) recoloured.palette_ = palette.data();
  return recoloured;
}

Rgb565 SPictureData::ColourAt(int x, int y) const {
  return WithTexels(*this, [&](auto texels) { return texels.At(x, y); });
}

std::vector<uint8_t> EncodePicture(PictureFormat format, Size size, std::span<const uint8_t> codes,
                                   std::span<const Rgb565> palette) {
  std::vector<uint8_t> record;
  // The fourth word fills the header up to its 8 bytes; the parser does not read it.
  for (const int word : {static_cast<int>(format), size.width, size.height, 0}) {
    AppendWord(record, word);
  }
  record.insert(record.end(), codes.begin(), codes.end());
  if (codes.size() % 2 != 0) record.push_back(0);
  for (const Rgb565 colour : palette) AppendWord(record, colour);
  return record;
}
