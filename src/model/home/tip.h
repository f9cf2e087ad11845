#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

// A piece of advice on the loading screen.
struct Tip : Record<Tip> {
  std::string Text;
};

}  // namespace olvane
