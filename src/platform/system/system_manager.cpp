/*
 * Keeps the list of notification listeners and the loaded state of the one shared library it
 * knows. Listeners are identified by application and notification together, and are called in the
 * order they registered.
 */
#include "platform/system/system_manager.h"

#include <algorithm>
#include <utility>

SysError SystemManager::SysNotifyRegister(ApplicationId application, Notification type,
                                          NotifyCallback callback) {
  if (FindListener(application, type) != listeners_.end()) return SysError::InvalidParameter;
  listeners_.push_back({application, type, std::move(callback)});
  return SysError::None;
}

SysError SystemManager::SysNotifyUnregister(ApplicationId application, Notification type) {
  const auto listener = FindListener(application, type);
  if (listener == listeners_.end()) return SysError::NotFound;
  listeners_.erase(listener);
  return SysError::None;
}

bool SystemManager::Broadcast(Notification type) {
  // One set of parameters goes to all listeners in turn, so a later one sees `handled` as earlier
  // ones left it, and it does not end the round. A listener removed during the round is still
  // called, and one added has to wait for the next.
  NotifyParameters parameters{.type = type};
  // A copy, since a listener may unregister itself.
  for (const Listener& listener : std::vector(listeners_)) {
    if (listener.type == type) listener.callback(parameters);
  }
  return parameters.handled;
}

SysError SystemManager::SysLibFind(std::string_view name, LibraryRef& library) const {
  if (!silkLoaded_ || name != kSilkLibraryName) return SysError::LibraryNotFound;
  library = LibraryRef::SonySilk;
  return SysError::None;
}

SysError SystemManager::SysLibLoad(FourCc type, FourCc creator, LibraryRef& library) {
  if (!profile_.hasSilkLibrary || type != kSilkLibraryType || creator != kSilkLibraryCreator) {
    return SysError::LibraryNotFound;
  }
  // Stays set from here on, so SysLibFind succeeds afterwards and loading again gives the same
  // reference.
  silkLoaded_ = true;
  library = LibraryRef::SonySilk;
  return SysError::None;
}

std::vector<SystemManager::Listener>::iterator SystemManager::FindListener(
    ApplicationId application, Notification type) {
  return std::ranges::find_if(listeners_, [&](const Listener& listener) {
    return listener.application == application && listener.type == type;
  });
}
