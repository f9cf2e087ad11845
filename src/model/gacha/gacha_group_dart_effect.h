#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

// An effect that a field of the darts board gives.
struct GachaGroupDartEffect : Record<GachaGroupDartEffect> {
  std::string Label;
  std::string FlavorText;
  int ImageVersionNumber = 0;
};

}  // namespace olvane
