#pragma once

#include <cstddef>
#include <cstdint>

class FeatureManager;

// What the choice of heap depends on.
struct alignas(uint32_t) MemoryPolicy {
  uint16_t ownerId = 0;
  bool lowMemory = false;
  bool isGarmin = false;
};

// Holds for the whole process, as the allocator does.
void SetMemoryPolicy(MemoryPolicy policy);

// The pair behind every allocation of the game; safe on any thread. Small blocks come from the
// dynamic heap. Large ones, and all on a device that is short of memory, go where there is room.
// Null when there is none.
[[nodiscard]] void* AllocMemory(size_t size);
void FreeMemory(void* block);

enum class HeapChoice { WhereThereIsRoom, StorageOnly };
[[nodiscard]] void* AllocChunkFromHeap(HeapChoice choice, size_t size);

// The game's feature memory is numbered from 0 up to, but not including, this.
inline constexpr uint16_t kFeatureNumberLimit = 30'000;
void FreeAllFeatureMemory(FeatureManager& features);
