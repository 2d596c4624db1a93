// Sends every allocation of the program through AllocMemory and FreeMemory. The standard library's
// other forms of new and delete are built on these.

#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/memory/memory.h"
#include "platform/system/sanitizer.h"

#if !VALDRUNE_ADDRESS_SANITIZER

void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
  // A full dynamic heap is no reason to give up while the storage heap has room.
  void* block = AllocMemory(size);
  return block ? block : AllocChunkFromHeap(HeapChoice::StorageOnly, size);
}

void* operator new(size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  std::fputs("valdrune: out of memory\n", stderr);
  std::abort();
}

void operator delete(void* block) noexcept { FreeMemory(block); }

void operator delete(void* block, size_t /*size*/) noexcept { FreeMemory(block); }

#endif
