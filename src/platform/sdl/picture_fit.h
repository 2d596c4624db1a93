#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/system_types.h"

// Where the handheld's picture lies in a window of some size: centred, its shape kept, at the
// largest whole scale that the window holds, or smaller than 1:1 in a window too small for it.
struct PictureFit {
  ScreenPoint origin;
  ScreenExtent shown;  // the picture's size in the window, never nought

  static PictureFit Within(ScreenExtent picture, ScreenExtent window);

  // Whether the picture is shown at a whole scale, each of its pixels a square of the window's.
  bool IsWhole(ScreenExtent picture) const;
  int WholeScale(ScreenExtent picture) const { return shown.width / picture.width; }
  // The pixel of the picture under a point of the window, which may lie outside the picture.
  ScreenPoint ToPicture(ScreenPoint inWindow, ScreenExtent picture) const;
};

// Shrinks an RGB565 picture by averaging the part of it under each new pixel, so that thin
// strokes of the lettering fade rather than drop out.
class PictureReducer {
 public:
  // 0x00RRGGBB, row after row, `shown.width` to a row.
  std::span<const uint32_t> Reduce(std::span<const uint16_t> picture, ScreenExtent size,
                                   ScreenExtent shown);

 private:
  // The source pixels that one pixel of a reduced row (or column) covers, each with its share.
  struct Cover {
    int first = 0;
    int count = 0;
    int weights = 0;  // where its shares begin in `weights_`
  };

  static void Plan(int from, int to, std::vector<Cover>& covers, std::vector<int>& weights);

  ScreenExtent size_;
  ScreenExtent shown_;
  std::vector<Cover> columns_;
  std::vector<Cover> rows_;
  std::vector<int> columnWeights_;
  std::vector<int> rowWeights_;
  std::vector<uint32_t> reduced_;
};
