/*
 * Chooses between the dynamic and the storage heap by a policy that the whole process shares.
 * Small requests on a device with memory to spare go straight to the pointer allocator; the rest
 * go through AllocChunkFromHeap, which tries the dynamic heap if the policy or the free space
 * allows it and falls back on storage. A new policy affects only later allocations.
 */
#include "core/memory/memory.h"

#include <atomic>

#include "core/device/creator.h"
#include "platform/memory/heaps.h"
#include "platform/system/feature_manager.h"

namespace {

constexpr size_t kLargestSmallBlock = 63'000;
// What a large block must leave of the dynamic heap, which the system needs too.
constexpr size_t kDynamicHeapMargin = 64'000;

constinit std::atomic<MemoryPolicy> currentPolicy{MemoryPolicy{}};
static_assert(std::atomic<MemoryPolicy>::is_always_lock_free);

MemoryPolicy Policy() { return currentPolicy.load(std::memory_order_relaxed); }

// Both limits count: a request of 10,000 bytes needs a free block larger than that and more than
// 74,000 bytes free in all.
bool DynamicHeapCanSpare(size_t size) {
  const HeapSpace space = Heaps::OfProcess().MemHeapFreeBytes(HeapId::Dynamic);
  return space.largestBlock > size && space.freeBytes > size + kDynamicHeapMargin;
}

}  // namespace

void SetMemoryPolicy(MemoryPolicy policy) {
  currentPolicy.store(policy, std::memory_order_relaxed);
}

void* AllocMemory(size_t size) {
  const MemoryPolicy policy = Policy();
  if (policy.lowMemory || policy.isGarmin || size > kLargestSmallBlock) {
    return AllocChunkFromHeap(HeapChoice::WhereThereIsRoom, size);
  }
  return Heaps::OfProcess().MemPtrNew(size);
}

// Takes blocks from either route of AllocMemory, so a caller need not know which heap was chosen.
void FreeMemory(void* block) { Heaps::OfProcess().MemChunkFree(block); }

void* AllocChunkFromHeap(HeapChoice choice, size_t size) {
  const MemoryPolicy policy = Policy();
  const uint16_t attributes = policy.ownerId | kChunkNonMovable | kChunkAllowLarge;
  Heaps& heaps = Heaps::OfProcess();
  if (choice == HeapChoice::WhereThereIsRoom && (policy.isGarmin || DynamicHeapCanSpare(size))) {
    if (void* chunk = heaps.MemChunkNew(HeapId::Dynamic, size, attributes)) return chunk;
  }
  return heaps.MemChunkNew(HeapId::Storage, size, attributes);
}

void FreeAllFeatureMemory(FeatureManager& features) {
  for (uint16_t number = 0; number < kFeatureNumberLimit; ++number) {
    const FeatureId id{kGameCreator, number};
    // Asks first, so numbers that hold no feature are passed over.
    if (features.FtrGet(id)) features.FtrPtrFree(id);
  }
}
