#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

// One level of the duel's break gauge.
struct GachaDuelBreakGain : Record<GachaDuelBreakGain> {
  int Level = 0;
  std::string Label;
  // Its span of the gauge, in percent.
  int From = 0;
  int To = 0;
  float Value = 0;  // the damage factor
};

}  // namespace olvane
