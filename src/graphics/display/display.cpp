/*
 * Sets up the back buffer as a drawing surface, places the 3D view in it and hands finished
 * pictures to the presenter. SetScreenMode ties the steps together: ComputeViewport sets the view
 * rectangle, ApplyView sets the surface and tells the renderer, and Present shows the result. The
 * screen type picks the sizes from a table, while the layout and the preferences decide the view.
 */
#include "graphics/display/display.h"

#include <algorithm>

#include "core/device/device_info.h"
#include "core/layouts/control_ids.h"
#include "core/layouts/layouts.h"
#include "core/preferences/preferences.h"
#include "core/resources/resource_dir.h"
#include "graphics/display/screen_presenter.h"
#include "graphics/renderer/renderer.h"
#include "graphics/view/view_grid.h"
#include "graphics/view/view_pictures.h"

namespace {

// The control of the game screen that is the 3D view at its largest.
constexpr Layout kGameLayout{43};
constexpr int kViewControl = GameControls::kView;

struct ScreenFacts {
  ScreenType type;
  Size screen;        // empty: as the device was set up
  Size smallestView;  // empty: the view has one size only
};

constexpr Size kRoomyView = {380, 320};
constexpr ScreenFacts kScreens[] = {
    {ScreenType::Square, {320, 320}, {240, 200}},
    {ScreenType::Portrait, {320, 480}, {240, 240}},
    {ScreenType::Landscape, {480, 320}, {300, 240}},
    {ScreenType::Small, {240, 240}, {}},
    // No device chooses these.
    {ScreenType{9}, {}, kRoomyView},
    {ScreenType{10}, {}, kRoomyView},
    {ScreenType{11}, {}, kRoomyView},
    {ScreenType{14}, {}, kRoomyView},
    {ScreenType{15}, {}, kRoomyView},
};

// A type that is not in the table gets empty sizes, which means the current screen size and a view
// that cannot shrink.
ScreenFacts FactsOf(ScreenType type) {
  const auto* facts = std::ranges::find(kScreens, type, &ScreenFacts::type);
  return facts == std::end(kScreens) ? ScreenFacts{type} : *facts;
}

size_t PixelCount(Size size) { return static_cast<size_t>(size.width) * size.height; }

// Setting 0 is the largest view, and 2 the smallest in the middle of it.
Rect ShrinkView(const Rect& largest, Size smallest, int setting) {
  if (smallest == Size{}) return largest;
  // Half the spare width goes per setting, a quarter on each side. From 320 down to 240, setting 1
  // gives a width of 280 moved right by 20, and setting 2 gives 240 moved by 40.
  const int spareX = (largest.width - smallest.width) * setting;
  const int spareY = (largest.height - smallest.height) * setting;
  return {largest.x + spareX / 4, largest.y + spareY / 4, largest.width - spareX / 2,
          largest.height - spareY / 2};
}

class DirectoryPictures : public ViewPictures {
 public:
  explicit DirectoryPictures(const SResourceDir& resources) : resources_(resources) {}

  std::span<const uint8_t> Picture(int index) const override {
    return resources_.PictureData(index);
  }
  std::span<const uint8_t> Palette(int index) const override {
    return resources_.PaletteData(index);
  }
  int Anchor(int pictureIndex) const override {
    // The flag is read as a signed byte, so 0xFF means -1.
    return static_cast<int8_t>(resources_.PictureFlag(pictureIndex));
  }

 private:
  const SResourceDir& resources_;
};

}  // namespace

SDisplay::SDisplay(Handheld& handheld, const DeviceInfo& device, const Layouts& layouts,
                   const SPreferences& preferences, const SResourceDir& resources, SRandom& random)
    : SDisplayCommon({device.backBuffer.data(), {device.screenWidth, device.screenHeight}}),
      layouts_(layouts),
      preferences_(preferences),
      backBuffer_(device.backBuffer),
      orientation_(preferences.orientation),
      presenter_(ScreenPresenter::For(handheld, device)),
      viewGrid_(std::make_unique<SViewGrid>()),
      viewPictures_(std::make_unique<DirectoryPictures>(resources)),
      renderer_(std::make_unique<SRenderer>(*viewGrid_, *viewPictures_, random)) {
  // Comes last, because it uses the grid, the renderer and the presenter made above.
  SetScreenMode();
}

// Defined here because the header only declares the classes that the unique pointers own, and
// deleting them needs the full types.
SDisplay::~SDisplay() = default;

ScreenType SDisplay::GetScreenType() const { return layouts_.GetScreenType(); }

void SDisplay::SetScreenMode() {
  ComputeViewport();
  const Size size = FactsOf(GetScreenType()).screen;
  // A mode larger than the back buffer is refused and the current size stays: 480 x 320 needs
  // 153600 pixels, but a buffer for 320 x 320 has only 102400.
  const bool fits = size != Size{} && PixelCount(size) <= backBuffer_.size();
  ApplyView(fits ? size : Bounds().GetSize());
  Present();
}

void SDisplay::ComputeViewport() {
  const SLayoutItem* largest = layouts_.GetLayout(kGameLayout, kViewControl);
  // Any orientation beyond CounterClockwise shares that one's view size.
  const int setting = preferences_.ViewSize(std::min(orientation_, Orientation::CounterClockwise));
  viewGrid_->view =
      largest ? ShrinkView(largest->rect, FactsOf(GetScreenType()).smallestView, setting) : Rect{};
}

void SDisplay::ApplyView(Size screenSize) {
  SetSurface({backBuffer_.data(), screenSize});
  viewGrid_->screen = Surface();
  // Called only after both the view rectangle and the screen surface are in the grid.
  renderer_->SetView();
}

void SDisplay::Present() {
  const Size size = Bounds().GetSize();
  // The buffer can be larger than the current mode, so only the pixels in use are passed on.
  presenter_->Present(backBuffer_.first(PixelCount(size)), size, orientation_);
}
