#include "graphics/renderer/rain.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "core/random/random.h"
#include "graphics/fixed_math.h"
#include "graphics/renderer/dimensions.h"

namespace {

// Places are drawn in 32nds of a pixel.
constexpr int kPlacesPerPixel = 32;
// A new drop starts within a twentieth of the view's width from the edge it comes in by.
constexpr int kEntryShare = 20;
// Streaks tremble sideways over this many pixels.
constexpr int kJitter = 3;

int ToView(int referencePixels, Size view) {
  return static_cast<int>(int64_t{view.width} * referencePixels / kReferenceViewWidth);
}

}  // namespace

void Rain::Restart(int count, const RainStyle& style, Size view) {
  count_ = 0;
  Adjust(count, style, view);
}

void Rain::Adjust(int count, const RainStyle& style, Size view) {
  SetStyle(style, view);
  target_ = std::clamp(count, 0, kMostParticles);
  while (count_ < target_) particles_[count_++] = PlaceAnywhere(view);
}

void Rain::SetStyle(const RainStyle& style, Size view) {
  const int radians = DegreesToRadians(WrapDegrees(style.angle));
  sine_ = FixSinFull(radians);
  cosine_ = FixCosFull(radians);
  sideWidth_ = view.height * std::abs(sine_) >> 16;
  const auto length = [&](int value) { return (ToView(value, view) >> 8) * (cosine_ >> 8); };
  const auto speed = [&](int value) { return ToView(value >> 8, view) << 8; };
  scaled_ = {style.angle,           length(style.minLength), length(style.maxLength),
             speed(style.minSpeed), speed(style.maxSpeed),   style.colour};
}

int Rain::DrawLength() {
  return RandomRange(random_, scaled_.minLength >> 6, scaled_.maxLength >> 6) << 6;
}

int Rain::DrawPosition(int last) {
  return RandomRange(random_, 0, last) * (kFixedOne / kPlacesPerPixel);
}

void Rain::DrawSpeed(SParticle& particle) {
  const int speed = RandomRange(random_, scaled_.minSpeed >> 8, scaled_.maxSpeed >> 8);
  particle.speedX = (sine_ >> 8) * speed;
  particle.speedY = (cosine_ >> 8) * speed;
}

SParticle Rain::PlaceAnywhere(Size view) {
  SParticle particle;
  particle.length = DrawLength();
  particle.x = DrawPosition((view.width - 1) * kPlacesPerPixel);
  particle.y = DrawPosition((view.height - 1) * kPlacesPerPixel);
  DrawSpeed(particle);
  return particle;
}

// Slanting rain also comes in by one side, which counts as a continuation of the top edge.
SParticle Rain::PlaceAtEdge(Size view) {
  SParticle particle;
  particle.length = DrawLength();
  particle.x = DrawPosition((view.width + sideWidth_) * kPlacesPerPixel - 1);
  const int inset = DrawPosition(view.width * kPlacesPerPixel / kEntryShare);
  const int width = view.width * kFixedOne;
  if (particle.x >= width && sideWidth_ > 0) {
    particle.y = view.height * ((particle.x - width) >> 8) / sideWidth_ << 8;
    particle.x = sine_ >= 0 ? inset : width - inset - kFixedOne / 2;
  } else {
    particle.y = inset;
  }
  DrawSpeed(particle);
  return particle;
}

void Rain::Update(int elapsed, Size view) {
  const int64_t time = elapsed >> 6;
  const int moving = count_;
  int kept = 0;
  for (int i = 0; i < moving; ++i) {
    SParticle particle = particles_[i];
    const int64_t x = particle.x + (particle.speedX >> 10) * time;
    const int64_t y = particle.y + (particle.speedY >> 10) * time;
    if (x >= 0 && x >> 16 < view.width && y >> 16 < view.height) {
      particle.x = static_cast<int>(x);
      particle.y = static_cast<int>(y);
      particles_[kept++] = particle;
    } else if (count_ > target_) {
      --count_;
    } else {
      particles_[kept++] = PlaceAtEdge(view);
    }
  }
}

void Rain::Draw(const SSurface& view, Pass pass) {
  const int behind = count_ * 9 / 10;
  const int first = pass == Pass::BehindHands ? 0 : behind;
  const int end = pass == Pass::BehindHands ? behind : count_;
  const int phase = random_.Next(kJitter);
  // Row 0 and column 0 stay dry. The rows are cut to the view before a streak is drawn, and its
  // column is tested on the way down only when the streak leaves the view by the side: the column
  // moves one way, so a streak whose ends are inside lies inside.
  const Rect wet = Rect::FromEdges(1, 1, view.Width(), view.Height());
  const auto isWet = [&](int64_t column) { return column >= wet.x && column < wet.Right(); };
  const ptrdiff_t stepX = view.StepX();
  const ptrdiff_t stepY = view.StepY();
  const int slant = sine_;
  const Rgb565 colour = scaled_.colour;
  for (int i = first; i < end; ++i) {
    const SParticle& particle = particles_[i];
    const int jitter = (i + phase) % kJitter - kJitter / 2;
    const int firstRow = particle.y >> 16;
    const int top = std::max(firstRow, wet.y);
    const int bottom = std::min((particle.y + particle.length) >> 16, wet.Bottom());
    if (top >= bottom) continue;
    // The jitter is a whole number of pixels, so it moves the place before the column is taken.
    const int64_t firstX =
        particle.x + int64_t{jitter} * kFixedOne + int64_t{top - firstRow} * slant;
    const int64_t lastX = firstX + int64_t{bottom - 1 - top} * slant;
    const auto streak = [&](auto testsColumn) {
      int64_t x = firstX;
      Rgb565* rowStart = view.At(0, top);
      for (int row = top; row < bottom; ++row, x += slant, rowStart += stepY) {
        const int64_t column = x >> 16;
        if (!testsColumn || isWet(column)) rowStart[column * stepX] = colour;
      }
    };
    if (isWet(firstX >> 16) && isWet(lastX >> 16)) {
      streak(std::false_type{});
    } else {
      streak(std::true_type{});
    }
  }
}
