#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/sound/voice.h"

// A sample: a PCM WAVE image of 8 or 16 bits and one or two channels, at any rate. It is read in
// place, so stop it (hssSpeaker::StopSound) before its bytes or this object go away.
class hssSound {
 public:
  // False for a malformed image, which leaves the sound without a sample.
  [[nodiscard]] bool Load(std::span<const uint8_t> wave);

  // Both take effect when the sound is next started.
  void SetVolume(int volume) { volume_ = volume; }
  void SetLoop(bool loop) { loop_ = loop; }
  int Volume() const { return volume_; }

  // Null without a sample.
  std::unique_ptr<Voice> Start(int outputRate) const;

 private:
  struct Sample {
    size_t FrameSize() const { return static_cast<size_t>(channels) * bytesPerValue; }
    size_t FrameCount() const { return data.empty() ? 0 : data.size() / FrameSize(); }
    int FrameAt(size_t index) const;

    std::span<const uint8_t> data;
    uint32_t rate = 0;
    int channels = 0;
    int bytesPerValue = 0;
  };
  class SampleVoice;

  Sample sample_;
  int volume_ = kFullVolume;
  bool loop_ = false;
};
