/*
 * Copies the pixels into rows of the length that cairo asks for, wraps them in an image surface
 * and lets cairo encode the file. The result is false when there are fewer pixels than the size
 * needs or when cairo cannot write.
 */
#include "support/png_writer.h"

#include <cairo.h>

#include <algorithm>
#include <vector>

bool WritePng(const std::filesystem::path& path, const HostPicture& picture) {
  const auto [width, height] = picture.size;
  if (picture.pixels.size() < static_cast<size_t>(width) * height) return false;
  // Cairo wants rows aligned to four bytes: a width of 3 takes 6 bytes, the stride is 8, and each
  // row holds 4 pixels with the last unused.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB16_565, width);
  const size_t rowPixels = stride / sizeof(uint16_t);
  std::vector<uint16_t> rows(rowPixels * height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(picture.pixels.begin() + y * width, width, rows.data() + y * rowPixels);
  }
  // The surface uses the memory of `rows` without copying it, so `rows` must live until the
  // surface is destroyed.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(rows.data()), CAIRO_FORMAT_RGB16_565, width, height, stride);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}
