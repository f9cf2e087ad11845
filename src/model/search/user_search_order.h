#pragma once

#include "model/core/record.h"

namespace olvane {

// An order in which a player search can list its results.
struct UserSearchOrder : Record<UserSearchOrder> {
  std::string Name;
  std::string Label;
};

}  // namespace olvane
