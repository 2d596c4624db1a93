#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "pack/picture/image.h"
#include "pack/workshop.h"

namespace pack {

// The game's icon for the desktop, from one drawing: plain SVG that scales to any size, and
// pictures with soft edges at the sizes that icon themes and the window take. The drawing sees
// the size that it is rendered at as `width`, so that it can leave out details that a small
// picture could not show.

// The drawing in full colour, `size` pixels square.
Image RenderIcon(Workshop& workshop, const std::filesystem::path& drawing, int size);

// Writes FOLDER/scalable.svg, and FOLDER/SIZE.png for each of `sizes`.
void WriteIconFiles(Workshop& workshop, const std::filesystem::path& drawing,
                    const std::filesystem::path& folder, std::span<const int> sizes);

// A C++ header of the picture, for a program that shows it without reading files:
// kWindowIconSide, and kWindowIconPixels as 0xRRGGBBAA words, row by row from the top.
std::string IconPixelsHeader(const Image& picture);

}  // namespace pack
