/*
 * Takes blocks from malloc and keeps a count per heap, so that a heap runs out at the size set for
 * it. A header in front of each chunk holds its size and heap, which lets freeing find the right
 * count from the pointer alone.
 */
#include "platform/memory/heaps.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Stands in front of every chunk.
struct alignas(std::max_align_t) ChunkHeader {
  uint32_t size;
  HeapId heap;
};

// The counters publish no other data, so atomic updates are enough and no ordering is needed.
constexpr auto kRelaxed = std::memory_order_relaxed;

size_t IndexOf(HeapId heap) { return static_cast<size_t>(heap); }

}  // namespace

Heaps& Heaps::OfProcess() {
  // Constant initialisation makes the heaps usable even by allocations that run while other static
  // objects are being constructed.
  static constinit Heaps heaps;
  return heaps;
}

void Heaps::SetSizes(uint32_t dynamicBytes, uint32_t storageBytes) {
  heaps_[IndexOf(HeapId::Dynamic)].size.store(dynamicBytes, kRelaxed);
  heaps_[IndexOf(HeapId::Storage)].size.store(storageBytes, kRelaxed);
}

void* Heaps::MemPtrNew(size_t size) { return MemChunkNew(HeapId::Dynamic, size, kChunkNonMovable); }

void* Heaps::MemChunkNew(HeapId heap, size_t size, uint16_t attributes) {
  if (size > kLargestPlainChunk && !(attributes & kChunkAllowLarge)) return nullptr;
  // This bound also keeps the size within the header's uint32_t.
  if (size > MemHeapFreeBytes(heap).largestBlock) return nullptr;
  void* block = std::malloc(sizeof(ChunkHeader) + size);
  if (!block) return nullptr;
  heaps_[IndexOf(heap)].used.fetch_add(static_cast<int64_t>(size), kRelaxed);
  // The caller gets the address just past the header. The header's size is a multiple of the
  // strictest fundamental alignment, so the chunk is aligned for any ordinary type.
  return new (block) ChunkHeader{static_cast<uint32_t>(size), heap} + 1;
}

void Heaps::MemChunkFree(void* chunk) {
  if (!chunk) return;
  ChunkHeader* header = static_cast<ChunkHeader*>(chunk) - 1;
  heaps_[IndexOf(header->heap)].used.fetch_sub(header->size, kRelaxed);
  std::free(header);
}

HeapSpace Heaps::MemHeapFreeBytes(HeapId heap) const {
  const Heap& counts = heaps_[IndexOf(heap)];
  const int64_t left = counts.size.load(kRelaxed) - counts.used.load(kRelaxed);
  // SetSizes can put a heap's size below what is in use: 100 bytes with 150 used gives 0 free, not
  // a wrapped number.
  const auto freeBytes = static_cast<uint32_t>(std::max<int64_t>(left, 0));
  return {.freeBytes = freeBytes, .largestBlock = freeBytes};
}

bool Heaps::MemHeapCheck(HeapId heap) const {
  return heaps_[IndexOf(heap)].used.load(kRelaxed) >= 0;
}
