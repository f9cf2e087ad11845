#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace olvane::server {

// Unix seconds, which is also how dates go out. Days begin in the machine's zone, which the client shares.
using Time = std::int64_t;

inline constexpr Time kMinute = 60;
inline constexpr Time kHour = 60 * kMinute;
inline constexpr Time kDay = 24 * kHour;

Time StartOfDay(Time time);
// The start of the Monday of the time's week.
Time StartOfWeek(Time time);

// `pattern` is strftime's.
std::string FormatTime(Time time, const char* pattern = "%Y/%m/%d %H:%M");

// Reads "now" or "today", followed by any offsets such as "-3d", "+12h30m" or "-1d+90s".
std::optional<Time> ParseRelativeTime(std::string_view text, Time now);

}  // namespace olvane::server
