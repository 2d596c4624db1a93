#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/system_types.h"

// The handheld's buttons. The directions are those of the picture as the player sees it. On a
// Tapwave, App1 to App4 are the blue, yellow, green and red action buttons.
enum class Button {
  Up,
  Down,
  Left,
  Right,
  Select,
  App1,
  App2,
  App3,
  App4,
  LeftTrigger,
  RightTrigger,
  Function,
  Power,
};

// One thing that the player did.
struct HostInput {
  enum class Kind { PenDown, PenMove, PenUp, ButtonDown, ButtonUp, Sleep, WakeUp, Quit };

  Kind kind = Kind::Quit;
  ScreenPoint point{};  // For the pen, in pixels of the picture last shown.
  Button button = Button::Select;
};

// An upright picture of RGB565 pixels, row after row.
struct HostPicture {
  ScreenExtent size;
  std::span<const uint16_t> pixels;
};

// Samples are signed 16-bit, and interleaved when there are two channels.
struct SoundFormat {
  int sampleRate = 0;
  int channels = 1;
};

// Fills the whole of `samples`. It runs on the host's audio thread.
using SoundCallback = std::function<void(std::span<int16_t> samples)>;

// An open audio device, stopped at first. Stopping or destroying it waits for a running call-back.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void SetRunning(bool running) = 0;
};

// The machine that the simulated handheld runs on: its clock, input, screen, audio and alerts.
class Host {
 public:
  virtual ~Host() = default;

  // A steady count from an arbitrary start.
  virtual uint64_t Milliseconds() = 0;
  // The time of day, in seconds since 1970.
  virtual int64_t UnixSeconds() = 0;
  // Input that arrives meanwhile is kept for NextInput.
  virtual void Sleep(uint32_t milliseconds) = 0;

  // The oldest input not yet taken. Never waits.
  virtual std::optional<HostInput> NextInput() = 0;
  virtual void ShowPicture(const HostPicture& picture) = 0;
  virtual void ShowAlert(std::string_view text) = 0;
  // Tells what the player need not answer, such as a file passed over; the desktop's goes to
  // stderr.
  virtual void Note(std::string_view text) = 0;
  // Null when the machine has no sound.
  virtual std::unique_ptr<AudioOutput> OpenAudio(SoundFormat format, SoundCallback callback) = 0;
};
