#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "pack/picture/image.h"
#include "pack/source/files.h"

namespace pack {

// RGB565 colours. Entry 0 of every palette is the see-through colour, and no other entry is.
using Palette = std::array<std::uint16_t, 256>;
constexpr std::uint16_t kSeeThroughColour = 0xFFFF;

// The nearest colour that the game draws.
std::uint16_t ToSolid565(Rgba colour);
Rgba From565(std::uint16_t colour);

// The palette that suits the solid pixels of all the images best.
Palette ChoosePalette(std::span<const Image> images);

// The palette index of every pixel; 0 where it is not solid.
Bytes MapToPalette(const Image& image, const Palette& palette, bool dither);

// The palette that makes pictures with these codes look most like `recoloured`, which holds the
// same drawings in other colours.
Palette FitPalette(std::span<const Bytes> codes, std::span<const Image> recoloured,
                   const Palette& base);

}  // namespace pack
