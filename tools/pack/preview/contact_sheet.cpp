/*
 * Places the exhibits from left to right in rows, and draws the sheet in two steps: the ground and
 * all captions as one SVG, then the enlarged images stamped on top at the places noted before.
 */
#include "pack/preview/contact_sheet.h"

#include <algorithm>

namespace pack {
namespace {

constexpr int kUsualWidth = 1400;
constexpr int kGap = 6;
constexpr int kCaptionHeight = 12;
constexpr int kLetterWidth = 6;

}  // namespace

Image MakeContactSheet(const std::vector<Exhibit>& exhibits, int zoom) {
  std::vector<Area> places;
  std::string captions;
  Area next{kGap, kGap};
  int width = kGap;
  int height = kGap;
  for (const auto& [caption, image] : exhibits) {
    // A caption can be the wider part: 20 letters need 120 pixels, a 32-pixel image at zoom 2 just
    // 64.
    next.width = std::max(image.width * zoom, static_cast<int>(caption.size()) * kLetterWidth);
    next.height = image.height * zoom + kCaptionHeight;
    // The first exhibit of a row stays even if it is too wide; the sheet then grows beyond the
    // usual width.
    if (next.x > kGap && next.x + next.width > kUsualWidth) {
      next.x = kGap;
      // This is already one gap below the lowest exhibit so far.
      next.y = height;
    }
    places.push_back(next);
    captions += "<text x='" + std::to_string(next.x) + "' y='" +
                std::to_string(next.y + next.height - 2) + "'>" + caption + "</text>";
    next.x += next.width + kGap;
    width = std::max(width, next.x);
    height = std::max(height, next.y + next.height + kGap);
  }
  const std::string ground =
      "<svg xmlns='http://www.w3.org/2000/svg' font-family='monospace' font-size='10' "
      "fill='#dde'><rect width='100%' height='100%' fill='#4a5560'/>";
  Image sheet = RenderSvg(ground + captions + "</svg>", width, height, 1, {});
  for (size_t i = 0; i < exhibits.size(); ++i) {
    sheet.Stamp(exhibits[i].image.Enlarged(zoom), places[i].x, places[i].y);
  }
  return sheet;
}

}  // namespace pack
