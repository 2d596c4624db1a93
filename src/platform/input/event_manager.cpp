/*
 * Drains the host's input into three stores that are read separately: the event queue, the queue
 * of pen samples and the button latch. Pen points are converted from the upright picture as they
 * are taken in, directions again when the buttons are polled, both by the window's turn at that
 * moment. An event carries neither position nor button, so its reader goes on to ask for the pen
 * or the key state. Sleep, wake-up and power events take effect only when they are handed back to
 * SysHandleEvent.
 */
#include "platform/input/event_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/screen/window_manager.h"
#include "platform/system/system_manager.h"
#include "platform/system/time_manager.h"

namespace {

// A direction sets two bits, one for each kind of navigator. The triggers and Function have none,
// so they post no key event and show only in PollButtons.
uint32_t KeyBitsOf(Button button) {
  switch (button) {
    case Button::Up: return kKeyBitPageUp | kKeyBitRockerUp;
    case Button::Down: return kKeyBitPageDown | kKeyBitRockerDown;
    case Button::Left: return kKeyBitNavLeft | kKeyBitRockerLeft;
    case Button::Right: return kKeyBitNavRight | kKeyBitRockerRight;
    case Button::Select: return kKeyBitRockerCentre;
    case Button::App1: return kKeyBitApp1;
    case Button::App2: return kKeyBitApp2;
    case Button::App3: return kKeyBitApp3;
    case Button::App4: return kKeyBitApp4;
    case Button::Power: return kKeyBitPower;
    default: return 0;
  }
}

// The navigator key that points the same way as `button` does in the upright picture.
Button OnHandheld(Button button, ScreenTurn turn) {
  constexpr std::array kClockwise{Button::Up, Button::Right, Button::Down, Button::Left};
  const auto found = std::ranges::find(kClockwise, button);
  if (found == kClockwise.end() || turn == ScreenTurn::None) return button;
  // Counts steps through the clockwise list. With a clockwise turn Up goes from index 0 to 1,
  // Right; with the other turn it goes to 3, Left.
  const size_t quarters = turn == ScreenTurn::Clockwise ? 1 : 3;
  return kClockwise[(found - kClockwise.begin() + quarters) % kClockwise.size()];
}

}  // namespace

bool EventManager::EvtEventAvail() {
  TakeHostInput();
  // An unread pen sample is enough for true, even when EvtGetEvent has only a nil event to give.
  return !events_.empty() || !unseenPen_.empty();
}

SystemEvent EventManager::EvtGetEvent() {
  TakeHostInput();
  if (events_.empty()) return {};
  const SystemEvent event = events_.front();
  events_.pop_front();
  return event;
}

PenSample EventManager::EvtGetPen() {
  TakeHostInput();
  if (unseenPen_.empty()) return pen_;
  const PenSample sample = unseenPen_.front();
  unseenPen_.pop_front();
  return sample;
}

bool EventManager::SysHandleEvent(const SystemEvent& event) {
  if (event.kind == EventKind::KeyDown) return HandleKey(event.character);
  if (event.kind == EventKind::Sleep && !time_.IsAsleep()) {
    // The request goes out while the handheld still counts as awake. On waking the state changes
    // first, so both wake-up notifications find it awake.
    system_.Broadcast(Notification::SleepRequest);
    time_.SetAsleep(true);
    return true;
  }
  if (event.kind == EventKind::WakeUp && time_.IsAsleep()) {
    time_.SetAsleep(false);
    system_.Broadcast(Notification::EarlyWakeUp);
    system_.Broadcast(Notification::LateWakeUp);
    return true;
  }
  return false;
}

void EventManager::EvtResetAutoOffTimer() {
  // Long work calls this at every step, which is also when the host must get to see to its window.
  TakeHostInput();
}

void EventManager::EvtFlushKeyQueue() {
  TakeHostInput();
  buttons_.Forget();
}

void EventManager::EvtFlushPenQueue() {
  TakeHostInput();
  // pen_ keeps its value, so a pen that is still down can go on to move or lift.
  unseenPen_.clear();
  lastUnseenIsMove_ = false;
  std::erase_if(events_, [](const SystemEvent& event) {
    return event.kind == EventKind::PenDown || event.kind == EventKind::PenUp ||
           event.kind == EventKind::PenMove;
  });
}

