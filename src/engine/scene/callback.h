#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "engine/scene/component_part.h"

namespace olvane {

struct ActionInfo;
class SceneObject;

// A `std::function` stored in a component. It is cleared when the component is destroyed, so that one made by `Bind`
// leaves no cycle. Calling an empty one does nothing, and it may replace itself while it runs.
//
//   Callback<void(int)> onPick{this};
template <class Signature>
class Callback;

template <class Result, class... Args>
class Callback<Result(Args...)> : private ComponentPart {
 public:
  using Function = std::function<Result(Args...)>;

  explicit Callback(Component* owner) : ComponentPart(owner) {}

  Callback& operator=(Function value) {
    function = std::move(value);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(function); }
  const Function& Get() const { return function; }
  // Empties it, for a callback that runs once.
  Function Take() { return std::exchange(function, nullptr); }

  Result operator()(Args... args) const {
    if (!function) return Result();
    return Function(function)(std::forward<Args>(args)...);
  }

 private:
  void OnOwnerDestroyed() override { function = nullptr; }

  Function function;
};

// A call of a component's action by name, as a template writes it: "OnClickClose" or "OnClickTab(2)".
struct NamedAction {
  // The action of that name on `from` or on the nearest object above it that has one.
  static NamedAction Find(const SceneObject& from, std::string_view call);

  explicit operator bool() const { return action != nullptr; }
  // Does nothing once the target is gone.
  void operator()() const;

  Ref<Component> target;
  const ActionInfo* action = nullptr;
  std::string argument;
  // Handed to an action that takes a `Ref<SceneObject>`.
  Ref<SceneObject> sender;
};

using HandlerId = int;

namespace detail {

class EventBase : public ComponentPart {
 public:
  void Remove(HandlerId id);
  // Also drops the template's actions.
  void Clear() { handlers.clear(); }
  bool Empty() const { return handlers.empty(); }
  // The actions that a template gave it, as written ("OnClickTab(2)"); empty for handlers added in code.
  std::vector<std::string> Calls() const;

 protected:
  using Erased = std::function<void(const void* arguments)>;

  EventBase();
  EventBase(Component* owner, const char* attribute);
  ~EventBase();

  HandlerId AddErased(Erased function, const Ref<Destroyable>* subscriber);
  void Raise(const void* arguments);

 private:
  struct Handler;

  bool ReadAttribute(std::string_view name, std::string_view value) override;
  void Connect(const Wiring& wiring) override;
  void CopyFrom(const ComponentPart& original, const Wiring& wiring) override;
  void OnOwnerDestroyed() override { Clear(); }

  const char* attribute = nullptr;
  std::vector<std::shared_ptr<Handler>> handlers;
  HandlerId lastId = 0;
};

}  // namespace detail

// A list of handlers, which may be edited while it is raised. One that throws is logged and the others still run.
//
//   Event<> onClick{this, "click"};    a template adds actions with click="OnClickOk; PlaySound(3)"
//   Event<int> onChange{this};
//   Event<> paused;                    outside a component
template <class... Args>
class Event final : public detail::EventBase {
 public:
  Event() = default;
  explicit Event(Component* owner, const char* attribute = nullptr) : EventBase(owner, attribute) {}

  HandlerId Add(std::function<void(Args...)> handler) { return AddErased(Erase(std::move(handler)), nullptr); }
  // For an event that outlives the subscriber: the handler is dropped once the subscriber is destroyed.
  HandlerId Add(const Ref<Destroyable>& subscriber, std::function<void(Args...)> handler) {
    return AddErased(Erase(std::move(handler)), &subscriber);
  }
  // Replaces all handlers.
  HandlerId Set(std::function<void(Args...)> handler) {
    Clear();
    return Add(std::move(handler));
  }

  void operator()(Args... args) {
    const std::tuple<Args&...> arguments{args...};
    Raise(&arguments);
  }

 private:
  static Erased Erase(std::function<void(Args...)> handler) {
    if (!handler) return nullptr;
    return [handler = std::move(handler)](const void* arguments) {
      std::apply(handler, *static_cast<const std::tuple<Args&...>*>(arguments));
    };
  }
};

}  // namespace olvane
