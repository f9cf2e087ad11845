#pragma once

namespace olvane {

namespace detail {
void AtEndOfRun(void (*reset)(const void*), const void* state);
}

// The only kind of mutable class-wide state. Made on first use and dropped by `EndRun`, so that nothing leaks from one
// test, or one start of the game within a test, to the next.
//
//   namespace { PerRun<State> state; }  ...  state->count++;
template <class T>
class PerRun {
 public:
  constexpr PerRun() = default;
  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

  T& operator*() const { return value ? *value : Make(); }
  T* operator->() const { return &**this; }

 private:
  T& Make() const {
    value = new T();
    detail::AtEndOfRun(&Reset, this);
    return *value;
  }

  static void Reset(const void* erased) {
    const auto* self = static_cast<const PerRun*>(erased);
    T* old = self->value;
    self->value = nullptr;
    delete old;
  }

  mutable T* value = nullptr;
};

// Drops every `PerRun` value, the latest made first.
void EndRun();

// Has the next `EndRun` call `windDown` first, while every value is still there.
void BeforeEndOfRun(void (*windDown)());

}  // namespace olvane
