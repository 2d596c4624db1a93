/*
 * Keeps a copy of the latest RGB565 picture and paints it into the window's surface at whatever
 * size the window has. Show stores a picture and, when its size is new, has FitTo size and show
 * the window. Redraw then works out the fit, blackens the borders and picks one of three painters
 * by the surface's depth and the fit. The fit stays in fit_, from which ToPicture turns mouse
 * positions into picture pixels.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/sdl/window_icon.h"

namespace {

// Left free for the title bar, whose height is not known before the window is shown.
constexpr int kTitleBarHeight = 40;
constexpr uint32_t kPictureColours = 1 << 16;
// Below this share of its size a picture could no longer be read.
constexpr int kSmallestShare = 2;

// A channel of five or six bits spread over eight, so that white stays white.
uint8_t Widen(uint32_t value, int bits) {
  // The top bits are repeated in the low ones: a five-bit 31 gives 248 | 7 = 255, and 16 gives 128
  // | 4 = 132.
  return static_cast<uint8_t>(value << (8 - bits) | value >> (2 * bits - 8));
}

}  // namespace

void SdlWindow::Destroy::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

bool SdlWindow::Create(const char* title) {
  // Stays hidden at 1 × 1 until the first picture tells FitTo the real size.
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
  if (window_) SetWindowIcon(*window_);
  return window_ != nullptr;
}

void SdlWindow::Show(const HostPicture& picture) {
  const auto pixelCount = static_cast<size_t>(picture.size.width) * picture.size.height;
  if (pixelCount == 0 || picture.pixels.size() < pixelCount) return;
  // Cut to exactly width × height pixels, as PaintWhole steps by whole rows until it meets the
  // end.
  picture_.assign(picture.pixels.begin(), picture.pixels.begin() + pixelCount);
  if (picture.size != size_) FitTo(picture.size);
  Redraw();
}

void SdlWindow::Redraw() {
  if (!IsOpen()) return;
  // Fetched anew for each painting, since a resize makes the earlier surface invalid.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface || surface->w <= 0 || surface->h <= 0) return;
  fit_ = PictureFit::Within(size_, {surface->w, surface->h});
  ClearBorders(*surface);
  // A window's surface never needs locking.
  if (surface->format->BytesPerPixel != sizeof(uint32_t)) {
    PaintBySdl(*surface);
  } else if (fit_.IsWhole(size_)) {
    PaintWhole(*surface);
  } else {
    PaintReduced(*surface);
  }
  SDL_UpdateWindowSurface(window_.get());
}

void SdlWindow::Hide() {
  if (window_) SDL_HideWindow(window_.get());
}

void SdlWindow::Abandon() {
  // Gives up the handle without SDL_DestroyWindow, which would call a display that is gone; the
  // deleter then finds nothing to destroy.
  static_cast<void>(window_.release());
  picture_.clear();
}

bool SdlWindow::IsMinimised() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

ScreenPoint SdlWindow::ToPicture(int x, int y) const { return fit_.ToPicture({x, y}, size_); }

// Takes a point as ToPicture returns it: one over the borders comes out negative or past the
// picture's size.
bool SdlWindow::Contains(ScreenPoint onPicture) const {
  return onPicture.x >= 0 && onPicture.y >= 0 && onPicture.x < size_.width &&
         onPicture.y < size_.height;
}

void SdlWindow::FitTo(ScreenExtent size) {
  size_ = size;
  const int scale = LargestScale(size);
  const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window_.get()));
  // The share is a divisor: a 160 × 160 picture lets the window shrink to 80 × 80.
  SDL_SetWindowMinimumSize(window_.get(), size.width / kSmallestShare,
                           size.height / kSmallestShare);
  SDL_SetWindowSize(window_.get(), size.width * scale, size.height * scale);
  // Comes after the resize, because SDL centres by the window's current size.
  SDL_SetWindowPosition(window_.get(), centred, centred);
  SDL_ShowWindow(window_.get());
}

int SdlWindow::LargestScale(ScreenExtent size) const {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &desktop);
  // On a usable desktop of 1920 × 1040, a 160 × 160 picture gets min(12, 1000 / 160) = 6. The
  // floor of 1 covers a desktop smaller than the picture, and bounds left at zero.
  return std::max(1, std::min(desktop.w / size.width, (desktop.h - kTitleBarHeight) / size.height));
}

void SdlWindow::PaintWhole(SDL_Surface& surface) {
  // The table holds ready-made surface pixels, so it lasts until the surface's format changes.
  if (coloursFormat_ != surface.format->format) {
    colours_.resize(kPictureColours);
    for (uint32_t colour = 0; colour < kPictureColours; ++colour) {
      colours_[colour] = SDL_MapRGB(surface.format, Widen(colour >> 11, 5),
                                    Widen(colour >> 5 & 0x3F, 6), Widen(colour & 0x1F, 5));
    }
    coloursFormat_ = surface.format->format;
  }
  // Each row of the picture is widened once and then copied as often as it is tall.
  const int scale = fit_.WholeScale(size_);
  const auto rowBytes = static_cast<size_t>(fit_.shown.width) * sizeof(uint32_t);
  row_.resize(fit_.shown.width);
  auto* target = static_cast<uint8_t*>(surface.pixels) +
                 static_cast<ptrdiff_t>(fit_.origin.y) * surface.pitch +
                 fit_.origin.x * sizeof(uint32_t);
  for (auto source = picture_.begin(); source != picture_.end(); source += size_.width) {
    auto widened = row_.begin();
    for (const uint16_t colour : std::span(source, source + size_.width)) {
      widened = std::fill_n(widened, scale, colours_[colour]);
    }
    // Steps by the pitch, as a surface's row may be longer than the picture's part of it.
    for (int copy = 0; copy < scale; ++copy, target += surface.pitch) {
      std::memcpy(target, row_.data(), rowBytes);
    }
  }
}

void SdlWindow::PaintReduced(SDL_Surface& surface) {
  const std::span<const uint32_t> reduced = reducer_.Reduce(picture_, size_, fit_.shown);
  if (reduced.empty()) return;
  auto* target = static_cast<uint8_t*>(surface.pixels) +
                 static_cast<ptrdiff_t>(fit_.origin.y) * surface.pitch +
                 fit_.origin.x * sizeof(uint32_t);
  auto source = reduced.begin();
  for (int y = 0; y < fit_.shown.height; ++y, target += surface.pitch) {
    auto* pixel = reinterpret_cast<uint32_t*>(target);
    for (int x = 0; x < fit_.shown.width; ++x, ++source) {
      // An average need not be one of the colours in colours_, so each pixel is mapped by itself.
      pixel[x] =
          SDL_MapRGB(surface.format, *source >> 16 & 0xFF, *source >> 8 & 0xFF, *source & 0xFF);
    }
  }
}

// For a window of a depth other than 32 bits, which is rare enough for SDL's slower way.
void SdlWindow::PaintBySdl(SDL_Surface& surface) {
  // Wraps the pixels of picture_ without copying them, so freeing this surface leaves them alone.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      picture_.data(), size_.width, size_.height, 16,
      size_.width * static_cast<int>(sizeof(uint16_t)), SDL_PIXELFORMAT_RGB565);
  if (!source) return;
  SDL_Rect placed{fit_.origin.x, fit_.origin.y, fit_.shown.width, fit_.shown.height};
  SDL_BlitScaled(source, nullptr, &surface, &placed);
  SDL_FreeSurface(source);
}

void SdlWindow::ClearBorders(SDL_Surface& surface) {
  const int left = fit_.origin.x;
  const int top = fit_.origin.y;
  const int right = left + fit_.shown.width;
  const int bottom = top + fit_.shown.height;
  const int height = fit_.shown.height;
  // Four strips that leave out the picture: at 320 × 320 in a 500 × 400 window its origin is (90,
  // 40), so the top and bottom strips are 500 × 40 and the side ones 90 × 320.
  const std::array<SDL_Rect, 4> borders{{{0, 0, surface.w, top},
                                         {0, bottom, surface.w, surface.h - bottom},
                                         {0, top, left, height},
                                         {right, top, surface.w - right, height}}};
  SDL_FillRects(&surface, borders.data(), static_cast<int>(borders.size()),
                SDL_MapRGB(surface.format, 0, 0, 0));
}
