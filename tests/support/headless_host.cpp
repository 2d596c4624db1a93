/*
 * Plays the platform's part from memory: scripted input is handed out once the simulated clock has
 * reached its time, and the last picture is copied for the test to look at. Sending only queues an
 * input; nothing arrives until the game asks with NextInput(), which gives one event per call.
 * Sound is drawn from the game's callback when PullAudio() asks for it.
 */
#include "support/headless_host.h"

#include <utility>

// Owned by the Output and only watched by the host, so destroying the Output closes the device,
// and PullAudio() then gives zeros.
struct HeadlessHost::Audio {
  SoundCallback callback;
  bool running = false;
};

class HeadlessHost::Output final : public AudioOutput {
 public:
  explicit Output(std::shared_ptr<Audio> audio) : audio_(std::move(audio)) {}
  void SetRunning(bool running) override { audio_->running = running; }

 private:
  std::shared_ptr<Audio> audio_;
};

int64_t HeadlessHost::UnixSeconds() {
  constexpr int64_t kStartOfTime = 1'700'000'000;
  // The clock begins at 1'000'000 ms, so before any sleep the answer is 1'700'001'000.
  return kStartOfTime + static_cast<int64_t>(now_ / 1000);
}

std::optional<HostInput> HeadlessHost::NextInput() {
  if (script_.empty() || script_.begin()->first > now_) return std::nullopt;
  return script_.extract(script_.begin()).mapped();
}

void HeadlessHost::ShowPicture(const HostPicture& picture) {
  size_ = picture.size;
  pixels_.assign(picture.pixels.data(), picture.pixels.data() + picture.pixels.size());
  ++picturesShown_;
  if (fingerprint) fingerprint->Shown(picture.pixels);
}

std::unique_ptr<AudioOutput> HeadlessHost::OpenAudio(SoundFormat /*format*/,
                                                     SoundCallback callback) {
  if (!hasSound) return nullptr;
  const auto audio = std::make_shared<Audio>(Audio{std::move(callback)});
  audio_ = audio;
  return std::make_unique<Output>(audio);
}

void HeadlessHost::Send(const HostInput& input, uint32_t delay) {
  // Inputs due at the same millisecond keep the order in which they were sent, so a tap's pen-down
  // comes before its pen-up.
  script_.emplace(now_ + delay, input);
}

void HeadlessHost::Tap(int x, int y) {
  PenDown(x, y);
  PenUp(x, y);
}

void HeadlessHost::Release(Button button, uint32_t delay) {
  Send({.kind = HostInput::Kind::ButtonUp, .button = button}, delay);
}

void HeadlessHost::Press(Button button, uint32_t heldMilliseconds) {
  Hold(button);
  Release(button, heldMilliseconds);
}

std::vector<int16_t> HeadlessHost::PullAudio(size_t samples) {
  std::vector<int16_t> pulled(samples);
  if (const auto audio = audio_.lock(); audio && audio->running) audio->callback(pulled);
  return pulled;
}
