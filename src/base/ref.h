#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "base/errors.h"

namespace olvane {

// Something that is destroyed at a moment of its owner's choosing, while its memory lasts as long as code that still
// runs on it (a routine, a bound callback) needs it.
class Destroyable : public std::enable_shared_from_this<Destroyable> {
 public:
  Destroyable() = default;
  Destroyable(const Destroyable&) = delete;
  Destroyable& operator=(const Destroyable&) = delete;
  virtual ~Destroyable() { *alive = false; }

  bool Alive() const { return *alive; }

 protected:
  void MarkDestroyed() { *alive = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A handle that reads as null once its target is destroyed. Following a null one throws. `T` may be only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target(target), alive(target ? static_cast<const Destroyable*>(target)->alive : nullptr) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive) {}

  // Null when the target is gone. Do not keep the pointer past this frame.
  T* Get() const { return target && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) ThrowNullReference(typeid(T*));
    return target;
  }

  // Null unless the target is a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;

  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace olvane
