/*
 * Reduces full-colour pictures to indices into a shared palette of 256 RGB565 colours. A palette
 * is first chosen from the solid pixels of all the pictures, with libimagequant stepping in only
 * when they have too many colours. Each picture is then mapped to its nearest entries, and the
 * resulting codes can be used to fit further palettes to recoloured versions. Index 0 stands for
 * see-through pixels throughout, so searching and fitting start at 1.
 */
#include "pack/picture/palette.h"

#include <dlfcn.h>
#include <libimagequant.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <stdexcept>

namespace pack {
namespace {

constexpr int kSolidColours = std::tuple_size_v<Palette> - 1;
// One step of blue below the see-through colour, so that white can still be drawn.
constexpr std::uint16_t kSolidWhite = 0xFFFE;

using Channels = std::array<int, 3>;

Channels ChannelsOf(Rgba colour) { return {colour.red, colour.green, colour.blue}; }

Rgba ColourOf(const Channels& channels) {
  const auto clamp = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
  return {clamp(channels[0]), clamp(channels[1]), clamp(channels[2]), 255};
}

// Where libimagequant was built with OpenMP, its sums depend on how its threads were scheduled.
void KeepQuantiserOnThisThread() {
  // Looked up once at run time, so this code need not link to OpenMP; the pointer is null where it
  // is not loaded.
  static const auto setThreadCount =
      reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
  if (setThreadCount) setThreadCount(1);
}

std::set<std::uint16_t> Quantise(const std::vector<Rgba>& pixels) {
  constexpr int kSpeed = 5;
  constexpr int kBitsLostToScreen = 2;
  KeepQuantiserOnThisThread();
  const std::unique_ptr<liq_attr, decltype(&liq_attr_destroy)> settings(liq_attr_create(),
                                                                        liq_attr_destroy);
  liq_set_max_colors(settings.get(), kSolidColours);
  liq_set_speed(settings.get(), kSpeed);
  liq_set_min_posterization(settings.get(), kBitsLostToScreen);
  // The pixels may come from several pictures, so they are handed over as one long row.
  const std::unique_ptr<liq_image, decltype(&liq_image_destroy)> image(
      liq_image_create_rgba(settings.get(), pixels.data(), static_cast<int>(pixels.size()), 1, 0),
      liq_image_destroy);
  liq_result* result = nullptr;
  if (!image || liq_image_quantize(image.get(), settings.get(), &result) != LIQ_OK) {
    throw std::runtime_error("a picture's colours could not be reduced to a palette");
  }
  // Copied, because the palette belongs to the result that is freed next.
  const liq_palette chosen = *liq_get_palette(result);
  liq_result_destroy(result);

  // Chosen colours that round to the same RGB565 value merge here, so fewer than 255 may remain.
  std::set<std::uint16_t> colours;
  for (const liq_color& c : std::span(chosen.entries, chosen.count)) {
    colours.insert(ToSolid565({c.r, c.g, c.b}));
  }
  return colours;
}

// Finds the closest solid entry of a palette, remembering the answer for each screen colour.
class NearestEntry {
 public:
  explicit NearestEntry(const Palette& palette) {
    std::ranges::transform(palette, entries_.begin(),
                           [](std::uint16_t colour) { return ChannelsOf(From565(colour)); });
  }

  const Channels& Entry(std::uint8_t index) const { return entries_[index]; }

  std::uint8_t Find(std::uint16_t colour) {
    // 0 marks a colour not searched yet, which works because Search never returns less than 1.
    if (known_[colour] == 0) known_[colour] = Search(ChannelsOf(From565(colour)));
    return known_[colour];
  }

 private:
  std::uint8_t Search(const Channels& wanted) const {
    constexpr Channels kWeights = {3, 4, 2};
    int best = 1;
    int least = INT_MAX;
    for (int index = 1; index <= kSolidColours; ++index) {
      int distance = 0;
      for (size_t i = 0; i < wanted.size(); ++i) {
        const int difference = wanted[i] - entries_[index][i];
        distance += kWeights[i] * difference * difference;
      }
      // Only a strictly smaller distance wins, so equal entries resolve to the lowest index. The
      // repeated colours with which ChoosePalette pads a short palette are therefore passed over
      // in favour of entry 1.
      if (distance < least) std::tie(least, best) = std::pair(distance, index);
    }
    return static_cast<std::uint8_t>(best);
  }

