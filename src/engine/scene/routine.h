#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/ref.h"

// A function that returns `Routine` or `Coroutine<T>` starts when it is called and runs up to its first wait inside
// that call. Its host stops it by being destroyed or deactivated. The host is the component whose member it is, or a
// parameter of type `Host`; with neither, it runs to its end.

namespace olvane {

class Component;

struct Host {
  template <class T>
  Host(T* host) : component(host) {}
  template <class T>
  Host(const Ref<T>& host) : component(host) {}

  Ref<Component> component;
};

class CoroutineCancelledException : public std::runtime_error {
 public:
  CoroutineCancelledException() : std::runtime_error("Coroutine was cancelled") {}
};

namespace detail {
struct Task;
}

// What a routine can `co_await`, beside another routine. Made by the functions below.
struct Wait {
  enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition, Finish, End };

  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) {
    return Suspend(*frame.promise().task);
  }
  void await_resume() const {
    if (conditionError) std::rethrow_exception(conditionError);
  }
  bool Suspend(detail::Task& waiter);

  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;
  std::shared_ptr<detail::Task> awaited;
  std::exception_ptr conditionError;
};

Wait NextFrame();
// After the late updates, before destruction and drawing.
Wait EndOfFrame();
// Game time. Takes at least a frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Tested at once and then every frame. The closure may capture the routine's locals by reference.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);
// At once while the frame has done less work than `seconds` of CPU time, otherwise the next frame: for a routine that
// takes up many small pieces of work, as many as the frame has room for. The default leaves most of a frame at 60 Hz to
// the rest of the frame and its drawing.
constexpr float FRAME_ROOM_SECONDS = 0.005f;
Wait FrameRoom(float seconds = FRAME_ROOM_SECONDS);

// The handle of a routine. Dropping it does not stop the routine; an empty one counts as finished. An exception ends
// the routine, is logged, and lets its waiters go on.
class Routine {
 public:
  Routine() = default;
  explicit Routine(std::shared_ptr<detail::Task> task) : task(std::move(task)) {}

  bool IsRunning() const;
  // What ended it, or null: a plain routine's exception has been logged already.
  std::exception_ptr Error() const;
  // Whoever plainly awaits it then never resumes.
  void Stop() const;
  // Moves it to another host, for one that must outlive the component that it belongs to.
  const Routine& HostOn(Host host) const;

  olvane::Wait operator co_await() const { return {.kind = olvane::Wait::Kind::Finish, .awaited = task}; }

 protected:
  friend olvane::Wait Ended(const Routine& routine);

  std::shared_ptr<detail::Task> task;
};

// Like awaiting the routine, but also resumes when it is stopped.
Wait Ended(const Routine& routine);

namespace detail {

struct Task : std::enable_shared_from_this<Task> {
  enum class Status { Running, Finished, Stopped };

  virtual ~Task();
  void Begin(std::source_location where);
  void SetHost(const Ref<Component>& component);
  void Fail(std::exception_ptr exception);
  void End(Status how);
  void RethrowError();

  Status status = Status::Running;
  std::coroutine_handle<> frame;
  std::source_location place;
  const Component* host = nullptr;

  Wait* wait = nullptr;
  std::int64_t waitFrame = 0;
  double waitUntil = 0;
  std::vector<std::weak_ptr<Task>> waiters;

  bool keepsError = false;
  bool errorRead = false;
  bool cancelled = false;
  std::exception_ptr error;
};

template <class T>
struct TaskWithResult : Task {
  TaskWithResult() { keepsError = true; }
  T result{};
};

}  // namespace detail

// A routine with a result. `co_await task` gives the result, or throws what the task threw; `co_await task.Wait()`
// only waits. An exception that nobody reads is logged when the last handle is dropped.
template <class T>
class Coroutine : public Routine {
 public:
  using Routine::Routine;

  Routine Wait() const { return Routine(task); }

