#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/scene/routine.h"
#include "net/data.h"

namespace olvane {

// What a request runs with its answer: nothing, or a callable that takes the answer or no argument. When the callable
// is a routine, the request keeps the screen blocked and does not end until the routine has.
class ApiCallback {
 public:
  ApiCallback() = default;
  ApiCallback(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<Function, ApiCallback>) &&
            (std::invocable<Function&, const Data&> || std::invocable<Function&>)
  ApiCallback(Function callable) {
    if constexpr (requires { callable == nullptr; }) {
      if (IsNull(callable)) return;
    }
    function = [callable = std::move(callable)](const Data& answer) mutable {
      if constexpr (std::invocable<Function&, const Data&>) {
        return Run(callable, answer);
      } else {
        return Run(callable);
      }
    };
  }

  explicit operator bool() const { return function != nullptr; }
  // Gives the routine to wait for, which has already ended when there is none.
  Routine operator()(const Data& answer) const { return function ? function(answer) : Routine(); }

 private:
  template <class Function>
  static bool IsNull(const Function& callable) {
    return callable == nullptr;
  }

  template <class Function, class... Args>
  static Routine Run(Function& callable, const Args&... args) {
    if constexpr (std::convertible_to<decltype(callable(args...)), Routine>) {
      return callable(args...);
    } else {
      callable(args...);
      return {};
    }
  }

  std::function<Routine(const Data&)> function;
};

// Runs for an answer without "_errors".
using OnSuccess = ApiCallback;
// Runs after the player has been told of the server's error or of the failed connection.
using OnError = ApiCallback;

}  // namespace olvane
