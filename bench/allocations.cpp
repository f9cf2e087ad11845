/*
 * Replaces the program's global new and delete with versions that count, then pass the work to
 * malloc, aligned_alloc and free. The operators all go through Allocate and Free, so the counters
 * change only there. The getters read them back, from atomics for the whole program and from
 * thread-local counts for the calling thread.
 */
#include "bench/allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> bytesHeld{0};
thread_local std::size_t threadAllocations = 0;
// Counted on the thread that frees the block, which need not be the one that allocated it.
thread_local std::size_t threadFrees = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  ++threadAllocations;
  // malloc may return null for zero bytes, which would pass for a failure below.
  size = size ? size : 1;
  // aligned_alloc gets a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 = 128.
  void* memory = alignment > alignof(std::max_align_t)
                     ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                     : std::malloc(size);
  if (!memory) throw std::bad_alloc();
  bytesHeld.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed);
  return memory;
}

void Free(void* memory) {
  if (!memory) return;
  ++threadFrees;
  // Read before the block is freed, and by the same measure that Allocate added.
  bytesHeld.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
  std::free(memory);
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { Free(memory); }

std::size_t olvane::AllocationCount() { return allocations.load(std::memory_order_relaxed); }
std::size_t olvane::ThreadAllocationCount() { return threadAllocations; }
std::size_t olvane::ThreadFreeCount() { return threadFrees; }
std::size_t olvane::BytesHeldByNew() { return bytesHeld.load(std::memory_order_relaxed); }
