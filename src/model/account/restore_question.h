#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

// A secret question with which an account can be restored.
struct RestoreQuestion : Record<RestoreQuestion> {
  std::string Label;
};

}  // namespace olvane
