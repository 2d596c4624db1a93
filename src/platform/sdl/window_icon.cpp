#include "platform/sdl/window_icon.h"

#include <cstring>

#include "window_icon_pixels.h"

SdlSurface WindowIconSurface() {
  SdlSurface icon(SDL_CreateRGBSurfaceWithFormat(0, kWindowIconSide, kWindowIconSide, 32,
                                                 SDL_PIXELFORMAT_RGBA8888));
  if (!icon) return nullptr;
  // The words are 0xRRGGBBAA, as SDL's format has them; a surface's rows may be padded.
  const size_t rowBytes = kWindowIconSide * sizeof(std::uint32_t);
  for (int y = 0; y < kWindowIconSide; ++y) {
    std::memcpy(static_cast<std::uint8_t*>(icon->pixels) + static_cast<ptrdiff_t>(y) * icon->pitch,
                &kWindowIconPixels[static_cast<size_t>(y) * kWindowIconSide], rowBytes);
  }
  return icon;
}

void SetWindowIcon(SDL_Window& window) {
  // The window copies the picture, so the surface may go at once.
  if (const SdlSurface icon = WindowIconSurface()) SDL_SetWindowIcon(&window, icon.get());
}

void SetWindowClass() {
  // SDL reads these from the environment when its video starts.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", VALDRUNE_APP_ID, 1);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", VALDRUNE_APP_ID, 1);
}
