#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>

namespace {

// Left free for the title bar, whose height is not known before the window is shown.
constexpr int kTitleBarHeight = 40;

}  // namespace

void SdlWindow::Destroy::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlWindow::Destroy::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlWindow::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

bool SdlWindow::Create(const char* title) {
  window_.reset(
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  return renderer_ != nullptr;
}

void SdlWindow::Show(const HostPicture& picture) {
  if (picture.size != size_) FitTo(picture.size);
  SDL_UpdateTexture(texture_.get(), nullptr, picture.pixels.data(),
                    size_.width * static_cast<int>(sizeof(uint16_t)));
  Redraw();
}

void SdlWindow::Redraw() {
  if (!IsOpen()) return;
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
}

bool SdlWindow::IsMinimised() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool SdlWindow::Contains(ScreenPoint point) const {
  return point.x >= 0 && point.y >= 0 && point.x < size_.width && point.y < size_.height;
}

void SdlWindow::FitTo(ScreenExtent size) {
  size_ = size;
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB565,
                                   SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);

  const int scale = LargestScale(size);
  const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window_.get()));
  SDL_SetWindowMinimumSize(window_.get(), size.width, size.height);
  SDL_SetWindowSize(window_.get(), size.width * scale, size.height * scale);
  SDL_SetWindowPosition(window_.get(), centred, centred);
  // From here on SDL keeps the aspect, and gives mouse positions in the picture's pixels.
  SDL_RenderSetLogicalSize(renderer_.get(), size.width, size.height);
  SDL_ShowWindow(window_.get());
}

int SdlWindow::LargestScale(ScreenExtent size) const {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &desktop);
  return std::max(1, std::min(desktop.w / size.width, (desktop.h - kTitleBarHeight) / size.height));
}