uint32_t EventManager::KeyCurrentState() {
  uint32_t bits = 0;
  // Reading uses up presses: while unread ones wait, each call takes one from the latch and
  // reports that button alone, so two calls in a row can differ.
  for (const Button button : PollButtons()) bits |= KeyBitsOf(button);
  return bits;
}

uint32_t EventManager::KeySetMask(uint32_t mask) { return std::exchange(keyMask_, mask); }

std::vector<Button> EventManager::PollButtons() {
  TakeHostInput();
  std::vector<Button> down = buttons_.Poll(host_.Milliseconds());
  for (Button& button : down) button = OnHandheld(button, window_.Turn());
  return down;
}

void EventManager::TakeHostInput() {
  while (const auto input = host_.NextInput()) Take(*input);
}

void EventManager::Take(const HostInput& input) {
  using Kind = HostInput::Kind;
  switch (input.kind) {
    case Kind::PenDown: return TakePen(EventKind::PenDown, input.point);
    case Kind::PenMove: return TakePen(EventKind::PenMove, input.point);
    case Kind::PenUp: return TakePen(EventKind::PenUp, input.point);
    case Kind::ButtonDown: return TakePress(input.button);
    case Kind::ButtonUp: return buttons_.Release(input.button);
    case Kind::Sleep: return Interrupt(EventKind::Sleep);
    case Kind::WakeUp: return Interrupt(EventKind::WakeUp);
    case Kind::Quit: return Interrupt(EventKind::AppStop);
  }
}

void EventManager::TakePen(EventKind kind, ScreenPoint upright) {
  const ScreenPoint pixel = window_.ToScreen(upright);
  // Pixels that share a standard unit give equal samples, and PostPen drops a move that changes
  // nothing.
  PostPen(kind, {pixel.x / kPixelsPerStandardUnit, pixel.y / kPixelsPerStandardUnit,
                 kind != EventKind::PenUp});
}

void EventManager::PostPen(EventKind kind, PenSample sample) {
  // Only a lifted pen can touch, and only one that is down can move or lift.
  if (pen_.down == (kind == EventKind::PenDown) || sample == pen_) return;
  pen_ = sample;

  const bool isMove = kind == EventKind::PenMove;
  // Unread moves collapse into the latest one, while touches and lifts are all kept. The flag
  // stays set after EvtGetPen has taken the move, so the queue must be checked before pop_back.
  if (isMove && lastUnseenIsMove_ && !unseenPen_.empty()) unseenPen_.pop_back();
  unseenPen_.push_back(sample);
  lastUnseenIsMove_ = isMove;
  // One waiting move event stands for a whole run of moves, as the positions are in unseenPen_.
  if (!isMove || events_.empty() || events_.back().kind != kind) events_.push_back({kind});
}

void EventManager::TakePress(Button button) {
  // The latch gets the press whatever the mask says; the mask only holds back events. Power stays
  // out of the latch, so KeyCurrentState never reports kKeyBitPower.
  if (button != Button::Power) buttons_.Press(button);
  if (!(KeyBitsOf(OnHandheld(button, window_.Turn())) & keyMask_)) return;
  events_.push_back({EventKind::KeyDown, button == Button::Power ? EventCharacter::HardPower
                                                                 : EventCharacter::HardKey});
}

// An application may ignore events while the pen is down, so the pen is lifted for these.
void EventManager::Interrupt(EventKind kind) {
  // PostPen ignores this when the pen is already up, so no second PenUp is queued.
  PostPen(EventKind::PenUp, {pen_.x, pen_.y, false});
  events_.push_back({kind});
}

bool EventManager::HandleKey(EventCharacter character) {
  if (character == EventCharacter::HardPower) {
    // Power takes two rounds: HardPower queues PowerOff behind the events already waiting, and
    // poweredOff_ is set only once that one is handled too.
    events_.push_back({EventKind::KeyDown, EventCharacter::PowerOff});
    return true;
  }
  if (character != EventCharacter::PowerOff) return false;
  poweredOff_ = true;
  return true;
}
