#pragma once

// The sky and the distance of the view, which the time of day and the weather change.
class SkySetUp {
 public:
  virtual ~SkySetUp() = default;

  virtual void SetUpSky() = 0;
  virtual void SetUpSkyAndPeople() = 0;
  virtual void SetViewParams(bool restart) = 0;
};
