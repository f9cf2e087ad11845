#pragma once

#include <optional>

#include "base/date_time.h"

namespace olvane::Extentions {

// The date, at 00:00, of the game day, which begins at `changeDayHour` (GlobalSetting::AppChangeDayHour).
constexpr DateTime AppDate(DateTime now, int changeDayHour) {
  const DateTime date(now.Date().Ticks());
  return now.Hour() < changeDayHour ? date - TimeSpan(1, 0, 0, 0) : date;
}

// Whether a new game day has begun since `comparersion`.
constexpr bool IsForwardDay(DateTime now, std::optional<DateTime> comparersion, int changeDayHour) {
  return comparersion && AppDate(now, changeDayHour) > AppDate(*comparersion, changeDayHour);
}

// Both ends are included. Nothing lies in a window that lacks one.
constexpr bool InBetween(DateTime now, std::optional<DateTime> from, std::optional<DateTime> to) {
  return from && to && *from <= now && now <= *to;
}

constexpr bool InBetween(TimeSpan now, TimeSpan from, TimeSpan to) { return from <= now && now <= to; }

}  // namespace olvane::Extentions
