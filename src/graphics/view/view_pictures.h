#pragma once

#include <cstdint>
#include <span>

// Where the renderer finds what the view records name by index. An index that is unknown or not
// locked answers with nothing.
class ViewPictures {
 public:
  virtual ~ViewPictures() = default;

  virtual std::span<const uint8_t> Picture(int index) const = 0;
  virtual std::span<const uint8_t> Palette(int index) const = 0;
  // How many rows of a standing picture lie below its point; of a hanging one, above it.
  virtual int Anchor(int pictureIndex) const = 0;
};
