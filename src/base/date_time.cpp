/*
 * Parses, prints and converts moments and spans, both held as a count of 100 ns ticks. The two
 * TryParse functions drive a Scanner over the text, decide which of its pieces are required, and
 * refuse a text with anything left over. Calendar fields are worked out through std::chrono days,
 * while the current moment and the local offset come from WallClock. Printing cuts the pattern
 * into runs of one letter and hands each run to PatternField.
 */
#include "base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "base/wall_clock.h"

namespace olvane {
namespace {

constexpr int MAX_YEAR = 9999;
constexpr int FRACTION_DIGITS = 7;
// Ticks count from the year 1 and std::chrono days from 1970. This is the distance in days,
// 719,162, subtracted on the way to std::chrono and added on the way back.
constexpr std::int64_t UNIX_EPOCH_DAY = DateTime::UnixEpoch().Ticks() / TimeSpan::TICKS_PER_DAY;
// The largest tick count of a DateTime, about 3.16e18, is below 2 to the 62nd (about 4.61e18), so
// the two top bits are free for the kind.
constexpr int KIND_SHIFT = 62;
// Indexed by DayOfWeek, so Sunday has to stay first.
constexpr std::array<std::string_view, 7> WEEKDAYS = {"日", "月", "火", "水", "木", "金", "土"};

// Rounds in milliseconds before going to ticks: 0.0016 seconds is 1.6 ms, which becomes 2 ms or
// 20,000 ticks.
TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
  constexpr std::int64_t MAX_MILLISECONDS = INT64_MAX / TimeSpan::TICKS_PER_MILLISECOND;
  const std::int64_t millisecondsPerUnit = ticksPerUnit / TimeSpan::TICKS_PER_MILLISECOND;
  const double milliseconds = std::round(count * static_cast<double>(millisecondsPerUnit));
  // Written as a negated comparison because NaN fails every comparison and so throws here too,
  // before the cast to an integer.
  if (!(std::abs(milliseconds) <= MAX_MILLISECONDS)) throw std::overflow_error("the time span is too long");
  return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TICKS_PER_MILLISECOND);
}

std::chrono::year_month_day CalendarDate(DateTime moment) {
  return std::chrono::sys_days(std::chrono::days(moment.Ticks() / TimeSpan::TICKS_PER_DAY - UNIX_EPOCH_DAY));
}

// The month is checked before DaysInMonth is asked, which needs one from 1 to 12.
bool IsDate(int year, int month, int day) {
  return year >= 1 && year <= MAX_YEAR && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month);
}

