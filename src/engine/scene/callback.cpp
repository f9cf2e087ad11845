/*
 * Lets an event call functions added in code and actions named in an attribute, through one list
 * of handlers. ReadAttribute keeps each call as text, Connect looks it up from the owner object
 * upwards, and CopyFrom carries the found ones over to a copy. A named call does nothing until
 * Connect has found it. Raise runs the handlers in the order they were added.
 */
#include "engine/scene/callback.h"

#include <optional>

#include "base/exception_log.h"
#include "base/log.h"
#include "engine/content/values.h"
#include "engine/scene/component.h"
#include "engine/scene/wiring.h"

namespace olvane {

NamedAction NamedAction::Find(const SceneObject& from, std::string_view call) {
  std::string_view argument;
  if (const auto open = call.find('('); open != std::string_view::npos && call.ends_with(')')) {
    // From the first parenthesis to the last character: "show(shop)" has its open at 4 and size
    // 10, so 4 characters from 5 give "shop".
    argument = call.substr(open + 1, call.size() - open - 2);
    call = call.substr(0, open);
  }
  for (const SceneObject* object = &from; object; object = object->ParentPointer()) {
    for (const auto& component : object->OwnedComponents()) {
      if (const ActionInfo* action = component->Class().FindAction(call)) {
        // The sender stays the object where the search began, even when an ancestor's component
        // has the action.
        return {component.get(), action, std::string(argument), const_cast<SceneObject*>(&from)};
      }
    }
  }
  return {};
}

void NamedAction::operator()() const {
  if (target) action->call(*target, argument, sender);
}

namespace detail {

struct EventBase::Handler {
  HandlerId id = 0;
  Erased function;
  std::optional<Ref<Destroyable>> subscriber;
  // Of a template's action: as written, and then as found.
  std::string call;
  NamedAction action;

  // A handler without a subscriber is never abandoned and stays until it is removed.
  bool Abandoned() const { return subscriber && !*subscriber; }
};

EventBase::EventBase() = default;
EventBase::EventBase(Component* owner, const char* attribute) : ComponentPart(owner), attribute(attribute) {}
EventBase::~EventBase() = default;

HandlerId EventBase::AddErased(Erased function, const Ref<Destroyable>* subscriber) {
  std::erase_if(handlers, [](const auto& handler) { return handler->Abandoned(); });
  if (!function) return 0;
  const auto handler = std::make_shared<Handler>(++lastId, std::move(function));
  if (subscriber) handler->subscriber = *subscriber;
  handlers.push_back(handler);
  return lastId;
}

std::vector<std::string> EventBase::Calls() const {
  std::vector<std::string> calls;
  for (const auto& handler : handlers) {
    if (!handler->call.empty()) calls.push_back(handler->call);
  }
  return calls;
}

void EventBase::Remove(HandlerId id) {
  std::erase_if(handlers, [id](const auto& handler) { return handler->id == id; });
}

void EventBase::Raise(const void* arguments) {
  const auto callOne = [arguments](const Handler& handler) {
    if (handler.Abandoned()) return;
    // A handler that throws is logged, and those after it still run.
    try {
      handler.function ? handler.function(arguments) : handler.action();
    } catch (...) {
      Log::Exception(ErrorText(std::current_exception()), "handler " + handler.call);
    }
  };
  // An event that is raised every frame has one handler, and so allocates nothing.
  if (handlers.size() == 1) return callOne(*std::shared_ptr(handlers.front()));
  // Handlers may add or remove others meanwhile, so the list is copied: one added now waits for
  // the next raise, and one removed now is still called in this one.
  for (const auto& handler : std::vector(handlers)) callOne(*handler);
}

bool EventBase::ReadAttribute(std::string_view name, std::string_view value) {
  if (!attribute || name != attribute) return false;
  for (const std::string_view call : SplitWords(value, ";")) {
    handlers.push_back(std::make_shared<Handler>(Handler{.id = ++lastId, .call = std::string(call)}));
  }
  return true;
}

void EventBase::Connect(const Wiring& wiring) {
  for (const auto& handler : handlers) {
    if (handler->call.empty()) continue;
    handler->action = NamedAction::Find(wiring.OwnerObject(), handler->call);
    if (!handler->action) wiring.Complain("no component here or above has the action \"" + handler->call + "\"");
  }
}

void EventBase::CopyFrom(const ComponentPart& original, const Wiring& wiring) {
  for (const auto& handler : static_cast<const EventBase&>(original).handlers) {
    // Functions added in code have no action and stay with the original.
    if (!handler->action) continue;
    NamedAction action = handler->action;
    // Without this the copy's event would act on the original's component.
    action.target = wiring.CopyOf(action.target);
    action.sender = wiring.CopyOf(action.sender);
    handlers.push_back(std::make_shared<Handler>(Handler{.id = ++lastId, .call = handler->call, .action = action}));
  }
}

}  // namespace detail
}  // namespace olvane
