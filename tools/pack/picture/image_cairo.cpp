// The operations of image.h that go through cairo and librsvg.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <array>
#include <memory>

#include "pack/picture/image.h"

namespace pack {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface NewSurface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

std::uint32_t* RowOf(const Surface& surface, int y) {
  // The stride counts bytes and may exceed four times the width, so it is added before the cast to
  // words.
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()) + y * stride);
}

// Cairo's pixels are ARGB words with the colours multiplied by alpha.
Rgba AverageOfBlock(const Surface& surface, int left, int top, int size) {
  std::array<unsigned, 4> sums{};
  for (int y = top; y < top + size; ++y) {
    const std::uint32_t* row = RowOf(surface, y);
    for (int x = left; x < left + size; ++x) {
      // From the lowest byte up, the sums are blue, green, red and alpha.
      for (size_t i = 0; i < sums.size(); ++i) sums[i] += row[x] >> (8 * i) & 0xFF;
    }
  }
  const unsigned alpha = sums[3];
  // A fully clear block has no colour to recover, and the divisions below need a nonzero alpha.
  if (alpha == 0) return {};
  // Dividing by the summed alpha undoes the multiplication and lets clear samples count for
  // nothing in the colour. In a block of 2 by 2 with one opaque red pixel and three clear ones,
  // red and alpha both sum to 255: red stays 255, while the alpha becomes 255 / 4 = 63.
  const auto straight = [&](unsigned sum) {
    return static_cast<std::uint8_t>(std::min(255U, (sum * 255 + alpha / 2) / alpha));
  };
  return {straight(sums[2]), straight(sums[1]), straight(sums[0]),
          static_cast<std::uint8_t>(alpha / (size * size))};
}

[[noreturn]] void Fail(GError* error, const Place& source) {
  // The message belongs to the error, so it is copied before the error is freed.
  const std::string reason = error ? error->message : "the drawing cannot be rendered";
  g_clear_error(&error);
  throw SourceError(source, reason);
}

}  // namespace

Image RenderSvg(const std::string& svg, int width, int height, int samples, const Place& source) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) Fail(error, source);

  const Surface surface = NewSurface(width * samples, height * samples);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                  cairo_destroy);
  // The drawing is laid out in final pixels; the scale alone spreads it over the larger surface.
  cairo_scale(canvas.get(), samples, samples);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
    Fail(error, source);
  }
  // Cairo may hold back drawing until it is flushed, and the pixels are read directly below.
  cairo_surface_flush(surface.get());

  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.At(x, y) = AverageOfBlock(surface, x * samples, y * samples, samples);
    }
  }
  return image;
}

void WritePng(const Image& image, const std::filesystem::path& file, Edges edges) {
  const Surface surface = NewSurface(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    std::uint32_t* row = RowOf(surface, y);
    for (int x = 0; x < image.width; ++x) {
      Rgba pixel = image.At(x, y);
      // This comes before the multiplication, so that a pixel that is not solid ends up as 0 in
      // all channels.
      if (edges == Edges::Hard) pixel.alpha = pixel.IsSolid() ? 255 : 0;
      const auto multiplied = [&](unsigned value) { return (value * pixel.alpha + 127) / 255; };
      row[x] = static_cast<std::uint32_t>(pixel.alpha) << 24 | multiplied(pixel.red) << 16 |
               multiplied(pixel.green) << 8 | multiplied(pixel.blue);
    }
  }
  // Tells cairo that the pixels were changed behind its back, before it reads them for the file.
  cairo_surface_mark_dirty(surface.get());
  if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw SourceError({file}, "cannot write the file");
  }
}

}  // namespace pack

// Fontconfig keeps its configuration for good, in a form that the leak checker cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
