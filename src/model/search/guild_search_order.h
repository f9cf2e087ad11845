#pragma once

#include "model/core/record.h"

namespace olvane {

// An order in which a guild search can list its results.
struct GuildSearchOrder : Record<GuildSearchOrder> {
  std::string Name;
  std::string Label;
};

}  // namespace olvane