bool IsTimeOfDay(int hour, int minute, int second) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// Reads the pieces of a date-time text from left to right. A piece that is not there consumes nothing.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) { SkipBlanks(); }

  bool AtEnd() {
    SkipBlanks();
    return rest.empty();
  }

  // When only blanks are left the search gives npos, which the minimum turns into the whole
  // remaining length.
  void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

  bool Take(std::string_view word) {
    if (!rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
  }

  // Stops after `maxDigits` and leaves further digits for the next read, so "0900" read two at a
  // time gives 9 and 0. The limit also keeps the sum within an int.
  std::optional<int> Number(int maxDigits) {
    if (!AtDigit()) return std::nullopt;
    int number = 0;
    for (; maxDigits > 0 && AtDigit(); --maxDigits) number = number * 10 + TakeDigit();
    return number;
  }

  std::optional<DateTime> Date() {
    // Reads on a copy and takes it over only when the whole date is valid, so that a failed
    // attempt leaves the text for another piece to try.
    Scanner ahead = *this;
    const auto year = ahead.Number(4);
    const auto month = ahead.Take("-") || ahead.Take("/") ? ahead.Number(2) : std::nullopt;
    const auto day = ahead.Take("-") || ahead.Take("/") ? ahead.Number(2) : std::nullopt;
    // A further digit after the day refuses the date, so "2024/1/123" is not read as the 12th.
    if (!year || !month || !day || ahead.AtDigit() || !IsDate(*year, *month, *day)) return std::nullopt;
    *this = ahead;
    return DateTime(*year, *month, *day);
  }

  std::optional<TimeSpan> TimeOfDay() {
    Scanner ahead = *this;
    const auto hour = ahead.Number(2);
    const auto minute = ahead.Take(":") ? ahead.Number(2) : std::nullopt;
    // Seconds may be left out and are then 0, but a second colon without digits makes the whole
    // time fail.
    const auto second = ahead.Take(":") ? ahead.Number(2) : 0;
    if (!hour || !minute || !second || !IsTimeOfDay(*hour, *minute, *second)) return std::nullopt;
    *this = ahead;
    return TimeSpan(*hour, *minute, *second) + Fraction();
  }

  std::optional<TimeSpan> Zone() {
    if (Take("Z") || Take("UTC") || Take("GMT")) return TimeSpan();
    Scanner ahead = *this;
    const bool west = ahead.Take("-");
    const auto hours = west || ahead.Take("+") ? ahead.Number(2) : std::nullopt;
    if (!hours) return std::nullopt;
    ahead.Take(":");
    // The colon and the minutes are optional: "+09:00", "+0900" and "+9" all give nine hours.
    const TimeSpan offset(*hours, ahead.Number(2).value_or(0), 0);
    *this = ahead;
    return west ? -offset : offset;
  }

 private:
  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  int TakeDigit() {
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
  }

  TimeSpan Fraction() {
    if (!Take(".")) return {};
    std::int64_t ticks = 0;
    // The first digit is worth a tenth of a second: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
    // 2,500,000 ticks. After seven digits the unit is 0, so further ones are consumed without
    // effect.
    for (std::int64_t unit = TimeSpan::TICKS_PER_SECOND / 10; AtDigit(); unit /= 10) ticks += TakeDigit() * unit;
    return TimeSpan(ticks);
  }

  std::string_view rest;
};

// The text for a run of `count` equal pattern letters.
std::string PatternField(DateTime moment, char letter, std::size_t count) {
  // One letter prints the bare number and two or more pad it to two digits: 5 becomes "5" or "05".
  const auto padded = [&](int number) { return fmt::format("{:0{}}", number, std::min<std::size_t>(count, 2)); };
  switch (letter) {
    case 'y': return count <= 2 ? padded(moment.Year() % 100) : fmt::format("{:0{}}", moment.Year(), count);
    case 'M': return padded(moment.Month());
    case 'd':
      if (count <= 2) return padded(moment.Day());
      return fmt::format("{}{}", WEEKDAYS.at(static_cast<int>(moment.DayOfWeek())), count == 3 ? "" : "曜日");
    case 'H': return padded(moment.Hour());
    // Maps 0 to 12 and 13 to 1, as a 12-hour clock shows them.
    case 'h': return padded((moment.Hour() + 11) % 12 + 1);
    case 'm': return padded(moment.Minute());
    case 's': return padded(moment.Second());
    case 'f':
      // Cuts the seven digits without rounding, so "fff" prints .1239 seconds as "123".
      return fmt::format("{:0{}}", moment.Ticks() % TimeSpan::TICKS_PER_SECOND, FRACTION_DIGITS).substr(0, count);
    default: return std::string(count, letter);
  }
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TICKS_PER_DAY); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TICKS_PER_HOUR); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TICKS_PER_MINUTE); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TICKS_PER_SECOND); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TICKS_PER_MILLISECOND); }

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  // Seven digits of days, at most 9,999,999, still fit in 64 bits of ticks. An eighth stays unread
  // and fails the AtEnd check.
  constexpr int MAX_DAY_DIGITS = 7;
  Scanner scanner(text);
  const bool negative = scanner.Take("-");
  // Tried first, and "1.12:30" fails here because no colon follows the 1. The scanner has not
  // moved, so the text is then read as one day and 12:30.
  std::optional<TimeSpan> span = scanner.TimeOfDay();
  if (!span) {
    const auto days = scanner.Number(MAX_DAY_DIGITS);
    const auto time = scanner.Take(".") ? scanner.TimeOfDay() : TimeSpan();
    if (!days || !time) return std::nullopt;
    span = TimeSpan(*days, 0, 0, 0) + *time;
  }
  if (!scanner.AtEnd()) return std::nullopt;
  return negative ? -*span : *span;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  if (const auto span = TryParse(text)) return *span;
  throw std::invalid_argument(fmt::format("\"{}\" is not a time span", text));
}

