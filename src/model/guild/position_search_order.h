#pragma once

#include "model/core/record.h"

namespace olvane {

// An order of the lists of seats. Its id says what it sorts by.
struct PositionSearchOrder : Record<PositionSearchOrder> {
  static constexpr std::int64_t BY_GAIN_DAY = 1;
  static constexpr std::int64_t BY_EXP = 2;
  static constexpr std::int64_t BY_GACHAP = 3;
  static constexpr std::int64_t BY_PENNY = 4;

  std::string Name;
  std::string Label;
};

}  // namespace olvane
