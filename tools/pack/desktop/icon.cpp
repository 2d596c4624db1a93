/*
 * Turns one SVG template into the forms of the desktop icon: an expanded SVG, PNG files at chosen
 * sizes, and C++ source that holds the pixels. The drawing is fetched through the workshop,
 * checked for a viewBox and expanded for the size in question before it is written or rendered.
 * The C++ source is made from a picture that has already been rendered.
 */
#include "pack/desktop/icon.h"

#include <cstdio>

#include "pack/svg/template_expander.h"

namespace pack {
namespace {

// The scalable drawing is written with all its details, as the largest pictures have them.
constexpr int kScalableSize = 256;
// Edges and fine lines stay smooth when the picture is rendered this much larger and averaged.
constexpr int kSamples = 4;
constexpr int kWordsALine = 8;

const Drawing& IconDrawing(Workshop& workshop, const std::filesystem::path& file) {
  const Drawing& drawing = workshop.drawings.Get(file.filename(), {file});
  if (!drawing.root.Find("viewBox")) {
    throw SourceError({drawing.file}, "an icon needs a viewBox, so that it scales to any size");
  }
  return drawing;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  WriteFile(file, Bytes(text.begin(), text.end()));
}

}  // namespace

Image RenderIcon(Workshop& workshop, const std::filesystem::path& drawing, int size) {
  const Drawing& icon = IconDrawing(workshop, drawing);
  // The template is expanded for this very size before rendering, so a 16-pixel icon is drawn from
  // its own version, at 64 by 64 samples.
  return RenderSvg(ExpandTemplate(icon, {}, size, size), size, size, kSamples, {icon.file});
}

void WriteIconFiles(Workshop& workshop, const std::filesystem::path& drawing,
                    const std::filesystem::path& folder, std::span<const int> sizes) {
  const Drawing& icon = IconDrawing(workshop, drawing);
  WriteText(folder / "scalable.svg", ExpandTemplate(icon, {}, kScalableSize, kScalableSize) + "\n");
  for (const int size : sizes) {
    WritePng(RenderIcon(workshop, drawing, size), folder / (std::to_string(size) + ".png"),
             Edges::Soft);
  }
}

std::string IconPixelsHeader(const Image& picture) {
  std::string text = "// The window's icon, as valdrune-pack renders it from its drawing.\n";
  text += "#pragma once\n\n#include <array>\n#include <cstdint>\n\n";
  text += "inline constexpr int kWindowIconSide = " + std::to_string(picture.width) + ";\n";
  text += "inline constexpr std::array<std::uint32_t, " + std::to_string(picture.pixels.size()) +
          "> kWindowIconPixels = {\n";
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const Rgba& pixel = picture.pixels[i];
    // Eleven characters: the ten of the word and the zero that snprintf puts after them. A solid
    // pure red comes out as 0xFF0000FF.
    std::array<char, sizeof "0x12345678"> word{};
    std::snprintf(word.data(), word.size(), "0x%02X%02X%02X%02X", pixel.red, pixel.green,
                  pixel.blue, pixel.alpha);
    text += (i % kWordsALine == 0 ? "    " : " ") + std::string(word.data()) + ",";
    // The second test ends a last line that is not full: ten pixels give a line of eight and a
    // line of two. With sixteen, both tests hold at once and still add only one line break.
    if (i % kWordsALine == kWordsALine - 1 || i + 1 == picture.pixels.size()) text += "\n";
  }
  return text + "};\n";
}

}  // namespace pack
