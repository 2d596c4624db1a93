#pragma once

#include <span>

#include "pack/picture/image.h"
#include "pack/picture/palette.h"
#include "pack/source/files.h"

// The stored forms, without the four bytes that lead a record of a world database.

namespace pack {

// The header of a picture with one byte for each pixel, and those bytes.
Bytes EncodeCodes(int width, int height, std::span<const std::uint8_t> codes);
// The same, followed by the palette.
Bytes EncodePicture(int width, int height, std::span<const std::uint8_t> codes,
                    const Palette& palette);
Bytes EncodePalette(const Palette& palette);

// What the game shows for a picture made by EncodePicture, with a replacement palette if one is
// given. Codes without a palette are taken for an edge mask.
Image DecodePicture(const Bytes& picture, const Bytes* replacement = nullptr);

}  // namespace pack
