#pragma once

#include <SDL.h>

#include <memory>

// What ties the desktop's window to the game's menu entry: the entry's icon, which the build
// renders from the icon's drawing and compiles in, so that no file need be found at run time; and
// the window's class, which the entry's StartupWMClass names, so that the task switcher puts the
// window under the entry.

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// A copy of the icon; null when SDL has no memory for it.
SdlSurface WindowIconSurface();

// Without a surface the window keeps the desktop's own icon, which is no reason to stop.
void SetWindowIcon(SDL_Window& window);

// Gives the windows that SDL makes from now on the class of the menu entry, on X11 and on Wayland.
void SetWindowClass();
