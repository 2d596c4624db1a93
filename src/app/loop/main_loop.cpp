#include "app/loop/main_loop.h"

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
    const uint32_t elapsed = now - lastFrame_;
    if (elapsed >= kFrameMilliseconds) return now;
    clock_.TaskDelay(kTicksPerFrame - elapsed / SClock::kMillisecondsPerTick);
  }
}

void MainLoop::RunFrame(uint32_t now) {
  const PenSample previous = pen_;
  const bool eventPending = handheld_.events.EvtEventAvail();
  if (eventPending) pen_ = ReadPen();

  if (previous.down && pen_.down && client_.CurrentInput().heldPenActs) {
    // Keys and events wait while the pen is held.
    client_.DispatchPen({.at = {pen_.x, pen_.y}, .down = true});
    return FinishFrame(now);
  }
  DispatchPenChange(previous);

  const Key key = keys_.Poll(now, client_.Preferences(), client_.CurrentInput().keysRepeatAtOnce);
  if (key != Key::None) client_.DispatchKey(key);

  FinishFrame(now);
  if (eventPending && !client_.IsQuitRequested()) HandleEvent(handheld_.events.EvtGetEvent());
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
  if (client_.TakeInputDrop()) DropInput();
  lastFrame_ = now;
}

// The pen starts again from where it is now, so that a tap which began before is not seen to end
// and the next one is seen whole.
void MainLoop::DropInput() {
  handheld_.events.EvtFlushKeyQueue();
  handheld_.events.EvtFlushPenQueue();
  pen_ = ReadPen();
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
