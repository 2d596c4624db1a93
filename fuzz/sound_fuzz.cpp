// Samples and songs come from the worlds' records. A malformed one is refused, and one that is
// accepted plays without reading outside what it was given.

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/sound/music.h"
#include "platform/sound/sound.h"

namespace {

constexpr int kOutputRate = 44100;
constexpr size_t kFramesToPlay = 4096;

void Play(Voice* voice) {
  if (voice == nullptr) return;
  std::array<int16_t, 512> frames{};
  for (size_t played = 0; played < kFramesToPlay; played += frames.size()) {
    if (voice->Render(frames) < frames.size()) return;
  }
}

// The first byte chooses: a sample, or a song of a header, its patterns and its samples.
void PlaySong(std::span<const uint8_t> bytes) {
  ModuleHeader header;
  if (bytes.size() < sizeof header) return;
  std::memcpy(&header, bytes.data(), sizeof header);
  bytes = bytes.subspan(sizeof header);
  std::vector<std::span<const uint8_t>> patterns;
  const size_t patternSize = header.PatternSize();
  while (patternSize > 0 && bytes.size() >= patternSize && patterns.size() < 8) {
    patterns.push_back(bytes.first(patternSize));
    bytes = bytes.subspan(patternSize);
  }
  std::vector<ModuleSampleData> samples(ModuleHeader::kSamples);
  const size_t half = bytes.size() / 2;
  samples[0] = {bytes.first(half), bytes.subspan(half)};
  samples[1] = {bytes.last(bytes.size() / 3), {}};
  hssMusic music;
  music.SetLoop(true);
  if (music.Load(header, patterns, samples)) Play(music.Start(kOutputRate).get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    hssSound sound;
    sound.SetLoop(data[0] % 4 == 0);
    if (sound.Load(bytes)) Play(sound.Start(kOutputRate).get());
  } else {
    PlaySong(bytes);
  }
  return 0;
}
