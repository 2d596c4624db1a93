/*
 * Copies a text out of the application's resources. The handle is locked just for the copy and
 * released before returning, so the string doesn't depend on it.
 */
#include "core/resources/string_resources.h"

#include <algorithm>

#include "platform/handheld.h"

std::optional<std::string> SStringResources::Load(uint16_t id) const {
  MemHandle resource = handheld_.data.DmGetResource(kStringResourceType, id);
  if (!resource) return std::nullopt;
  const auto bytes = handheld_.memory.MemHandleLock(resource);
  // Stops at the first zero byte, or at the block's end when there is none.
  std::string text(bytes.begin(), std::ranges::find(bytes, 0));
  handheld_.memory.MemHandleUnlock(resource);
  handheld_.data.DmReleaseResource(resource);
  return text;
}
