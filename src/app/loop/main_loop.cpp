#include "app/loop/main_loop.h"

#include <algorithm>

#include "platform/handheld.h"

namespace {

constexpr uint32_t kTicksPerFrame = MainLoop::kFrameMilliseconds / SClock::kMillisecondsPerTick;

}  // namespace

MainLoop::MainLoop(Handheld& handheld, std::optional<TapwaveInputHandle> tapwaveInput,
                   LoopClient& client)
    : handheld_(handheld),
      client_(client),
      clock_(handheld),
      lastFrame_(clock_.GetMilliseconds()),
      keys_(handheld, tapwaveInput, lastFrame_) {}

bool MainLoop::Step() {
  if (client_.IsQuitRequested()) return false;
  if (handheld_.time.IsAsleep()) {
    clock_.TaskDelay(kTicksPerFrame);
    HandleEvent(handheld_.events.EvtGetEvent());
  } else if (const uint32_t now = WaitForFrame(); client_.BeginDraw()) {
    RunFrame(now);
  } else {
    clock_.TaskDelay(1);
  }
  return !client_.IsQuitRequested();
}

uint32_t MainLoop::WaitForFrame() {
  for (;;) {
    const uint32_t now = clock_.GetMilliseconds();
    EndReadingOnTime(now);
    const uint32_t elapsed = now - lastFrame_;
    if (elapsed >= kFrameMilliseconds) return now;
    uint32_t wait = kFrameMilliseconds - elapsed;
    // The reading ends when it is due, not at the next frame, so that what begins after it counts.
    if (readingSince_) wait = std::min(wait, kReadingMilliseconds - (now - *readingSince_));
    clock_.TaskDelay((wait + SClock::kMillisecondsPerTick - 1) / SClock::kMillisecondsPerTick);
  }
}

void MainLoop::RunFrame(uint32_t now) {
  const bool eventPending = handheld_.events.EvtEventAvail();
  bool eventsWait = false;
  if (readingSince_) {
    DropInput();
  } else {
    eventsWait = DispatchInput(now, eventPending);
  }
  FinishFrame(now);
  if (eventPending && !eventsWait && !client_.IsQuitRequested()) {
    HandleEvent(handheld_.events.EvtGetEvent());
  }
}

// True when the system's events are to wait.
bool MainLoop::DispatchInput(uint32_t now, bool eventPending) {
  const PenSample previous = pen_;
  if (eventPending) pen_ = ReadPen();

  if (penHeldFromBefore_) {
    // Neither its being held nor its lifting is news to anyone.
    penHeldFromBefore_ = pen_.down;
  } else if (previous.down && pen_.down && client_.CurrentInput().heldPenActs) {
    // Keys and events wait while the pen is held.
    client_.DispatchPen({.at = {pen_.x, pen_.y}, .down = true});
    return true;
  } else {
    DispatchPenChange(previous);
  }

  const Key key = keys_.Poll(now, client_.Preferences(), client_.CurrentInput().keysRepeatAtOnce);
  if (key != Key::None) client_.DispatchKey(key);
  return false;
}

PenSample MainLoop::ReadPen() {
  const PenSample pen = handheld_.events.EvtGetPen();
  return {pen.x * kPixelsPerStandardUnit, pen.y * kPixelsPerStandardUnit, pen.down};
}

void MainLoop::DispatchPenChange(const PenSample& previous) {
  const bool dragged = previous.down && pen_.down && previous != pen_;
  if (!dragged && previous.down == pen_.down) return;
  client_.DispatchPen({.at = {pen_.x, pen_.y}, .down = pen_.down, .moved = dragged});
}

void MainLoop::FinishFrame(uint32_t now) {
  client_.DispatchTick();
  client_.EndDraw();
  if (client_.TakeUnaskedOpening()) {
    readingSince_ = clock_.GetMilliseconds();
    DropInput();
  }
  lastFrame_ = now;
}

// What began while the box was read is dropped once more as the reading ends.
void MainLoop::EndReadingOnTime(uint32_t now) {
  if (!readingSince_ || now - *readingSince_ < kReadingMilliseconds) return;
  readingSince_.reset();
  DropInput();
}

// A key that is down now counts only once pressed anew, and a pen that is down only once lifted, so
// that a press which began before is not seen to end and the next one is seen whole.
void MainLoop::DropInput() {
  handheld_.events.EvtFlushKeyQueue();
  handheld_.events.EvtFlushPenQueue();
  pen_ = ReadPen();
  penHeldFromBefore_ = pen_.down;
}

void MainLoop::HandleEvent(const SystemEvent& event) {
  switch (event.kind) {
    case EventKind::Nil:
    case EventKind::PenDown:
    case EventKind::PenUp:
    case EventKind::PenMove: return;
    case EventKind::KeyDown:
      if (event.character == EventCharacter::HardPower) powerKeySeen_ = true;
      if (event.character == EventCharacter::PowerOff && powerKeySeen_) {
        keptEvent_ = event;
        return client_.RequestQuit();
      }
      break;
    case EventKind::AppStop: client_.RequestQuit(); break;
    default: break;
  }
  handheld_.events.SysHandleEvent(event);
}
