#pragma once

#include <cstdint>
#include <cstdlib>

// Screen positions and texture coordinates are 28.4: this many units make a pixel or a texel.
inline constexpr int kSubpixels = 16;

// The first pixel whose centre lies at or beyond `position`.
constexpr int FirstPixelFrom(int64_t position) {
  return static_cast<int>((position + kSubpixels / 2 - 1) >> 4);
}
constexpr int PixelCentre(int pixel) { return pixel * kSubpixels + kSubpixels / 2; }

// Steps a value along an edge, one line at a time and without dividing. At every line it is the
// exact value rounded toward the start. The remainder is kept with the denominator taken off, in
// -denominator .. -1, so that it carries as soon as it is no longer negative.
class SEdgeStep {
 public:
  SEdgeStep() = default;

  // The value runs from `from` at position `start` to `to` at `end`, which lies beyond it. The
  // lines are `spacing` apart, and the stepper begins at the one at `line`.
  SEdgeStep(int64_t from, int64_t to, int start, int end, int line, int spacing)
      : denominator_(int64_t{end} - start) {
    const int64_t direction = to > from ? 1 : -1;
    const int64_t distance = std::abs(to - from);
    const int64_t lead = distance * (int64_t{line} - start);
    value_ = from + direction * (lead / denominator_);
    error_ = lead % denominator_ - denominator_;
    wholeStep_ = direction * (distance * spacing / denominator_);
    carryStep_ = wholeStep_ + direction;
    errorStep_ = distance * spacing % denominator_;
  }

  void Next() {
    error_ += errorStep_;
    const bool carries = error_ >= 0;
    error_ -= carries ? denominator_ : 0;
    value_ += carries ? carryStep_ : wholeStep_;
  }

  int64_t Value() const { return value_; }
  bool IsIncreasing() const { return carryStep_ > wholeStep_; }  // the carry adds the direction
  bool IsExact() const { return error_ == -denominator_; }

 private:
  int64_t value_ = 0;
  int64_t wholeStep_ = 0;
  int64_t carryStep_ = 0;  // when the remainder carries
  int64_t errorStep_ = 0;
  int64_t denominator_ = 1;
  int64_t error_ = -1;
};
