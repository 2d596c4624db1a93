#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

enum class HeapId : uint16_t { Dynamic = 0, Storage = 1 };

struct HeapSpace {
  uint32_t freeBytes = 0;
  uint32_t largestBlock = 0;
};

// Attributes of a chunk, or-ed into its owner's id.
inline constexpr uint16_t kChunkNonMovable = 0x0200;
inline constexpr uint16_t kChunkAllowLarge = 0x1000;

// The handheld's two heaps: blocks of the C library, counted against the size of each heap.
// Every call is safe on any thread.
class Heaps {
 public:
  // A larger chunk needs kChunkAllowLarge.
  static constexpr size_t kLargestPlainChunk = 65'505;

  // The one set of heaps of this process. It has to be global because `operator new` is.
  static Heaps& OfProcess();

  void SetSizes(uint32_t dynamicBytes, uint32_t storageBytes);

  // Both give null when the heap has no room. Blocks are not cleared.
  [[nodiscard]] void* MemPtrNew(size_t size);
  [[nodiscard]] void* MemChunkNew(HeapId heap, size_t size, uint16_t attributes);
  void MemChunkFree(void* chunk);

  HeapSpace MemHeapFreeBytes(HeapId heap) const;
  // False when more has been given back to the heap than was taken from it.
  bool MemHeapCheck(HeapId heap) const;

 private:
  struct Heap {
    std::atomic<int64_t> size{INT32_MAX};
    std::atomic<int64_t> used{0};
  };

  std::array<Heap, 2> heaps_;
};
