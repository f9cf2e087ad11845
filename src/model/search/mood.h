#pragma once

#include "model/core/record.h"

namespace olvane {

// An atmosphere that a guild has, or that a player wishes for.
struct Mood : Record<Mood> {
  std::string Label;
  int SortOrder = 0;
};

}  // namespace olvane
