#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/sound/module_header.h"
#include "platform/sound/voice.h"

// A sample's bytes, which may lie in two pieces.
struct ModuleSampleData {
  std::span<const uint8_t> start;
  std::span<const uint8_t> continuation;
};

// A song, put together as a module file for libopenmpt. It keeps a copy of all that it is given.
class hssMusic {
 public:
  // Samples are cut to the data that is there, and their loops to the samples. False for a song
  // that cannot be played: an unknown signature, no positions, a pattern missing or cut short.
  [[nodiscard]] bool Load(ModuleHeader header, std::span<const std::span<const uint8_t>> patterns,
                          std::span<const ModuleSampleData> samples);
  void SetLoop(bool loop) { loop_ = loop; }

  // Null without a song.
  std::unique_ptr<Voice> Start(int outputRate) const;

 private:
  std::vector<uint8_t> file_;
  bool loop_ = false;
};
