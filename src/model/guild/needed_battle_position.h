#pragma once

#include "model/core/record.h"

namespace olvane {

// A battle line that a recruitment or a search asks for.
struct NeededBattlePosition : Record<NeededBattlePosition> {
  std::string Label;
};

}  // namespace olvane
