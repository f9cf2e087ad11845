#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace olvane {

// A signed length of time in ticks of 100 ns. Its components are truncated toward zero and share its sign.
class TimeSpan {
 public:
  static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
  static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks(days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE + seconds * TICKS_PER_SECOND) {
  }

  static constexpr TimeSpan Zero() { return {}; }

  // These round to whole milliseconds and throw std::overflow_error for NaN or a value out of range.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  // Reads "[-][d.]h:mm[:ss[.fraction]]" or a bare number of days. Parse throws std::invalid_argument.
  static std::optional<TimeSpan> TryParse(std::string_view text);
  static TimeSpan Parse(std::string_view text);

  constexpr std::int64_t Ticks() const { return ticks; }
  constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
  constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TICKS_PER_MILLISECOND; }

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  std::int64_t ticks = 0;
};

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar moment in ticks of 100 ns since the start of the year 1. Comparisons and differences ignore the kind.
// The default is the earliest moment, which tables use for "never"; sums stop at the ends of the calendar.
class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks(ticks < 0 ? 0 : (ticks > MAX_TICKS ? MAX_TICKS : ticks)), kind(kind) {}
  // Throws std::out_of_range for a date or a time of day that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS); }
  static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::TICKS_PER_DAY, DateTimeKind::Utc); }

  // The device's clock. Game rules read the server's clock, Times::Now, instead.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  // Reads "y-M-d" or "y/M/d", a time of day, or both, with an optional zone ("Z", "UTC", "+09:00", "+0900"). A text
  // with a zone gives local time; a time of day alone is today's. Parse throws std::invalid_argument.
  static std::optional<DateTime> TryParse(std::string_view text);
  static DateTime Parse(std::string_view text);

  static int DaysInMonth(int year, int month);

  // UTC ticks with the kind in the two top bits, for storage.
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t binary);

  constexpr std::int64_t Ticks() const { return ticks; }
  constexpr DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr olvane::DayOfWeek DayOfWeek() const {
    return static_cast<olvane::DayOfWeek>((ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
  }
  constexpr DateTime Date() const { return *this - TimeOfDay(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TICKS_PER_DAY); }

  DateTime AddMonths(int months) const;
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
  constexpr DateTime AddTicks(std::int64_t count) const { return *this + TimeSpan(count); }

  // An unspecified kind counts as UTC for ToLocalTime and as local for ToUniversalTime.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Pattern letters: y M d H h m s f, "ddd" for the weekday as one kanji and "dddd" for its full name. Quoted text, a
  // character after a backslash and everything else stand for themselves.
  std::string ToString(std::string_view pattern = "yyyy/MM/dd H:mm:ss") const;

  constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
  constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks(), kind); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks(), kind); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  static constexpr std::int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;

  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace olvane