  std::array<Channels, std::tuple_size_v<Palette>> entries_{};
  Bytes known_ = Bytes(UINT16_MAX + 1);
};

}  // namespace

std::uint16_t ToSolid565(Rgba colour) {
  // Adding 127 rounds to the nearest step: red 128 gives (128 * 31 + 127) / 255 = 16.
  const auto scale = [](int channel, int most) { return (channel * most + 127) / 255; };
  const auto packed = static_cast<std::uint16_t>(
      scale(colour.red, 31) << 11 | scale(colour.green, 63) << 5 | scale(colour.blue, 31));
  return packed == kSeeThroughColour ? kSolidWhite : packed;
}

Rgba From565(std::uint16_t colour) {
  return ColourOf(
      {(colour >> 11) * 255 / 31, (colour >> 5 & 63) * 255 / 63, (colour & 31) * 255 / 31});
}

Palette ChoosePalette(std::span<const Image> images) {
  std::vector<Rgba> solid;
  std::set<std::uint16_t> colours;
  for (const Image& image : images) {
    for (const Rgba& pixel : image.pixels) {
      if (!pixel.IsSolid()) continue;
      solid.push_back({pixel.red, pixel.green, pixel.blue, 255});
      // Collecting stops at 256 colours, one more than fits, which is enough to tell that
      // quantising is needed.
      if (colours.size() <= kSolidColours) colours.insert(ToSolid565(pixel));
    }
  }
  if (colours.size() > kSolidColours) colours = Quantise(solid);

  Palette palette{};
  // Unused entries repeat the first colour, or are black if nothing is solid.
  palette.fill(colours.empty() ? 0 : *colours.begin());
  palette[0] = kSeeThroughColour;
  std::ranges::copy(colours, palette.begin() + 1);
  return palette;
}

Bytes MapToPalette(const Image& image, const Palette& palette, bool dither) {
  // Error diffusion in sixteenths. The shares add up to less than the whole and the error is
  // capped, which smooths gradients without speckling edges.
  struct Share {
    int dx, dy, sixteenths;
  };
  constexpr Share kShares[] = {{1, 0, 6}, {-1, 1, 3}, {0, 1, 4}, {1, 1, 1}};
  constexpr int kLargestError = 12;

  NearestEntry nearest(palette);
  Bytes codes(image.pixels.size());
  // A spare column on each side and a spare row below take the error that leaves the picture, so
  // the inner loop needs no bounds checks.
  const int stride = image.width + 2;
  std::vector<Channels> carried(static_cast<size_t>(stride) * (image.height + 1));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Error carried to a pixel that is not solid is dropped, and its code stays 0.
      if (!image.At(x, y).IsSolid()) continue;
      const int here = y * stride + x + 1;
      Channels wanted = ChannelsOf(image.At(x, y));
      for (size_t i = 0; i < wanted.size(); ++i) wanted[i] += carried[here][i] / 16;
      // Only the lookup uses the clamped colour; the error below is measured from the unclamped
      // one.
      const std::uint8_t code = nearest.Find(ToSolid565(ColourOf(wanted)));
      codes[y * image.width + x] = code;
      for (size_t i = 0; dither && i < wanted.size(); ++i) {
        const int error =
            std::clamp(wanted[i] - nearest.Entry(code)[i], -kLargestError, kLargestError);
        for (const Share& share : kShares) {
          carried[here + share.dy * stride + share.dx][i] += error * share.sixteenths;
        }
      }
    }
  }
  return codes;
}

Palette FitPalette(std::span<const Bytes> codes, std::span<const Image> recoloured,
                   const Palette& base) {
  struct Total {
    Channels sum{};
    int count = 0;
  };
  std::array<Total, std::tuple_size_v<Palette>> totals{};
  // Pictures are matched by position: each must have as many pixels as its codes, in the same
  // order.
  for (size_t picture = 0; picture < codes.size(); ++picture) {
    for (size_t at = 0; at < codes[picture].size(); ++at) {
      const Rgba pixel = recoloured[picture].pixels[at];
      if (!pixel.IsSolid()) continue;
      Total& total = totals[codes[picture][at]];
      total.sum = {total.sum[0] + pixel.red, total.sum[1] + pixel.green, total.sum[2] + pixel.blue};
      ++total.count;
    }
  }
  Palette palette = base;
  for (size_t index = 1; index < palette.size(); ++index) {
    const auto& [sum, count] = totals[index];
    // An entry that no solid pixel uses keeps its base colour, and this also avoids dividing by 0.
    if (count == 0) continue;
    palette[index] = ToSolid565(ColourOf({sum[0] / count, sum[1] / count, sum[2] / count}));
  }
  return palette;
}

}  // namespace pack
