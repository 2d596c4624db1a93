#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "graphics/colour.h"

class GamePanel;
class Motion;
class TargetBoxes;
class Weather;
struct GameContext;
struct PlayerPosition;
struct SViewGrid;

// Draws the first-person view from where the player stands, with all that lies over it.
class GameView {
 public:
  GameView(const GameContext& context, SViewGrid& grid, PlayerPosition& position, Motion& motion,
           Weather& weather, GamePanel& panel, TargetBoxes& targets);

  void DrawView();
  // The rain goes on from now, not from the last frame.
  void RestartRainClock();

  // A small copy of the view as it is on the screen, for saved games. It starts black.
  void CaptureViewThumbnail();
  std::span<const Rgb565> Thumbnail() const { return thumbnail_; }

 private:
  void PlaceCamera();
  void LetRainFall();

  const GameContext& context_;
  SViewGrid& grid_;
  PlayerPosition& position_;
  Motion& motion_;
  Weather& weather_;
  GamePanel& panel_;
  TargetBoxes& targets_;
  uint32_t rainTime_ = 0;
  std::vector<Rgb565> thumbnail_;
};
