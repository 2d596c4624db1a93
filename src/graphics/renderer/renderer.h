#pragma once

#include <memory>
#include <span>

#include "core/geometry/geometry.h"
#include "graphics/colour.h"
#include "graphics/renderer/rain.h"

class SRandom;
class ViewPictures;
struct SViewGrid;

// Draws the first-person view of a view grid into the grid's screen. Every frame is built from
// scratch, without allocating; only the rain lasts from one to the next.
class SRenderer {
 public:
  SRenderer(SViewGrid& grid, const ViewPictures& pictures, SRandom& random);
  ~SRenderer();

  // Takes up a change of the grid's screen, view rectangle or fog. Every frame starts with it.
  void SetView();
  void RenderFrame();

  // Places `count` drops anew, anywhere in the view.
  void SpawnParticles(int count, const RainStyle& style);
  // Keeps the drops that are falling: new ones join them, surplus ones go as they leave the view.
  void SpawnParticlesAt(int count, const RainStyle& style);
  // `elapsed` is in 16.16 seconds.
  void UpdateParticles(int elapsed);

  // Shrinks what the view now shows into `buffer`, keeping its proportions; `colour` fills the
  // bands that are left over.
  void DrawMapOverlay(std::span<Rgb565> buffer, Size size, Rgb565 colour) const;

  // The visibility pass only saves time: a frame looks the same without it.
  void SetVisibilityPass(bool enabled) { visibilityPass_ = enabled; }

 private:
  struct Pipeline;

  SViewGrid& grid_;
  std::unique_ptr<Pipeline> pipeline_;
  Rain rain_;
  bool visibilityPass_ = true;
};
