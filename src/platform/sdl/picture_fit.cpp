#include "platform/sdl/picture_fit.h"

#include <algorithm>

namespace {

// Rounds towards minus infinity, so that a point just left of the picture is outside it.
int FloorDivide(int64_t value, int64_t divisor) {
  return static_cast<int>(value >= 0 ? value / divisor : -((divisor - 1 - value) / divisor));
}

}  // namespace

PictureFit PictureFit::Within(ScreenExtent picture, ScreenExtent window) {
  PictureFit fit;
  if (picture.width <= 0 || picture.height <= 0) return fit;
  const int scale = std::min(window.width / picture.width, window.height / picture.height);
  if (scale >= 1) {
    fit.shown = {picture.width * scale, picture.height * scale};
  } else if (int64_t{window.width} * picture.height <= int64_t{window.height} * picture.width) {
    // The width is the tighter side.
    fit.shown = {window.width,
                 static_cast<int>(int64_t{picture.height} * window.width / picture.width)};
  } else {
    fit.shown = {static_cast<int>(int64_t{picture.width} * window.height / picture.height),
                 window.height};
  }
  fit.shown = {std::max(1, fit.shown.width), std::max(1, fit.shown.height)};
  fit.origin = {(window.width - fit.shown.width) / 2, (window.height - fit.shown.height) / 2};
  return fit;
}

bool PictureFit::IsWhole(ScreenExtent picture) const { return shown.width >= picture.width; }

// The centre of the window's pixel decides, in halves of a window pixel; at a whole scale this
// is a plain division.
ScreenPoint PictureFit::ToPicture(ScreenPoint inWindow, ScreenExtent picture) const {
  const auto along = [](int offset, int pictureSide, int shownSide) {
    return FloorDivide((2 * int64_t{offset} + 1) * pictureSide, 2 * int64_t{shownSide});
  };
  return {along(inWindow.x - origin.x, picture.width, shown.width),
          along(inWindow.y - origin.y, picture.height, shown.height)};
}

// Measured in units of 1 / (from × to), a source pixel spans `to` units and a reduced one `from`;
// the share of a source pixel is the length that the two have in common.
void PictureReducer::Plan(int from, int to, std::vector<Cover>& covers, std::vector<int>& weights) {
  covers.assign(to, {});
  weights.clear();
  for (int target = 0; target < to; ++target) {
    const int64_t begin = int64_t{target} * from;
    const int64_t end = begin + from;
    Cover& cover = covers[target];
    cover.first = static_cast<int>(begin / to);
    cover.weights = static_cast<int>(weights.size());
    for (int source = cover.first; source < from && int64_t{source} * to < end; ++source) {
      const int64_t overlap =
          std::min(end, int64_t{source + 1} * to) - std::max(begin, int64_t{source} * to);
      weights.push_back(static_cast<int>(overlap));
      ++cover.count;
    }
  }
}

std::span<const uint32_t> PictureReducer::Reduce(std::span<const uint16_t> picture,
                                                 ScreenExtent size, ScreenExtent shown) {
  const auto pixels = static_cast<size_t>(size.width) * size.height;
  if (picture.size() < pixels || shown.width <= 0 || shown.height <= 0 ||
      shown.width > size.width || shown.height > size.height) {
    return {};
  }
  if (size != size_ || shown != shown_) {
    Plan(size.width, shown.width, columns_, columnWeights_);
    Plan(size.height, shown.height, rows_, rowWeights_);
    size_ = size;
    shown_ = shown;
  }
  reduced_.resize(static_cast<size_t>(shown.width) * shown.height);
  // Every pixel's shares add up to the area of a source pixel times that of the reduced one.
  const uint64_t whole = uint64_t{static_cast<uint32_t>(size.width)} * size.height;
  auto out = reduced_.begin();
  for (const Cover& row : rows_) {
    for (const Cover& column : columns_) {
      uint64_t red = 0;
      uint64_t green = 0;
      uint64_t blue = 0;
      for (int y = 0; y < row.count; ++y) {
        const uint64_t rowShare = rowWeights_[row.weights + y];
        const uint16_t* line =
            picture.data() + static_cast<size_t>(row.first + y) * size.width + column.first;
        for (int x = 0; x < column.count; ++x) {
          const uint64_t share = rowShare * columnWeights_[column.weights + x];
          const uint32_t colour = line[x];
          red += share * (colour >> 11);
          green += share * (colour >> 5 & 0x3F);
          blue += share * (colour & 0x1F);
        }
      }
      // Averaged at the picture's depth, then widened so that white stays white.
      const auto average = [&](uint64_t sum, uint32_t top) {
        return static_cast<uint32_t>((sum * 255 + whole * top / 2) / (whole * top));
      };
      *out++ = average(red, 0x1F) << 16 | average(green, 0x3F) << 8 | average(blue, 0x1F);
    }
  }
  return reduced_;
}
