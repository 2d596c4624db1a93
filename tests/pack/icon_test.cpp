/*
 * Renders a small drawing into icon files and reads them back to compare sizes and colours. The
 * fixture puts the drawing into the scratch folder for each of its tests, while the header test
 * fills an Image by hand and needs no files.
 */
#include "pack/desktop/icon.h"

#include <cairo.h>

#include <memory>

#include "scratch_content.h"

namespace pack {
namespace {

using testing::HasSubstr;
using testing::Not;

// Half-covered in red, and blue where it is drawn at 16 pixels or fewer.
constexpr std::string_view kDrawing = R"(<svg viewBox="0 0 8 8">
    <let small="{width <= 16}"/>
    <rect width="8" height="8" fill="{small ? '#00f' : '#f00'}" opacity=".5"/></svg>)";

class PackIconTest : public ScratchContentTest {
 protected:
  // Members are initialised before this body runs, so the workshop is made before the drawing is
  // written.
  PackIconTest() { Put("desktop/icon.svg", std::string(kDrawing)); }

  Workshop workshop_ = NewWorkshop();
};

struct PngPixel {
  int width = 0;
  int height = 0;
  // The first pixel, as cairo keeps it: ARGB with the colours multiplied by alpha.
  std::uint32_t first = 0;
};

PngPixel ReadPng(const std::filesystem::path& file) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
  // A file that cannot be read yields a size of 0 by 0, which fails the size checks instead of
  // reading pixels that do not exist.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
  return {cairo_image_surface_get_width(surface.get()),
          cairo_image_surface_get_height(surface.get()),
          *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()))};
}

TEST_F(PackIconTest, WritesPlainScalableSvgAndSoftEdgedPicturesAtEachSize) {
  // One size on each side of the drawing's limit of 16, so both colours occur.
  const std::array sizes = {16, 32};
  WriteIconFiles(workshop_, folder / "desktop/icon.svg", folder / "icons", sizes);

  const std::string svg = ReadText(folder / "icons/scalable.svg");
  EXPECT_THAT(svg, HasSubstr(R"(viewBox="0 0 8 8")"));
  EXPECT_THAT(svg, HasSubstr(R"(fill="#f00")"));
  EXPECT_THAT(svg, Not(HasSubstr("<let")));

  // Half of the alpha, kept; the small picture has its own colour.
  const PngPixel small = ReadPng(folder / "icons/16.png");
  const PngPixel large = ReadPng(folder / "icons/32.png");
  EXPECT_EQ(std::pair(small.width, small.height), std::pair(16, 16));
  EXPECT_EQ(std::pair(large.width, large.height), std::pair(32, 32));
  // Half of 255 rounds to 0x80, for the alpha and for the colour multiplied by it: blue in the
  // lowest byte, red in the second highest.
  EXPECT_EQ(small.first, 0x80000080U);
  EXPECT_EQ(large.first, 0x80800000U);
}

TEST_F(PackIconTest, AnIconWithoutAViewBoxIsRefused) {
  Put("desktop/fixed.svg", R"(<svg><rect width="8" height="8"/></svg>)");
  EXPECT_THAT(ErrorOf([&] { RenderIcon(workshop_, folder / "desktop/fixed.svg", 16); }),
              HasSubstr("fixed.svg: an icon needs a viewBox"));
}

TEST(PackIconHeaderTest, PixelsAreRgbaWordsRowByRow) {
  Image picture(2, 2);
  // At takes the column first, so this is the second word and the next one the third. Red goes
  // into the highest byte and alpha into the lowest; pixels left alone stay 0.
  picture.At(1, 0) = {0x12, 0x34, 0x56, 0x78};
  picture.At(0, 1) = {0xFF, 0, 0, 0xFF};
  const std::string header = IconPixelsHeader(picture);
  EXPECT_THAT(header, HasSubstr("kWindowIconSide = 2;"));
  EXPECT_THAT(header, HasSubstr("std::array<std::uint32_t, 4> kWindowIconPixels = {\n"
                                "    0x00000000, 0x12345678, 0xFF0000FF, 0x00000000,\n};"));
}

}  // namespace
}  // namespace pack
