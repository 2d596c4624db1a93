#pragma once

#include <cstdint>
#include <optional>

#include "app/loop/key_poller.h"
#include "app/loop/loop_client.h"
#include "core/clock/system_clock.h"
#include "platform/input/event.h"

// Paces the frames, and in each hands the pen, the keys and a tick to its client, presents, and
// takes at most one of the system's events.
class MainLoop {
 public:
  static constexpr uint32_t kFrameMilliseconds = 40;
  // How long a box that opened unasked takes no key and no tap, from its first frame on screen, so
  // that it is read before it is answered.
  static constexpr uint32_t kReadingMilliseconds = 500;

  MainLoop(Handheld& handheld, std::optional<TapwaveInputHandle> tapwaveInput, LoopClient& client);

  // Waits until the next frame is due and runs it. False once the game is to end.
  bool Step();

  // The event that ended the loop, if the system is to get it only after the device is restored.
  std::optional<SystemEvent> KeptEvent() const { return keptEvent_; }

 private:
  uint32_t WaitForFrame();
  void RunFrame(uint32_t now);
  bool DispatchInput(uint32_t now, bool eventPending);
  PenSample ReadPen();
  void DispatchPenChange(const PenSample& previous);
  void FinishFrame(uint32_t now);
  void EndReadingOnTime(uint32_t now);
  void DropInput();
  void HandleEvent(const SystemEvent& event);

  Handheld& handheld_;
  LoopClient& client_;
  SystemClock clock_;
  uint32_t lastFrame_;
  KeyPoller keys_;
  PenSample pen_;  // In pixels.
  // Set while a box that opened unasked is being read: when its first frame was presented.
  std::optional<uint32_t> readingSince_;
  // The pen went down before the input was last dropped, and counts only once it is lifted.
  bool penHeldFromBefore_ = false;
  bool powerKeySeen_ = false;
  std::optional<SystemEvent> keptEvent_;
};
