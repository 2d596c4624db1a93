/*
 * Brings the finished back buffer to the screen in the way the device needs. ScreenPresenter::For
 * picks one presenter from the device facts: one copies and turns, one copies into padded rows,
 * and one leaves the work to a library. The first two write into screen memory and then ask the
 * window manager to show it. Where the target is missing or too small, nothing is drawn.
 */
#include "graphics/display/screen_presenter.h"

#include <algorithm>
#include <optional>

#include "core/device/device_info.h"
#include "graphics/picture/blit.h"
#include "platform/handheld.h"

namespace {

// The source is read as packed rows as long as the screen surface is wide, so both must have the
// same width.
void CopyScreen(std::span<const Rgb565> pixels, const SSurface& screen) {
  BlitPictureRaw(screen, {}, {pixels, screen.Width()}, screen.Bounds());
}

// Copies into the screen's memory, turned as the player holds the device.
class TurningPresenter : public ScreenPresenter {
 public:
  TurningPresenter(WindowManager& window, std::span<Rgb565> bits) : window_(window), bits_(bits) {}

  void Present(std::span<const Rgb565> pixels, Size size, Orientation orientation) override {
    // The picture must fit completely, since the copies below rely on this one check.
    if (bits_.size() < pixels.size()) return;
    // Turned, the screen's rows are as long as the picture is high.
    const int pitch = size.height;
    switch (orientation) {
      case Orientation::Portrait:
        // One memmove; std::ranges::copy between these iterators copies pixel by pixel.
        std::copy(pixels.begin(), pixels.end(), bits_.begin());
        return window_.ShowScreen(ScreenTurn::None);
      case Orientation::Clockwise:
        // The picture's first pixel goes to the end of the first memory row, and its rows run down
        // the memory. For 480 x 320 the pitch is 320 and the start is index 319.
        CopyScreen(pixels, {&bits_[pitch - 1], size, pitch, SurfaceMode::RowsDownward});
        return window_.ShowScreen(ScreenTurn::Clockwise);
      case Orientation::CounterClockwise:
        // Here the first pixel goes to the start of the last memory row, and the rows run upwards:
        // for 480 x 320 that is index 153600 - 320 = 153280.
        CopyScreen(pixels, {&bits_[pixels.size() - pitch], size, pitch, SurfaceMode::RowsUpward});
        return window_.ShowScreen(ScreenTurn::CounterClockwise);
    }
  }

 private:
  WindowManager& window_;
  std::span<Rgb565> bits_;
};

// A Garmin's screen memory has unseen pixels around each row, and is never turned.
class InsetRowsPresenter : public ScreenPresenter {
 public:
  InsetRowsPresenter(WindowManager& window, std::span<Rgb565> bits)
      : window_(window), bits_(bits) {}

  void Present(std::span<const Rgb565> pixels, Size /*size*/, Orientation /*ignored*/) override {
    constexpr Size kScreen = {320, 480};
    constexpr int kPitch = 336;
    constexpr int kLeftMargin = 4;
    // Whole rows are needed, margins included: 336 * 480 = 161280 pixels. The visible part of the
    // second row starts at index 336 + 4 = 340.
    if (bits_.size() < size_t{kPitch} * kScreen.height) return;
    CopyScreen(pixels, {&bits_[kLeftMargin], kScreen, kPitch});
    window_.ShowScreen();
  }

 private:
  WindowManager& window_;
  std::span<Rgb565> bits_;
};

// A Tapwave's graphics library does the copying.
class TapwavePresenter : public ScreenPresenter {
 public:
  // The handle is declared before the surface and so is opened first. If opening fails, the
  // surface stays empty and Present does nothing.
  explicit TapwavePresenter(TapwaveGfx& library)
      : library_(library),
        handle_(library.TapwaveGfxOpen()),
        surface_(handle_ ? library.TapwaveGfxGetDisplaySurface(*handle_) : std::nullopt) {}
  // A copy would close the same handle a second time.
  TapwavePresenter(const TapwavePresenter&) = delete;
  TapwavePresenter& operator=(const TapwavePresenter&) = delete;
  ~TapwavePresenter() override {
    if (handle_) library_.TapwaveGfxClose(*handle_);
  }

  void Present(std::span<const Rgb565> pixels, Size size, Orientation /*ignored*/) override {
    if (!surface_) return;
    // The library takes the row length in bytes: 480 pixels make 960.
    const int rowBytes = size.width * static_cast<int>(sizeof(Rgb565));
    library_.TapwaveGfxPresent(
        *surface_, {}, {size.width, size.height, rowBytes, TapwavePixelFormat::Rgb565, pixels});
  }

 private:
  TapwaveGfx& library_;
  std::optional<TapwaveGfxHandle> handle_;
  std::optional<TapwaveSurface> surface_;
};

}  // namespace

// The presenter keeps a reference into the handheld, which must therefore outlive it.
std::unique_ptr<ScreenPresenter> ScreenPresenter::For(Handheld& handheld,
                                                      const DeviceInfo& device) {
  if (device.isTapwave) return std::make_unique<TapwavePresenter>(handheld.tapwaveGfx);
  if (device.isGarmin) {
    return std::make_unique<InsetRowsPresenter>(handheld.window, device.screenBits);
  }
  return std::make_unique<TurningPresenter>(handheld.window, device.screenBits);
}
