/*
 * Signs the running application's database up for three notifications on construction and
 * withdraws the same three on destruction, so one table drives both loops.
 */
#include "app/device/sleep_notifications.h"

#include <array>

#include "platform/system/system_manager.h"

namespace {

constexpr std::array kNotifications{Notification::SleepRequest, Notification::EarlyWakeUp,
                                    Notification::LateWakeUp};

}  // namespace

SleepNotifications::SleepNotifications(SystemManager& system,
                                       const std::function<void()>& onSleepRequest,
                                       const std::function<void()>& onWakeUp)
    : system_(system) {
  for (const Notification type : kNotifications) {
    // Both wake-up types fall to `onWakeUp`.
    const auto& handler = type == Notification::SleepRequest ? onSleepRequest : onWakeUp;
    // The lambda holds its own copy of the handler, since the constructor's reference parameters
    // may be gone when a notification arrives.
    system_.SysNotifyRegister(system_.SysCurAppDatabase(), type,
                              [handler](NotifyParameters& notification) {
                                handler();
                                notification.handled = true;
                              });
  }
}

SleepNotifications::~SleepNotifications() {
  for (const Notification type : kNotifications) {
    system_.SysNotifyUnregister(system_.SysCurAppDatabase(), type);
  }
}
