#pragma once

#include <memory>
#include <span>

#include "core/geometry/geometry.h"
#include "core/layouts/screen_type.h"
#include "graphics/colour.h"

struct DeviceInfo;
struct Handheld;

// One family of devices' way of showing the back buffer.
class ScreenPresenter {
 public:
  static std::unique_ptr<ScreenPresenter> For(Handheld& handheld, const DeviceInfo& device);

  virtual ~ScreenPresenter() = default;
  virtual void Present(std::span<const Rgb565> pixels, Size size, Orientation orientation) = 0;
};