std::string TimeSpan::ToString() const {
  // The sign is written once and each component without it: minus 36 hours gives "-1.12:00:00".
  std::string text = ticks < 0 ? "-" : "";
  if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const auto fraction = std::abs(ticks % TICKS_PER_SECOND))
    text += fmt::format(".{:0{}}", fraction, FRACTION_DIGITS);
  return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
  // Checked first because sys_days would turn 30 February into a day in March instead of failing.
  if (!IsDate(year, month, day) || !IsTimeOfDay(hour, minute, second)) {
    throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{} does not exist", year, month, day, hour, minute, second));
  }
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  ticks = (date.time_since_epoch().count() + UNIX_EPOCH_DAY) * TimeSpan::TICKS_PER_DAY +
          TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  Scanner scanner(text);
  const auto date = scanner.Date();
  if (date && !scanner.Take("T")) scanner.SkipBlanks();
  const auto time = scanner.TimeOfDay();
  scanner.SkipBlanks();
  const auto zone = scanner.Zone();
  // A zone alone is not enough; there must be a date or a time.
  if ((!date && !time) || !scanner.AtEnd()) return std::nullopt;

  // Rebuilt from ticks to drop the kind. Today() is local, and ToLocalTime would return a local
  // moment unchanged, without applying the offset.
  const DateTime moment = DateTime((date ? *date : Today()).Ticks()) + time.value_or(TimeSpan());
  // "2024-01-02T03:00+09:00" becomes 18:00 UTC on 1 January, and then local time.
  return zone ? (moment - *zone).ToLocalTime() : moment;
}

DateTime DateTime::Parse(std::string_view text) {
  if (const auto moment = TryParse(text)) return *moment;
  throw std::invalid_argument(fmt::format("\"{}\" is not a date-time", text));
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::int64_t DateTime::ToBinary() const {
  // A local moment is stored as UTC, so it stays the same moment when read back under another
  // offset.
  const std::int64_t stored = kind == DateTimeKind::Local ? ToUniversalTime().ticks : ticks;
  return stored | static_cast<std::int64_t>(static_cast<std::uint64_t>(kind) << KIND_SHIFT);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
  const std::int64_t stored = binary & ((std::int64_t{1} << KIND_SHIFT) - 1);
  // Local is 2, which sets the sign bit, so a negative number holds a UTC moment to be made local
  // again.
  if (binary < 0) return DateTime(stored).ToLocalTime();
  return DateTime(stored, static_cast<DateTimeKind>(binary >> KIND_SHIFT));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

DateTime DateTime::AddMonths(int months) const {
  // Counts months from zero: 31 January 2024 plus one gives 24,289, which is year 2024, month 2,
  // and the day is cut to 29. A year outside 1 to 9999 throws instead of stopping at the end of
  // the calendar.
  const int total = Year() * 12 + Month() - 1 + months;
  const int year = total / 12;
  const int month = total % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  return DateTime(ticks, DateTimeKind::Local) + WallClock::UtcOffset(*this);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  // The offset depends on the UTC moment that is sought; a first guess settles it around a change of summer time.
  const DateTime guess = *this - WallClock::UtcOffset(*this);
  return DateTime(ticks, DateTimeKind::Utc) - WallClock::UtcOffset(guess);
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  for (std::size_t at = 0; at < pattern.size();) {
    const char letter = pattern[at];
    if (letter == '\'' || letter == '"') {
      // A quote that is never closed takes the rest of the pattern.
      const std::size_t close = std::min(pattern.find(letter, at + 1), pattern.size());
      text += pattern.substr(at + 1, close - at - 1);
      at = close + 1;
    } else if (letter == '\\') {
      text += pattern.substr(at + 1, 1);
      at += 2;
    } else {
      // The length of the run chooses the format, so "HH" must reach PatternField as one piece.
      const std::size_t end = std::min(pattern.find_first_not_of(letter, at), pattern.size());
      text += PatternField(*this, letter, end - at);
      at = end;
    }
  }
  return text;
}

}  // namespace olvane
