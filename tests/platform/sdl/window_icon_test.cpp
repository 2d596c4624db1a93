#include "platform/sdl/window_icon.h"

#include <gmock/gmock.h>

namespace {

struct Colour {
  Uint8 red = 0;
  Uint8 green = 0;
  Uint8 blue = 0;
  Uint8 alpha = 0;
};

Colour At(const SDL_Surface& surface, int x, int y) {
  const auto* row =
      static_cast<const Uint8*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
  Colour colour;
  SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface.format, &colour.red, &colour.green,
              &colour.blue, &colour.alpha);
  return colour;
}

// The lamp's dome is solid red, and the plate's rounded corners are clear: colours or alpha read
// from the wrong bytes would show neither.
TEST(WindowIconTest, ShowsTheRedDomeOnAPlateWithClearCorners) {
  const SdlSurface icon = WindowIconSurface();
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->w, icon->h);
  ASSERT_GE(icon->w, 64);

  const Colour corner = At(*icon, 0, 0);
  EXPECT_EQ(corner.alpha, 0);
  const Colour dome = At(*icon, icon->w / 2, icon->h * 14 / 64);
  EXPECT_EQ(dome.alpha, 255);
  EXPECT_GT(dome.red, 2 * dome.green);
  EXPECT_GT(dome.red, 2 * dome.blue);
}

}  // namespace
