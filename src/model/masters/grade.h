#pragma once

#include "model/core/record.h"

namespace olvane {

// A guild rank.
struct Grade : Record<Grade> {
  std::string Name;  // short, for sprite names
  std::string Label;
};

}  // namespace olvane
