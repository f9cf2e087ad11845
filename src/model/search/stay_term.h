#pragma once

#include "model/core/record.h"

namespace olvane {

// A choice of how long a player stays in a guild.
struct StayTerm : Record<StayTerm> {
  std::string Label;
};

}  // namespace olvane
