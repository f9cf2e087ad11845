#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "base/errors.h"

namespace olvane {

// A shared, immutable record. It keeps its values when its table is replaced. Following a null one throws. `T` may be
// only declared.
template <class T>
class Rec {
 public:
  Rec() = default;
  Rec(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, const T*>
  Rec(std::shared_ptr<U> record) : record(std::move(record)) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Rec(const Rec<U>& other) : record(other.Shared()) {}

  const T* Get() const { return record.get(); }
  const std::shared_ptr<const T>& Shared() const { return record; }
  explicit operator bool() const { return record != nullptr; }
  const T& operator*() const { return *operator->(); }
  const T* operator->() const {
    if (!record) ThrowNullReference(typeid(T*));
    return record.get();
  }

  // Null unless the record is a `U`.
  template <class U>
  Rec<U> As() const {
    return std::dynamic_pointer_cast<const U>(record);
  }

  // By the records' own equality where they have one, else by identity.
  template <class U>
  bool operator==(const Rec<U>& other) const {
    static_assert(sizeof(T) + sizeof(U) > 0, "a class that is only declared would silently compare by identity");
    if constexpr (requires { *Get() == *other.Get(); }) {
      if (Get() && other.Get()) return *Get() == *other.Get();
    }
    return Get() == other.Get();
  }
  bool operator==(std::nullptr_t) const { return !record; }

 private:
  std::shared_ptr<const T> record;
};

template <class T>
using RecList = std::vector<Rec<T>>;

// The same records, seen as their base class.
template <class Base, class T>
RecList<Base> ListOf(const RecList<T>& records) {
  return {records.begin(), records.end()};
}

}  // namespace olvane
