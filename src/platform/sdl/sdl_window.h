#pragma once

#include <memory>

#include "platform/host.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

// The desktop window that shows the handheld's screen. It stays hidden until it has a picture.
class SdlWindow {
 public:
  [[nodiscard]] bool Create(const char* title);

  void Show(const HostPicture& picture);
  // Draws the last picture again, for a window that was uncovered or resized.
  void Redraw();

  bool IsOpen() const { return texture_ != nullptr; }
  bool IsMinimised() const;
  bool Contains(ScreenPoint point) const;
  SDL_Window* Handle() const { return window_.get(); }

 private:
  struct Destroy {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };

  void FitTo(ScreenExtent size);
  int LargestScale(ScreenExtent size) const;

  std::unique_ptr<SDL_Window, Destroy> window_;
  std::unique_ptr<SDL_Renderer, Destroy> renderer_;
  std::unique_ptr<SDL_Texture, Destroy> texture_;
  ScreenExtent size_;
};
