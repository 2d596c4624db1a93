#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "graphics/renderer/renderer.h"
#include "graphics/view/view_grid.h"
#include "graphics/view/view_pictures.h"
#include "support/loaded_dice.h"
#include "support/test_pictures.h"

// A renderer with a view grid to fill by hand. The view is 380 x 240, with a margin around it.
class ViewStage : private ViewPictures {
 public:
  static constexpr Rgb565 kUnpainted = 0xF81F;
  static constexpr Rect kView = {10, 10, 380, 240};

  ViewStage();

  // Pictures and palettes share their numbering here.
  uint16_t Add(std::vector<uint8_t> record, int anchor = 0);
  uint16_t AddPlain(Size size, Rgb565 colour, int anchor = 0) {
    return Add(PlainPicture(size, colour), anchor);
  }
  std::span<const uint8_t> Record(int index) const { return Picture(index); }
  int PictureCount() const { return static_cast<int>(records_.size()); }

  // In squares: the middle of square 17 is 17.5.
  void Look(double x, double y, double degrees);
  void SetFog(int startSquares, int endSquares, Rgb565 colour);

  // The view of a frame that was drawn on a screen of kUnpainted.
  Canvas Render();

  Canvas screen;
  SViewGrid grid;
  LoadedDice dice;
  SRenderer renderer;

 private:
  std::span<const uint8_t> Picture(int index) const override;
  std::span<const uint8_t> Palette(int index) const override { return Picture(index); }
  int Anchor(int index) const override { return index < PictureCount() ? anchors_[index] : 0; }

  std::vector<std::vector<uint8_t>> records_ = {{}};
  std::vector<int> anchors_ = {0};
};
