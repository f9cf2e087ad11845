#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

// A pack that is bought once and then grants an item on each game day.
struct MonthlyPack : Record<MonthlyPack> {
  std::int64_t JewelShopId = 0;
  std::string Label;
  int Category = 0;
  int ValidDays = 0;
};

}  // namespace olvane
