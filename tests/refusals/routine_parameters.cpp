// Routines that must not compile: each one could read a dangling value after a wait. The build compiles this file
// once for each case, and once with REFUSED=0 to show that the rest of it is sound.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace olvane {

struct Owner : std::enable_shared_from_this<Owner> {
  Routine ByValue(std::string name, Ref<Owner> other) { co_await NextFrame(); }
#if REFUSED == 1
  Routine ByReference(const std::string& name) { co_await NextFrame(); }
#elif REFUSED == 2
  Routine ByView(std::string_view name) { co_await NextFrame(); }
#elif REFUSED == 3
  Routine ByPointer(Owner* other) { co_await NextFrame(); }
#elif REFUSED == 4
  Coroutine<int> ResultByReference(std::string& name) { co_return 1; }
#endif
};

#if REFUSED == 5
inline void Lambda() {
  [](std::string name) -> Routine { co_await NextFrame(); }("a");
}
#elif REFUSED == 6
struct Plain {
  Routine OfAnObjectWithoutSharedFromThis() { co_await NextFrame(); }
};
#endif

}  // namespace olvane
