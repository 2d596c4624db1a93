#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/host.h"
#include "support/fingerprint.h"

// A host without window or speaker. Its clock moves only while the game waits, so a run is
// repeatable and far faster than real time.
class HeadlessHost final : public Host {
 public:
  static constexpr uint64_t kStartMilliseconds = 1'000'000;

  uint64_t Milliseconds() override { return now_; }
  int64_t UnixSeconds() override;
  void Sleep(uint32_t milliseconds) override { now_ += milliseconds; }
  std::optional<HostInput> NextInput() override;
  void ShowPicture(const HostPicture& picture) override;
  void ShowAlert(std::string_view text) override { alerts.emplace_back(text); }
  void Note(std::string_view text) override { notes.emplace_back(text); }
  std::unique_ptr<AudioOutput> OpenAudio(SoundFormat format, SoundCallback callback) override;

  // Input arrives after `delay` milliseconds. Points are pixels of the upright picture; the pen
  // reports only every other pixel.
  void Send(const HostInput& input, uint32_t delay = 0);
  void Send(HostInput::Kind kind, uint32_t delay = 0) { Send({.kind = kind}, delay); }
  void PenDown(int x, int y) { Send({HostInput::Kind::PenDown, {x, y}}); }
  void PenMove(int x, int y) { Send({HostInput::Kind::PenMove, {x, y}}); }
  void PenUp(int x, int y) { Send({HostInput::Kind::PenUp, {x, y}}); }
  void Tap(int x, int y);
  void Hold(Button button) { Send({.kind = HostInput::Kind::ButtonDown, .button = button}); }
  void Release(Button button, uint32_t delay = 0);
  void Press(Button button, uint32_t heldMilliseconds = 0);

  // The picture that was shown last.
  HostPicture Picture() const { return {size_, pixels_}; }
  uint16_t PixelAt(int x, int y) const { return pixels_.at(y * size_.width + x); }
  int PicturesShown() const { return picturesShown_; }

  // The next samples of the audio device; silence when it is closed or stopped.
  std::vector<int16_t> PullAudio(size_t samples);
  bool IsAudioOpen() const { return !audio_.expired(); }

  std::vector<std::string> alerts;
  std::vector<std::string> notes;
  bool hasSound = true;
  // Set by the device when a fingerprint is asked for.
  std::unique_ptr<Fingerprint> fingerprint;

 private:
  struct Audio;
  class Output;

  uint64_t now_ = kStartMilliseconds;
  std::multimap<uint64_t, HostInput> script_;
  ScreenExtent size_;
  std::vector<uint16_t> pixels_;
  int picturesShown_ = 0;
  std::weak_ptr<Audio> audio_;
};
