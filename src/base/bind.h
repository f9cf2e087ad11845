#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace olvane {

// Makes a callback that may be stored: it keeps the memory of `owner` alive, so it is safe to run after the owner is
// destroyed (it then finds `Alive()` false).
//
//   Bind(this, &Page::OnAnswer)            a member function
//   Bind(this, &Page::OnAnswer, cardId)    with its first arguments
//   Bind(this, [this] { Refresh(); })      a closure over `this`
template <class Owner, class Function, class... Bound>
auto Bind(Owner* owner, Function function, Bound... bound) {
  if constexpr (std::is_member_function_pointer_v<Function>) {
    return [keep = owner->shared_from_this(), owner, function, bound...]<class... Args>(
               Args&&... args) -> std::invoke_result_t<Function, Owner*, const Bound&..., Args...> {
      return (owner->*function)(bound..., std::forward<Args>(args)...);
    };
  } else {
    return [keep = owner->shared_from_this(), function = std::move(function), bound...]<class... Args>(
               Args&&... args) -> std::invoke_result_t<const Function&, const Bound&..., Args...> {
      return function(bound..., std::forward<Args>(args)...);
    };
  }
}

}  // namespace olvane
