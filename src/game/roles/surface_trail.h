#pragma once

// Where on a surface map the player last stood, and when, as a finished step tells the world.
class SurfaceTrail {
 public:
  virtual ~SurfaceTrail() = default;

  virtual void NoteSurfacePosition() = 0;
};
