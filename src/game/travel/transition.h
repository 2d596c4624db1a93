#pragma once

#include <functional>

#include "data/script/move_mode.h"

class Prompts;
class SkySetUp;
struct GameContext;
struct SViewGrid;

// The frames between two places: a fade to white for a teleport, and for the other modes a black
// view with the sound of the way.
class Transition {
 public:
  Transition(const GameContext& context, SViewGrid& grid, Prompts& prompts, SkySetUp& sky)
      : context_(context), grid_(grid), prompts_(prompts), sky_(sky) {}

  void Reset();
  // `arrive` makes the move when the last frame has been shown, and answers whether it could.
  void Begin(MoveMode mode, std::function<bool()> arrive);

  // In GameMode::Transition a frame calls these around its drawing.
  void BeforeDrawing();
  void AfterDrawing();

 private:
  // What each frame of a teleport does to the fog; the colours in 8-bit channels.
  struct Fade {
    int red = 0;
    int green = 0;
    int blue = 0;
    int start = 0;
    int end = 0;
  };

  void PlanFade();

  const GameContext& context_;
  SViewGrid& grid_;
  Prompts& prompts_;
  SkySetUp& sky_;
  MoveMode mode_ = MoveMode::None;
  int framesLeft_ = 0;
  Fade fade_;
  std::function<bool()> arrive_;
};
