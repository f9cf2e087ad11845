/*
 * Writes moments and remaining spans as the short texts that screens show, and converts between
 * seconds and ticks. The countdown forms pass their span through CountdownLeft before they split
 * it into parts, so they agree on the second they show. Where one form hands its span to another
 * it is rounded twice, which changes nothing, as a whole second comes back as it is. The forms
 * that know days choose between a count of days and a clock form.
 */
#include "framework/time_texts.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "framework/text_operations.h"
#include "framework/times.h"

namespace olvane::Extentions {

std::string MomentText(DateTime time, std::string_view pattern) {
  // The earliest date or the last, to which a moment before or past any date is held, or either moved into local time.
  const TimeSpan NO_DATE_WITHIN = TimeSpan::FromHours(24);
  // Both comparisons are strict: a moment exactly 24 hours after the earliest date is still
  // written out.
  const bool isNoDate = time < DateTime::MinValue() + NO_DATE_WITHIN || time > DateTime::MaxValue() - NO_DATE_WITHIN;
  return isNoDate ? "" : time.ToString(pattern);
}

std::string ToShortTimeString(DateTime time, bool timeOnly) { return MomentText(time, timeOnly ? "H:mm" : "M/d H:mm"); }

std::string ToShortGameTimeString(DateTime time, bool timeOnly) { return ToShortTimeString(time, timeOnly); }

std::string ToAccessTimeString(DateTime time, DateTime baseTime) {
  // The tests go from the largest unit down: 26 hours give "1日前". A `time` later than `baseTime`
  // gives a negative span, which passes no test and ends as "1分前".
  const TimeSpan span = baseTime - time;
  if (span.Days() >= 1) return Format("{0}日前", span.Days());
  if (span.Hours() >= 1) return Format("{0}時間前", span.Hours());
  return span.Minutes() >= 1 ? Format("{0}分前", span.Minutes()) : "1分前";
}

}  // namespace olvane::Extentions

namespace olvane::KsCommon {
namespace {

constexpr float TICKS_PER_SECOND = TimeSpan::TICKS_PER_SECOND;

// Whole days are left out: 1 day and 30 seconds give 0, and RemainTimeFormatHMS then prints "30秒".
int MinutesOfDay(TimeSpan span) { return span.Hours() * 60 + span.Minutes(); }
std::string DaysText(TimeSpan span) { return Format("{0}日", span.Days()); }
std::string SecondsText(TimeSpan span) { return Format("{0}秒", span.Seconds()); }
}  // namespace

TimeSpan CountdownLeft(TimeSpan span) {
  if (span <= TimeSpan::Zero()) return TimeSpan::Zero();
  constexpr std::int64_t second = TimeSpan::TICKS_PER_SECOND;
  const std::int64_t ticks = span.Ticks();
  // A leftover tick adds a whole second: 1.2 s are 12,000,000 ticks, one second and a remainder,
  // so 2 s come back.
  return TimeSpan((ticks / second + (ticks % second != 0 ? 1 : 0)) * second);
}

std::string RemainTimeFormatD(TimeSpan span) {
  // Rounded before the days are tested: 23:59:59.5 becomes a full day and reads "1日".
  span = CountdownLeft(span);
  return span.Days() == 0 ? RemainTimeFormatHMS(span) : DaysText(span);
}

std::string RemainTimeFormatHMS(TimeSpan span) {
  span = CountdownLeft(span);
  if (MinutesOfDay(span) == 0) return SecondsText(span);
  if (span.Hours() == 0) return Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
  return Format("{0}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string RemainTimeFormatDHM(TimeSpan span) {
  span = CountdownLeft(span);
  return span.Days() == 0 ? RemainTimeFormatHM(span) : DaysText(span);
}

std::string RemainTimeFormatHM(TimeSpan span) {
  span = CountdownLeft(span);
  return MinutesOfDay(span) == 0 ? SecondsText(span) : Format("{0}:{1:D2}", span.Hours(), span.Minutes());
}

std::string RemainTimeFormatMS(TimeSpan span) {
  span = CountdownLeft(span);
  return WholeMinutes(span) == 0 ? SecondsText(span) : Format("{0}:{1:D2}", WholeMinutes(span), span.Seconds());
}

std::string RemainTimeFormatMSorZero(TimeSpan span) {
  span = CountdownLeft(span);
  return span == TimeSpan::Zero() ? "00:00" : Format("{0:D2}:{1:D2}", WholeMinutes(span), span.Seconds());
}

std::string RemainTimeFormatMOneSorZero(TimeSpan span) { return MinutesSecondsText(span); }

std::string RemainTimeFormatDayToHMS(TimeSpan span) {
  span = CountdownLeft(span);
  // Hours of a moment weeks away, or one the server set past any date, are grouped as every long figure is.
  const std::int64_t hours = static_cast<std::int64_t>(span.Days()) * 24 + span.Hours();
  // 42 days are 1008 hours and read "1,008"; 5 hours read "05".
  const std::string hoursText = hours < 1000 ? Format("{0:D2}", hours) : Extentions::ToCommaString(hours);
  return Format("{0}:{1:D2}:{2:D2}", hoursText, span.Minutes(), span.Seconds());
}

std::string RemainTimeFormatDorH(TimeSpan span) {
  span = CountdownLeft(span);
  return span.Days() >= 1 ? DaysText(span) : RemainTimeFormatDayToHMS(span);
}

int WholeMinutes(TimeSpan span) { return static_cast<int>(span.Ticks() / TimeSpan::TICKS_PER_MINUTE); }

std::string MinutesSecondsText(TimeSpan span) {
  span = CountdownLeft(span);
  return Format("{0}:{1:00}", WholeMinutes(span), span.Seconds());
}

// Subtracted in whole ticks before the change to float, so the large counts cancel exactly. A past
// moment gives a positive number.
float FromNow(std::int64_t fromTime) { return NanoSecToSec(Times::Now().Ticks() - fromTime); }
std::int64_t TicksAddSeconds(float seconds) { return Times::Now().Ticks() + SecToNanoSec(seconds); }
// Beyond 2^24 ticks, about 1.68 s, a float no longer holds every tick, so longer times come out
// slightly rounded.
std::int64_t SecToNanoSec(float seconds) { return TruncateToLong(seconds * TICKS_PER_SECOND); }
float NanoSecToSec(std::int64_t ticks) { return static_cast<float>(ticks) / TICKS_PER_SECOND; }

}  // namespace olvane::KsCommon