  // The default of `T` until there is a result.
  T Value() const {
    if (!task) return T{};
    task->RethrowError();
    return static_cast<const detail::TaskWithResult<T>&>(*task).result;
  }

  std::exception_ptr Exception() const {
    if (!task) return nullptr;
    task->errorRead = true;
    return task->error;
  }

  // Ends it with `CoroutineCancelledException` at the moment when it would next resume.
  void Cancel() const {
    if (task) task->cancelled = true;
  }

  auto operator co_await() const {
    struct Result : olvane::Wait {
      T await_resume() const { return Coroutine(awaited).Value(); }
    };
    return Result{Routine::operator co_await()};
  }
};

namespace detail {

template <class T>
concept SharedObject = requires(T& object) { object.shared_from_this(); };

template <class T>
constexpr bool isView = std::is_reference_v<T> || std::is_pointer_v<T> || std::is_same_v<T, std::string_view>;
template <class T, std::size_t N>
constexpr bool isView<std::span<T, N>> = true;
template <class T>
constexpr bool isView<std::initializer_list<T>> = true;

// Whether nothing that a routine with these parameters is handed can dangle while it waits.
template <class... Parameters>
constexpr bool ownsItsParameters = (!isView<Parameters> && ...);
template <SharedObject Self, class... Parameters>
constexpr bool ownsItsParameters<Self&, Parameters...> = (!isView<Parameters> && ...);

struct PromiseBase {
  template <class... Arguments>
  PromiseBase(std::shared_ptr<Task> made, Arguments&... arguments) : task(std::move(made)) {
    (Adopt(arguments), ...);
  }
  ~PromiseBase();

  std::suspend_never initial_suspend(std::source_location where = std::source_location::current()) {
    task->Begin(where);
    return {};
  }
  std::suspend_never final_suspend() noexcept {
    task->End(Task::Status::Finished);
    return {};
  }
  void unhandled_exception() { task->Fail(std::current_exception()); }

  template <class Argument>
  void Adopt(Argument& argument) {
    if constexpr (std::is_same_v<std::remove_const_t<Argument>, Host>) {
      task->SetHost(argument.component);
    } else if constexpr (SharedObject<Argument>) {
      if (self) return;
      self = argument.weak_from_this().lock();
      if constexpr (std::is_convertible_v<Argument*, const Component*>) {
        task->SetHost(const_cast<std::remove_const_t<Argument>*>(&argument));
      }
    }
  }

  std::shared_ptr<Task> task;
  std::shared_ptr<const void> self;
};

struct RoutinePromise : PromiseBase {
  template <class... Arguments>
  RoutinePromise(Arguments&... arguments) : PromiseBase(NewTask(), arguments...) {}
  static std::shared_ptr<Task> NewTask();
  Routine get_return_object();
  void return_void() {}
};

template <class T>
struct ResultPromise : PromiseBase {
  template <class... Arguments>
  ResultPromise(Arguments&... arguments) : PromiseBase(std::make_shared<TaskWithResult<T>>(), arguments...) {}
  Coroutine<T> get_return_object() {
    task->frame = std::coroutine_handle<ResultPromise>::from_promise(*this);
    return Coroutine<T>(task);
  }
  void return_value(T value) { static_cast<TaskWithResult<T>&>(*task).result = std::move(value); }
};

template <class Promise, class... Parameters>
struct RoutineTraits {
  static_assert(ownsItsParameters<Parameters...>,
                "A routine takes values only (no reference, pointer or view), is not a lambda, and is a member only of "
                "a component or another class with shared_from_this.");
  using promise_type = Promise;
};

}  // namespace detail
}  // namespace olvane

template <class... Parameters>
struct std::coroutine_traits<olvane::Routine, Parameters...>
    : olvane::detail::RoutineTraits<olvane::detail::RoutinePromise, Parameters...> {};

template <class T, class... Parameters>
struct std::coroutine_traits<olvane::Coroutine<T>, Parameters...>
    : olvane::detail::RoutineTraits<olvane::detail::ResultPromise<T>, Parameters...> {};
