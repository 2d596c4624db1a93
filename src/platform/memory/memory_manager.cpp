/*
 * Hands out blocks behind shared handles and reports free space, having set the sizes of the
 * process-wide heaps on construction. The lock count sits in the block itself, so all handles to a
 * block share it.
 */
#include "platform/memory/memory_manager.h"

MemoryManager::MemoryManager(const DeviceProfile& profile) : heaps(Heaps::OfProcess()) {
  heaps.SetSizes(profile.dynamicHeapBytes, profile.storageHeapBytes);
}

MemHandle MemoryManager::MemHandleNew(uint32_t size) const {
  // The bytes start at zero, and Dynamic replaces the block's default of Storage.
  return std::make_shared<HandleBlock>(HandleBlock{std::vector<uint8_t>(size), HeapId::Dynamic});
}

std::span<uint8_t> MemoryManager::MemHandleLock(const MemHandle& handle) const {
  ++handle->lockCount;
  return handle->bytes;
}

void MemoryManager::MemHandleUnlock(const MemHandle& handle) const {
  // An unlock without a lock leaves the count at 0.
  if (handle->lockCount > 0) --handle->lockCount;
}

uint32_t MemoryManager::MemCardInfo(int card) const {
  if (card != 0) return 0;
  return heaps.MemHeapFreeBytes(HeapId::Dynamic).freeBytes +
         heaps.MemHeapFreeBytes(HeapId::Storage).freeBytes;
}
