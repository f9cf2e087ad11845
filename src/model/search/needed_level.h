#pragma once

#include "model/core/record.h"

namespace olvane {

// A choice of player level on the recruiting board.
struct NeededLevel : Record<NeededLevel> {
  std::string Label;
  std::optional<int> LevelFrom;
};

}  // namespace olvane
