#pragma once

#include <array>

#include "core/geometry/geometry.h"
#include "graphics/colour.h"
#include "graphics/surface.h"

class SRandom;

// How the rain falls. All numbers are 16.16, and pixels are those of a view 380 wide.
struct RainStyle {
  int angle = 0;  // degrees from straight down, leaning to the right
  int minLength = 0;
  int maxLength = 0;
  int minSpeed = 0;  // pixels a second
  int maxSpeed = 0;
  Rgb565 colour = 0;
};

// One streak, in 16.16 pixels of the view.
struct SParticle {
  int length = 0;
  int x = 0;
  int y = 0;
  int speedX = 0;
  int speedY = 0;
};

// Streaks that fall across the view, whatever the squares hold.
class Rain {
 public:
  static constexpr int kMostParticles = 1000;

  // One drop in ten falls in front of the hands.
  enum class Pass { BehindHands, BeforeHands };

  explicit Rain(SRandom& random) : random_(random) {}

  void Restart(int count, const RainStyle& style, Size view);
  void Adjust(int count, const RainStyle& style, Size view);
  void Update(int elapsed, Size view);
  void Draw(const SSurface& view, Pass pass);

  int Count() const { return count_; }

 private:
  void SetStyle(const RainStyle& style, Size view);
  SParticle PlaceAnywhere(Size view);
  SParticle PlaceAtEdge(Size view);
  int DrawLength();
  int DrawPosition(int last);
  void DrawSpeed(SParticle& particle);

  SRandom& random_;
  std::array<SParticle, kMostParticles> particles_;
  int count_ = 0;
  int target_ = 0;
  RainStyle scaled_;  // to the view, and with lengths measured vertically
  int sine_ = 0;
  int cosine_ = 0;
  int sideWidth_ = 0;  // how far a drop drifts sideways on its way through the view
};
