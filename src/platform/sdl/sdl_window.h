#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/picture_fit.h"

struct SDL_Surface;
struct SDL_Window;

// The desktop window that shows the handheld's screen: centred, at the largest whole scale that
// the window holds, each pixel a crisp square. A window smaller than the screen shows all of it,
// smoothly reduced. It stays hidden until it has a picture.
//
// The window's own surface takes the picture, scaled here, so no graphics driver is needed: a
// desktop without one would otherwise emulate it at a great cost on every frame.
class SdlWindow {
 public:
  [[nodiscard]] bool Create(const char* title);

  void Show(const HostPicture& picture);
  // Draws the last picture again, for a window that was uncovered or resized.
  void Redraw();
  // Takes the window off the desktop, for good.
  void Hide();
  // Lets go of a window whose display has gone, which SDL could not destroy.
  void Abandon();

  bool IsOpen() const { return !picture_.empty(); }
  bool IsMinimised() const;
  // Where a point of the window lies on the picture, which it may be outside of.
  ScreenPoint ToPicture(int x, int y) const;
  bool Contains(ScreenPoint onPicture) const;
  SDL_Window* Handle() const { return window_.get(); }

 private:
  struct Destroy {
    void operator()(SDL_Window* window) const;
  };

  void FitTo(ScreenExtent size);
  int LargestScale(ScreenExtent size) const;
  void PaintWhole(SDL_Surface& surface);
  void PaintReduced(SDL_Surface& surface);
  void PaintBySdl(SDL_Surface& surface);
  void ClearBorders(SDL_Surface& surface);

  std::unique_ptr<SDL_Window, Destroy> window_;
  std::vector<uint16_t> picture_;
  ScreenExtent size_;
  PictureFit fit_;
  // The window's colour of each picture colour, for the surface format that it was made for.
  std::vector<uint32_t> colours_;
  uint32_t coloursFormat_ = 0;
  std::vector<uint32_t> row_;
  PictureReducer reducer_;
};
