#pragma once

#include <string_view>

#include "engine/engine.h"

namespace olvane {

// The whole client, from its first scene to its end, as both the program and the journeys start it.
class App {
 public:
  // `settings` are "key,value" lines that override the built-in ones.
  App(Window& window, std::string_view settings);
  ~App();

  Engine& GetEngine() { return engine; }

 private:
  Engine engine;
};

}  // namespace olvane
