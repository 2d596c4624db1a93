/*
 * Plays sound through SDL's default audio device, which calls back for samples as it needs them.
 * OpenSdlAudio starts the audio subsystem and hands the object out only if its device opened; the
 * device starts paused, so the callback is not run before SetRunning(true).
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <utility>

namespace {

// About 23 ms at 44,100 Hz.
constexpr Uint16 kBufferFrames = 1024;

class SdlAudio final : public AudioOutput {
 public:
  SdlAudio(SoundFormat format, SoundCallback callback) : callback_(std::move(callback)) {
    const SDL_AudioSpec wanted{.freq = format.sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = static_cast<Uint8>(format.channels),
                               .samples = kBufferFrames,
                               .callback = Fill,
                               .userdata = this};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override {
    // Closed before callback_ is destroyed, as SDL's audio thread may still be inside Fill until
    // then.
    if (IsOpen()) SDL_CloseAudioDevice(device_);
  }

  bool IsOpen() const { return device_ != 0; }
  void SetRunning(bool running) override { SDL_PauseAudioDevice(device_, running ? 0 : 1); }

 private:
  // SDL gives the size in bytes over all channels: 1024 stereo frames are 4096 bytes, so the
  // callback gets 2048 samples.
  static void Fill(void* self, Uint8* bytes, int size) {
    static_cast<SdlAudio*>(self)->callback_(
        {reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
  }

  SoundCallback callback_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudio(SoundFormat format, SoundCallback callback) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  auto audio = std::make_unique<SdlAudio>(format, std::move(callback));
  return audio->IsOpen() ? std::move(audio) : nullptr;
}
