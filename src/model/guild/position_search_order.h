#pragma once

#include "model/core/record.h"

namespace olvane {

/// An order of the lists of seats. Its id says what it sorts by.
struct PositionSearchOrder : Record<PositionSearchOrder> {
  static constexpr std::int64_t ByGainDay = 1;
  static constexpr std::int64_t ByExp = 2;
  static constexpr std::int64_t ByGachap = 3;
  static constexpr std::int64_t ByPenny = 4;

  std::string Name;
  std::string Label;
};

}  // namespace olvane
