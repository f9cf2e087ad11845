#pragma once

#include <cstddef>
#include <memory>

namespace olvane {

// Where components live. Each size has blocks of its own, whose places are handed out lowest first, as `Slots` does for
// the objects' states: the widgets that a template makes one after another lie one after another, in every page and
// not only in the first, and a frame that draws them reads memory in order instead of jumping across a heap that the
// pages before have left in pieces. Only memory, as the heap is. A size keeps the blocks of the most it has held but
// one: once its last two blocks hold nothing, the last goes back to the heap, so that a page of many widgets leaves no
// more behind it than a block of room for the next, and a count that swings across a block's edge frees nothing.
class ComponentMemory {
 public:
  static void* Take(std::size_t bytes);
  static void Give(void* taken, std::size_t bytes);
  // The bytes of the blocks that the sizes hold, in use or not.
  static std::size_t BytesHeld();
};

template <class T>
struct ComponentAllocator {
  using value_type = T;

  ComponentAllocator() = default;
  template <class U>
  ComponentAllocator(const ComponentAllocator<U>&) {}

  T* allocate(std::size_t count) { return static_cast<T*>(ComponentMemory::Take(count * sizeof(T))); }
  void deallocate(T* taken, std::size_t count) { ComponentMemory::Give(taken, count * sizeof(T)); }

  template <class U>
  bool operator==(const ComponentAllocator<U>&) const {
    return true;
  }
};

// A component and its count in one place of the component memory.
template <class T>
std::shared_ptr<T> MakeComponent() {
  return std::allocate_shared<T>(ComponentAllocator<T>());
}

}  // namespace olvane
