#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "core/layouts/screen_type.h"
#include "graphics/display/display_common.h"

class Layouts;
class ScreenPresenter;
class SRandom;
class SRenderer;
class SResourceDir;
class ViewPictures;
struct DeviceInfo;
struct Handheld;
struct SPreferences;
struct SViewGrid;

// The one drawing target: the back buffer, the way it reaches the screen, and the 3D view inside
// it with its scene and its renderer.
class SDisplay : public SDisplayCommon {
 public:
  // Starts in the orientation of the preferences, and sets the screen mode.
  SDisplay(Handheld& handheld, const DeviceInfo& device, const Layouts& layouts,
           const SPreferences& preferences, const SResourceDir& resources, SRandom& random);
  ~SDisplay();

  ScreenType GetScreenType() const;
  Orientation GetOrientation() const { return orientation_; }
  // Takes effect with the next Present.
  void SetOrientation(Orientation orientation) { orientation_ = orientation; }
  // Takes the size of the layouts' screen type, presents, and places the view anew.
  void SetScreenMode();
  // Places the 3D view by the game screen's layout and the player's view size.
  void ComputeViewport();

  std::span<Rgb565> GetBackBuffer() const { return backBuffer_; }

  bool BeginDraw() { return true; }
  void EndDraw() { Present(); }
  // Copies the back buffer to the screen.
  void Present();

  // The scene, which the game screen fills, and the renderer that draws it.
  SViewGrid& ViewGrid() { return *viewGrid_; }
  SRenderer& Renderer() { return *renderer_; }

 private:
  void ApplyView(Size screenSize);

  const Layouts& layouts_;
  const SPreferences& preferences_;
  std::span<Rgb565> backBuffer_;
  Orientation orientation_;
  std::unique_ptr<ScreenPresenter> presenter_;
  std::unique_ptr<SViewGrid> viewGrid_;
  std::unique_ptr<ViewPictures> viewPictures_;
  std::unique_ptr<SRenderer> renderer_;
};
