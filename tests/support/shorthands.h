#pragma once

#include <cstdint>
#include <vector>

#include "base/date_time.h"

namespace olvane {

// A moment of the month in which the tests play.
inline DateTime June(int day, int hour = 0, int minute = 0) { return {2024, 6, day, hour, minute}; }

// 0 for no record.
std::int64_t IdOf(const auto& record) { return record ? record->Id : 0; }

std::vector<std::int64_t> Ids(const auto& records) {
  std::vector<std::int64_t> ids;
  for (const auto& record : records) ids.push_back(record->Id);
  return ids;
}

}  // namespace olvane
