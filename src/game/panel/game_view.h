#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "graphics/colour.h"

struct GameParts;

// Draws the first-person view from where the player stands, with all that lies over it.
class GameView {
 public:
  explicit GameView(GameParts& game);

  void DrawView();
  // The rain goes on from now, not from the last frame.
  void RestartRainClock();

  // A small copy of the view as it is on the screen, for saved games. It starts black.
  void CaptureViewThumbnail();
  std::span<const Rgb565> Thumbnail() const { return thumbnail_; }

 private:
  void PlaceCamera();
  void LetRainFall();

  GameParts& game_;
  uint32_t rainTime_ = 0;
  std::vector<Rgb565> thumbnail_;
};
