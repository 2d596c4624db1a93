/*
 * Turns a painting function into an encoded picture, and gives tests a pixel buffer that they can
 * search. PaintPicture walks the picture block by block, collects the different blocks in a book
 * in the order they first appear, and hands the book and one code per block to EncodePicture.
 */
#include "support/test_pictures.h"

#include <algorithm>
#include <unordered_map>

std::vector<uint8_t> PaintPicture(Size size, const Painter& paint, PictureFormat format) {
  const int side = format == PictureFormat::Indexed ? 1 : 2;
  // The book starts with one white block, which matches the entry of key 0 and code 0 in codeOf.
  std::vector<Rgb565> book(static_cast<size_t>(side) * side, kTransparentPixel);
  // A block is known by its colours packed into one word; the key of a white one is 0.
  std::unordered_map<uint64_t, size_t> codeOf = {{0, 0}};
  std::vector<uint8_t> codes;
  uint64_t lastKey = 0;
  size_t code = 0;
  for (int y = 0; y < size.height; y += side) {
    for (int x = 0; x < size.width; x += side) {
      Rgb565 block[kColoursPerBlock] = {};
      uint64_t key = 0;
      for (int i = 0; i < side * side; ++i) {
        // With blocks of two by two, an odd width or height makes this ask `paint` for pixels just
        // past the edge.
        block[i] = paint(x + i % side, y + i / side);
        key = key << 16 | (block[i] ^ kTransparentPixel);
      }
      // Runs of equal blocks skip the lookup. The starting values stand for white, so a white
      // first block needs none either.
      if (key != lastKey) {
        // The size is taken before the insertion, so it is the next free code: 1 for the first
        // block that is not white. The book grows in step with it.
        const auto [entry, isNew] = codeOf.try_emplace(key, codeOf.size());
        if (isNew) book.insert(book.end(), block, block + side * side);
        code = entry->second;
        lastKey = key;
      }
      codes.push_back(static_cast<uint8_t>(code));
      // The low byte comes first: code 300 is written as 44, then 1.
      if (format == PictureFormat::WordBlocks) codes.push_back(static_cast<uint8_t>(code >> 8));
    }
  }
  if (format == PictureFormat::Indexed) book.resize(kPaletteColours);
  return EncodePicture(format, size, codes, book);
}

std::vector<uint8_t> PlainPicture(Size size, Rgb565 colour) {
  std::vector<Rgb565> palette(kPaletteColours, kTransparentPixel);
  palette[1] = colour;
  const std::vector<uint8_t> codes(static_cast<size_t>(size.width) * size.height, 1);
  return EncodePicture(PictureFormat::Indexed, size, codes, palette);
}

Canvas::Canvas(Size canvasSize, Rgb565 colour)
    : size(canvasSize), pixels(static_cast<size_t>(size.width) * size.height, colour) {}

std::vector<Rgb565> Canvas::Row(int y) const {
  const auto start = pixels.begin() + ptrdiff_t{y} * size.width;
  return {start, start + size.width};
}

int Canvas::Count(Rgb565 colour) const {
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

Rect Canvas::BoundsOf(Rgb565 colour) const {
  // `end` lies one past the last match, so a single pixel at (3, 4) gives edges 3, 4, 4, 5. A
  // match makes it at least (1, 1), and (0, 0) means that none was found.
  Point first = {size.width, size.height};
  Point end;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if (At(x, y) != colour) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      end = {std::max(end.x, x + 1), std::max(end.y, y + 1)};
    }
  }
  return end == Point{} ? Rect{} : Rect::FromEdges(first.x, first.y, end.x, end.y);
}
