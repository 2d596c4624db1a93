#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/picture/picture_data.h"
#include "ui/ctrl.h"

class SResource;
class SResourceDir;
struct SAnim;

// Plays an animation, stretched to the control. Without one it is black. The caller keeps the
// pictures locked.
class SAnimCtrl : public SCtrl {
 public:
  SAnimCtrl() : SCtrl(kTickEvents) {}

  // Its first frame is the background, and the others show over it in turn. Null for none.
  SAnimCtrl& SetAnimation(const SResourceDir& resources, const SAnim* animation);
  // Whole pictures, in turn.
  SAnimCtrl& SetFrames(std::span<const SResource* const> pictures, uint32_t delayMilliseconds);

  int HandleTick() override;
  void Draw() override;

 private:
  struct Frame {
    const SResource* picture = nullptr;
    Point at;  // in the background
    uint32_t milliseconds = 0;
  };

  SAnimCtrl& Start(const SResource* background, std::vector<Frame> frames);
  void DrawFrame(size_t index);
  void DrawInPlace(const SPictureData& picture, const Rect& area);
  Rect PlaceOver(Size background, const Frame& frame) const;

  const SResource* background_ = nullptr;
  bool isRecord_ = false;
  std::vector<Frame> frames_;
  size_t shown_ = 0;
  uint32_t lastChange_ = 0;
};
