#pragma once

#include "model/core/record.h"

namespace olvane {

// The level factor range of a dragon break for one role.
struct HeartParam : Record<HeartParam> {
  std::int64_t HeartId = 0;
  std::string Role;
  float LevelFactorMin = 0;
  float LevelFactorMax = 0;

  One<struct Heart> Heart;
};

}  // namespace olvane
