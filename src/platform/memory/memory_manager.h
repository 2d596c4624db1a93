#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/device_profile.h"
#include "platform/memory/heaps.h"

// A block that is reached through a handle and locked while it is in use.
struct HandleBlock {
  std::vector<uint8_t> bytes;
  HeapId heap = HeapId::Storage;
  int lockCount = 0;
};

// Shared, so that a record's bytes stay valid for whoever holds them past their database's end.
using MemHandle = std::shared_ptr<HandleBlock>;

// The system's memory calls. It sizes the process's heaps for the device.
class MemoryManager {
 public:
  explicit MemoryManager(const DeviceProfile& profile);

  MemHandle MemHandleNew(uint32_t size) const;
  void MemHandleFree(MemHandle& handle) const { handle.reset(); }
  HeapId MemHandleHeapID(const MemHandle& handle) const { return handle->heap; }
  std::span<uint8_t> MemHandleLock(const MemHandle& handle) const;
  void MemHandleUnlock(const MemHandle& handle) const;
  int MemHandleLockCount(const MemHandle& handle) const { return handle->lockCount; }

  // "Cards" are the banks of built-in memory, not the memory card. There is one.
  int MemNumCards() const { return 1; }
  // The free bytes of all heaps on a card.
  uint32_t MemCardInfo(int card) const;

  Heaps& heaps;
};
