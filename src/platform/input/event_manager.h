#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/host.h"
#include "platform/input/button_latch.h"
#include "platform/input/event.h"

class SystemManager;
class TimeManager;
class WindowManager;

// Turns the host's input into the event queue, the pen and the key state.
class EventManager {
 public:
  EventManager(Host& host, TimeManager& time, SystemManager& system, const WindowManager& window)
      : host_(host), time_(time), system_(system), window_(window) {}

  bool EvtEventAvail();
  // Never waits: an empty queue gives a nil event.
  SystemEvent EvtGetEvent();
  // Each call gives the next change of the pen, so no tap is too short to be seen.
  PenSample EvtGetPen();
  // The system's share of the events: the power key, sleeping and waking. True when it acted.
  bool SysHandleEvent(const SystemEvent& event);
  void EvtResetAutoOffTimer();
  // Both first take what the host holds. The keys that were pressed and not yet read are dropped,
  // and a key that is down now counts again only when pressed anew; the pen's unread changes are
  // dropped, and EvtGetPen gives where it is now. Other events stay.
  void EvtFlushKeyQueue();
  void EvtFlushPenQueue();

  uint32_t KeyCurrentState();
  // Only the keys of the mask post events. Returns the mask that was set before.
  uint32_t KeySetMask(uint32_t mask);
  // The buttons behind KeyCurrentState, as the handheld itself names them.
  std::vector<Button> PollButtons();

  bool IsPoweredOff() const { return poweredOff_; }

 private:
  void TakeHostInput();
  void Take(const HostInput& input);
  void TakePen(EventKind kind, ScreenPoint upright);
  void PostPen(EventKind kind, PenSample sample);
  void TakePress(Button button);
  void Interrupt(EventKind kind);
  bool HandleKey(EventCharacter character);

  Host& host_;
  TimeManager& time_;
  SystemManager& system_;
  const WindowManager& window_;

  std::deque<SystemEvent> events_;
  std::deque<PenSample> unseenPen_;
  PenSample pen_;
  bool lastUnseenIsMove_ = false;
  ButtonLatch buttons_;
  uint32_t keyMask_ = kKeyBitsAll;
  bool poweredOff_ = false;
};
