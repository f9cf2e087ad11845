#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace olvane::Extentions {

// A moment that a record was given, in `pattern`; nothing for one that no date held: a column the answer left unset
// holds the earliest date, which read as 「01/01 0:00」 (a day later in local time), and one given before or past any
// date is held to the earliest or the last.
std::string MomentText(DateTime time, std::string_view pattern);
// "3/5 9:07", or "9:07"; nothing for a moment that no date held.
std::string ToShortTimeString(DateTime time, bool timeOnly = false);
std::string ToShortGameTimeString(DateTime time, bool timeOnly = false);
// How long before `baseTime` it was: "2日前", "3時間前", and never less than "1分前".
std::string ToAccessTimeString(DateTime time, DateTime baseTime);

}  // namespace olvane::Extentions

namespace olvane::KsCommon {

// The time left as a countdown shows it: whole seconds rounded up, and none once the moment is past, so that a count
// reads 0 only as its moment comes and every count of one screen turns on the same instant.
TimeSpan CountdownLeft(TimeSpan span);

// Remaining times, as `CountdownLeft` rounds them. The forms without a D in their name leave whole days out.
std::string RemainTimeFormatD(TimeSpan span);            // 45秒  05:07  2:05:07  3日
std::string RemainTimeFormatHMS(TimeSpan span);          // 45秒  05:07  2:05:07
std::string RemainTimeFormatDHM(TimeSpan span);          // 45秒  0:05   2:05     3日
std::string RemainTimeFormatHM(TimeSpan span);           // 45秒  0:05   2:05
std::string RemainTimeFormatMS(TimeSpan span);           // 45秒  5:07   125:07
std::string RemainTimeFormatMSorZero(TimeSpan span);     // 00:45 05:07  125:07
std::string RemainTimeFormatMOneSorZero(TimeSpan span);  // 0:45  5:07   125:07
std::string RemainTimeFormatDayToHMS(TimeSpan span);     // 00:00:45     76:00:00
std::string RemainTimeFormatDorH(TimeSpan span);         // 00:00:45     3日

// A span's whole minutes, its hours and days among them (3 h 13 min is 193), cut towards zero as its parts are.
int WholeMinutes(TimeSpan span);
// A countdown's minutes and seconds, "m:ss", its hours among the minutes, as `CountdownLeft` rounds them: 0:45  5:07
// 193:22.
std::string MinutesSecondsText(TimeSpan span);

// Seconds from a tick count to Times::Now.
float FromNow(std::int64_t fromTime);
// The tick count of Times::Now plus the seconds.
std::int64_t TicksAddSeconds(float seconds);
// Despite their names, these two convert to and from ticks of 100 ns.
std::int64_t SecToNanoSec(float seconds);
float NanoSecToSec(std::int64_t ticks);

}  // namespace olvane::KsCommon
