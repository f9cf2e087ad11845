/*
 * Turns Unix seconds into local calendar fields and back, to find midnights, format dates and
 * resolve texts such as "week+1d". A relative text picks a base time from its leading word, and
 * the rest is added to it as signed offsets; text that doesn't parse gives nullopt.
 */
#include "server/calendar.h"

#include <array>
#include <charconv>
#include <ctime>

namespace olvane::server {
namespace {

std::tm LocalFields(Time time) {
  const std::time_t seconds = time;
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return fields;
}

std::optional<Time> UnitLength(char unit) {
  switch (unit) {
    case 'd': return kDay;
    case 'h': return kHour;
    case 'm': return kMinute;
    case 's': return 1;
    default: return std::nullopt;
  }
}

std::optional<Time> AddOffsets(Time time, std::string_view offsets) {
  int sign = 0;
  while (!offsets.empty()) {
    if (offsets[0] == '+' || offsets[0] == '-') {
      // The sign stays in force until the next one, so "-1d12h" takes off 36 hours.
      sign = offsets[0] == '+' ? 1 : -1;
      offsets.remove_prefix(1);
    }
    Time amount = 0;
    const auto [end, error] = std::from_chars(offsets.data(), offsets.data() + offsets.size(), amount);
    offsets.remove_prefix(end - offsets.data());
    // Rejects an amount before any sign, a missing number and a number without a unit.
    if (sign == 0 || error != std::errc() || offsets.empty()) return std::nullopt;
    const std::optional<Time> unit = UnitLength(offsets[0]);
    if (!unit) return std::nullopt;
    time += sign * amount * *unit;
    offsets.remove_prefix(1);
  }
  return time;
}

}  // namespace

Time StartOfDay(Time time) {
  std::tm fields = LocalFields(time);
  fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
  // The midnight may lie across a clock change from the given time, so mktime works out daylight
  // saving itself.
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

Time StartOfWeek(Time time) {
  std::tm fields = LocalFields(time);
  // Days since Monday: Sunday, 0, gives 6. On Wednesday the 2nd the day becomes 0, which mktime
  // normalises to the previous month's last day.
  fields.tm_mday -= (fields.tm_wday + 6) % 7;
  fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

std::string FormatTime(Time time, const char* pattern) {
  const std::tm fields = LocalFields(time);
  std::array<char, 128> text{};
  // Text that doesn't fit the buffer makes strftime return 0, hence an empty string.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::optional<Time> ParseRelativeTime(std::string_view text, Time now) {
  constexpr std::string_view kNow = "now";
  constexpr std::string_view kToday = "today";
  if (text.starts_with(kNow)) return AddOffsets(now, text.substr(kNow.size()));
  if (text.starts_with(kToday)) return AddOffsets(StartOfDay(now), text.substr(kToday.size()));
  // Monday's midnight of the week of now.
  constexpr std::string_view kWeek = "week";
  if (text.starts_with(kWeek)) return AddOffsets(StartOfWeek(now), text.substr(kWeek.size()));
  return std::nullopt;
}

}  // namespace olvane::server
