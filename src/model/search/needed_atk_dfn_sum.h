#pragma once

#include "model/core/record.h"

namespace olvane {

// A choice of power on the recruiting board.
struct NeededAtkDfnSum : Record<NeededAtkDfnSum> {
  std::string Label;
  std::optional<int> AtkDfnSumFrom;
};

}  // namespace olvane
