#pragma once

// What scripts can do to the time. They read it from WorldTime.
class ScriptClock {
 public:
  virtual ~ScriptClock() = default;

  // The numbers are a script's: any of them may be negative or huge.
  virtual void PassTimeDHM(int days, int hours, int minutes) = 0;
};
