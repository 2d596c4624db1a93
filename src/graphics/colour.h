#pragma once

#include <cstdint>

// A pixel: five bits of red, six of green and five of blue, from the top bit down.
using Rgb565 = uint16_t;

inline constexpr Rgb565 kBlackPixel = 0x0000;
inline constexpr Rgb565 kWhitePixel = 0xFFFF;
// The colour that see-through drawing leaves out. Pictures use 0xFFFE for solid white.
inline constexpr Rgb565 kTransparentPixel = kWhitePixel;

constexpr int RedField(Rgb565 pixel) { return pixel >> 11; }
constexpr int GreenField(Rgb565 pixel) { return pixel >> 5 & 0x3F; }
constexpr int BlueField(Rgb565 pixel) { return pixel & 0x1F; }
constexpr Rgb565 PackFields(int red, int green, int blue) {
  return static_cast<Rgb565>(red << 11 | green << 5 | blue);
}

// A colour of eight bits a channel, written 0x00BBGGRR: Colour{0x0000FF} is red.
struct Colour {
  uint32_t bgr = 0;

  static constexpr Colour FromRgb(int red, int green, int blue) {
    return {static_cast<uint32_t>(blue << 16 | green << 8 | red)};
  }

  constexpr int Red() const { return static_cast<int>(bgr & 0xFF); }
  constexpr int Green() const { return static_cast<int>(bgr >> 8 & 0xFF); }
  constexpr int Blue() const { return static_cast<int>(bgr >> 16 & 0xFF); }

  // Each channel is rounded half up.
  constexpr Rgb565 ToRgb565() const {
    const auto reduce = [](int channel, int top) { return (channel * top * 256 / 255 + 128) >> 8; };
    return PackFields(reduce(Red(), 31), reduce(Green(), 63), reduce(Blue(), 31));
  }

  friend constexpr bool operator==(Colour, Colour) = default;
};

// The spread form of a pixel keeps green in the upper half of a word. The gaps between the
// channels let one multiplication by up to 32 scale all three.
inline constexpr uint32_t kSpreadMask = 0x07E0F81F;

constexpr uint32_t Spread(Rgb565 pixel) {
  return (pixel | static_cast<uint32_t>(pixel) << 16) & kSpreadMask;
}
constexpr Rgb565 Fold(uint32_t spread) { return static_cast<Rgb565>(spread | spread >> 16); }

constexpr Rgb565 AveragePixels(Rgb565 a, Rgb565 b) {
  return Fold((Spread(a) + Spread(b)) >> 1 & kSpreadMask);
}
