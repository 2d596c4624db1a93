/*
 * Checks a WAVE image and plays it as mono at the output's rate. Load finds the format and data
 * chunks and keeps a view of the data, not a copy; Start hands that view to a new SampleVoice,
 * which has its own position. Positions are fixed-point with 15 fraction bits, so 32768 stands for
 * one whole frame.
 */
#include "platform/sound/sound.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace {

using Bytes = std::span<const uint8_t>;

constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kIdSize = 4;
constexpr size_t kRiffHeaderSize = kChunkHeaderSize + kIdSize;

// The "fmt " chunk.
constexpr size_t kEncodingOffset = 0;
constexpr size_t kChannelsOffset = 2;
constexpr size_t kRateOffset = 4;
constexpr size_t kBitsOffset = 14;
constexpr size_t kFormatSize = 16;
constexpr uint32_t kPcmEncoding = 1;

constexpr int kFractionBits = 15;
constexpr uint64_t kWholeFrame = 1 << kFractionBits;

// Low byte first, as WAVE stores numbers; the caller makes sure that both bytes are there.
uint32_t Read16(Bytes bytes, size_t at) { return bytes[at] | bytes[at + 1] << CHAR_BIT; }
uint32_t Read32(Bytes bytes, size_t at) { return Read16(bytes, at) | Read16(bytes, at + 2) << 16; }

bool HasId(Bytes bytes, size_t at, std::string_view id) {
  return std::ranges::equal(bytes.subspan(at, kIdSize), id);
}

// Empty when there is none, or it is cut short.
Bytes FindChunk(Bytes chunks, std::string_view id) {
  while (chunks.size() >= kChunkHeaderSize) {
    const size_t size = Read32(chunks, kIdSize);
    const Bytes rest = chunks.subspan(kChunkHeaderSize);
    if (size > rest.size()) break;
    if (HasId(chunks, 0, id)) return rest.first(size);
    // Chunks are padded to an even size: one of 5 bytes takes up 6. The pad may be absent at the
    // very end, hence the min.
    chunks = rest.subspan(std::min(size + size % 2, rest.size()));
  }
  return {};
}

}  // namespace

// Steps through the sample at its own rate, drawing straight lines between its frames.
class hssSound::SampleVoice : public Voice {
 public:
  // At 22050 into 44100 the step is 16384, half a frame per output frame. The least step of 1
  // keeps a very low rate moving.
  SampleVoice(const Sample& sample, bool loop, int outputRate)
      : sample_(sample),
        step_(std::max<uint64_t>(1, sample.rate * kWholeFrame / outputRate)),
        loop_(loop) {}

  size_t Render(std::span<int16_t> frames) override {
    const size_t count = sample_.FrameCount();
    if (count == 0) return 0;
    for (size_t i = 0; i < frames.size(); ++i, position_ += step_) {
      if (loop_) position_ %= count * kWholeFrame;
      const size_t index = position_ / kWholeFrame;
      if (index >= count) return i;
      const int from = sample_.FrameAt(index);
      // The last frame leans towards the first in a loop, which joins the ends, and otherwise
      // holds its own value.
      const int to = sample_.FrameAt(index + 1 < count ? index + 1 : loop_ ? 0 : index);
      const int fraction = static_cast<int>(position_ % kWholeFrame);
      // From 100 to 200 at fraction 16384 gives 150. The widest jump, 65535 times 32767, still
      // fits an int.
      frames[i] = static_cast<int16_t>(from + ((to - from) * fraction >> kFractionBits));
    }
    return frames.size();
  }

 private:
  Sample sample_;
  uint64_t step_;
  uint64_t position_ = 0;
  bool loop_;
};

int hssSound::Sample::FrameAt(size_t index) const {
  constexpr int kSilence8 = 128;
  int sum = 0;
  for (size_t at = index * FrameSize(); at < (index + 1) * FrameSize(); at += bytesPerValue) {
    // 8-bit values are unsigned around 128, so 0 becomes -32768 and 255 becomes 32512; 16-bit ones
    // are signed already.
    sum += bytesPerValue == 1 ? (data[at] - kSilence8) * (1 << CHAR_BIT)
                              : static_cast<int16_t>(Read16(data, at));
  }
  return sum / channels;
}

bool hssSound::Load(Bytes wave) {
  sample_ = {};
  if (wave.size() < kRiffHeaderSize || !HasId(wave, 0, "RIFF") ||
      !HasId(wave, kChunkHeaderSize, "WAVE")) {
    return false;
  }
  const Bytes chunks = wave.subspan(kRiffHeaderSize);
  const Bytes format = FindChunk(chunks, "fmt ");
  if (format.size() < kFormatSize || Read16(format, kEncodingOffset) != kPcmEncoding) return false;

  const int bits = static_cast<int>(Read16(format, kBitsOffset));
  const Sample sample{.data = FindChunk(chunks, "data"),
                      .rate = Read32(format, kRateOffset),
                      .channels = static_cast<int>(Read16(format, kChannelsOffset)),
                      .bytesPerValue = bits / CHAR_BIT};
  // The order matters: FrameCount divides by the frame size, which the checks on bits and channels
  // have by then shown not to be zero.
  const bool playable = (bits == 8 || bits == 16) &&
                        (sample.channels == 1 || sample.channels == 2) && sample.rate > 0 &&
                        sample.FrameCount() > 0;
  if (playable) sample_ = sample;
  return playable;
}

std::unique_ptr<Voice> hssSound::Start(int outputRate) const {
  if (sample_.FrameCount() == 0) return nullptr;
  return std::make_unique<SampleVoice>(sample_, loop_, outputRate);
}
