#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/device_profile.h"

enum class Notification : FourCc {
  SleepRequest = MakeFourCc("slpq"),
  EarlyWakeUp = MakeFourCc("worm"),
  LateWakeUp = MakeFourCc("lazy"),
};

struct NotifyParameters {
  Notification type{};
  bool handled = false;
};

using NotifyCallback = std::function<void(NotifyParameters&)>;

// Names an application to the notification calls.
enum class ApplicationId : uint32_t {};

enum class LibraryRef : uint16_t { Unset = 0, SonySilk = 5, None = 0xFFFF };

inline constexpr std::string_view kSilkLibraryName = "Sony Silk Library";
inline constexpr FourCc kSilkLibraryType = MakeFourCc("aext");
inline constexpr FourCc kSilkLibraryCreator = MakeFourCc("SeSi");

struct ApplicationInfo {
  uint16_t memoryOwnerId = 0;
  uint32_t stackBytes = 0;  // Enough for the application and for the host that it calls.
};

// The running application, its notifications, and the device's shared libraries.
class SystemManager {
 public:
  explicit SystemManager(const DeviceProfile& profile) : profile_(profile) {}

  ApplicationInfo SysGetAppInfo() const { return {.memoryOwnerId = 2, .stackBytes = 2 << 20}; }
  ApplicationId SysCurAppDatabase() const { return ApplicationId{1}; }
  int MeasureProcessorMhz() const { return profile_.processorMhz; }

  // An application can listen to each notification once.
  SysError SysNotifyRegister(ApplicationId application, Notification type, NotifyCallback callback);
  SysError SysNotifyUnregister(ApplicationId application, Notification type);
  // Tells every listener; true when one of them handled it.
  bool Broadcast(Notification type);

  // A library is found by name only once it has been loaded.
  [[nodiscard]] SysError SysLibFind(std::string_view name, LibraryRef& library) const;
  [[nodiscard]] SysError SysLibLoad(FourCc type, FourCc creator, LibraryRef& library);

 private:
  struct Listener {
    ApplicationId application;
    Notification type;
    NotifyCallback callback;
  };

  std::vector<Listener>::iterator FindListener(ApplicationId application, Notification type);

  const DeviceProfile& profile_;
  std::vector<Listener> listeners_;
  bool silkLoaded_ = false;
};
