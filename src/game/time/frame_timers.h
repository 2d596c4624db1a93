#pragma once

#include <cstdint>
#include <initializer_list>

// Fires at most once a frame, when more than its period has passed.
class FrameTimer {
 public:
  explicit constexpr FrameTimer(uint32_t periodMilliseconds) : period_(periodMilliseconds) {}

  void Advance(uint32_t now, bool force = false) {
    fired_ = force || now - last_ > period_;
    if (!fired_) return;
    last_ = now;
    ++count_;
  }

  // In the last Advance.
  bool Fired() const { return fired_; }
  uint32_t Count() const { return count_; }

 private:
  uint32_t period_;
  uint32_t last_ = 0;
  uint32_t count_ = 0;
  bool fired_ = false;
};

// The pace of everything that moves by itself.
struct FrameTimers {
  FrameTimer objects{200};
  FrameTimer sides{200};
  FrameTimer floors{150};
  FrameTimer monstersIdle{1000};
  FrameTimer doors{30};
  FrameTimer sky{30};
  FrameTimer monstersActing{30};
  FrameTimer movement{10};
  FrameTimer walkers{30};
  // Makes `monstersActing` fire in the next frame, however soon that comes.
  bool forceMonsterTick = false;

  void Advance(uint32_t now) {
    for (FrameTimer* timer :
         {&objects, &sides, &floors, &monstersIdle, &doors, &sky, &movement, &walkers}) {
      timer->Advance(now);
    }
    monstersActing.Advance(now, forceMonsterTick);
    forceMonsterTick = false;
  }
};
