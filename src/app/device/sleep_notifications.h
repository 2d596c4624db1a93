#pragma once

#include <functional>

class SystemManager;

// Listens, for as long as it lives, for the handheld going to sleep and waking up.
class SleepNotifications {
 public:
  // `onWakeUp` is called twice for each waking: early and late.
  SleepNotifications(SystemManager& system, const std::function<void()>& onSleepRequest,
                     const std::function<void()>& onWakeUp);
  SleepNotifications(const SleepNotifications&) = delete;
  SleepNotifications& operator=(const SleepNotifications&) = delete;
  ~SleepNotifications();

 private:
  SystemManager& system_;
};
