/*
 * Draws frames of a hand-filled view grid into memory and hands back the view part of each. Add
 * supplies the pictures and palettes that the renderer asks for by index, Look and SetFog write to
 * the grid, and Render then draws with whatever the grid holds.
 */
#include "support/view_stage.h"

#include <algorithm>
#include <utility>

#include "graphics/picture/blit_scaled.h"
#include "support/frame_hashes.h"

ViewStage::ViewStage()
    : screen(kView.Inset(-kView.x).GetSize(), kUnpainted), renderer(grid, *this, dice) {
  grid.screen = screen.Surface();
  grid.view = kView;
  SetFog(6, 7, kBlackPixel);
  Look(17.5, 17.5, 0);
}

uint16_t ViewStage::Add(std::vector<uint8_t> record, int anchor) {
  records_.push_back(std::move(record));
  anchors_.push_back(anchor);
  // Index 0 is an empty record from the start, so the first Add returns 1.
  return static_cast<uint16_t>(records_.size() - 1);
}

void ViewStage::Look(double x, double y, double degrees) {
  grid.cameraX = static_cast<int>(x * kWholeSquare);
  grid.cameraY = static_cast<int>(y * kWholeSquare);
  grid.cameraAngle = static_cast<int>(degrees * kViewDegree);
}

void ViewStage::SetFog(int startSquares, int endSquares, Rgb565 colour) {
  grid.fogStart = startSquares * kFogUnitsPerSquare;
  grid.fogEnd = endSquares * kFogUnitsPerSquare;
  grid.fogColour = colour;
}

Canvas ViewStage::Render() {
  // Without this, pixels that a frame leaves undrawn would still show the frame before.
  std::ranges::fill(screen.pixels, kUnpainted);
  renderer.RenderFrame();
  Canvas view(grid.view.GetSize());
  CopyImageScaled(view.Surface(), view.Surface().Bounds(), grid.screen.Part(grid.view));
  RecordTestFrameHash(view.Surface());
  return view;
}

std::span<const uint8_t> ViewStage::Picture(int index) const {
  if (index >= PictureCount()) return {};
  return records_[index];
}
