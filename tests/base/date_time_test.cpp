/*
 * Checks dates and time spans: counting in ticks, parsing, writing by pattern, and storage across
 * time zones. The fixture's manual clock stands at noon on June 3, 2019, and supplies both the
 * current time and the local zone, nine hours ahead of UTC, that the expected values rest on. A
 * test that needs another zone declares a second clock, which takes over from there.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include "base/wall_clock.h"

namespace olvane {
namespace {

class DateTimeTest : public testing::Test {
 protected:
  ManualWallClock clock{DateTime(2019, 6, 3, 12, 0, 0)};
};

TEST_F(DateTimeTest, CountsTicksFromTheYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
  // January 31 has no counterpart in February, so the day is cut to the month's last, the 29th in
  // 2020.
  EXPECT_EQ(DateTime(2020, 1, 31, 5).AddMonths(1), DateTime(2020, 2, 29, 5));
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  EXPECT_THROW(DateTime(2019, 2, 29), std::out_of_range);
}

TEST_F(DateTimeTest, ParsesDatesTimesAndZones) {
  // A text with a zone is converted to local time: 20:00 at -01:30 is 21:30 UTC, which is 6:30 the
  // next morning. A time alone takes its date from the clock.
  const std::pair<const char*, const char*> cases[] = {
      {"2019-05-10", "2019/05/10 0:00:00"},
      {" 2019/5/1 4:05 ", "2019/05/01 4:05:00"},
      {"2019-05-10T20:00:01Z", "2019/05/11 5:00:01"},
      {"2019-05-10 20:00:00 +0900", "2019/05/10 20:00:00"},
      {"2019-05-10T20:00:00.250-01:30", "2019/05/11 6:30:00"},
      {"22:30:00", "2019/06/03 22:30:00"},
      // The last year that a date holds, which an answer may send; the next is refused below.
      {"9999-12-31 23:59:59", "9999/12/31 23:59:59"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text).ToString(), expected) << text;
  for (const char* text : {"", "soon", "2019-13-01", "2019-05-10 24:00", "2019-05-10 x", "12", "10000-01-01"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST_F(DateTimeTest, WritesPatternsWithTheJapaneseWeekday) {
  EXPECT_EQ(DateTime::Now().ToString("[M/d(ddd) HH:mmまで]"), "[6/3(月) 12:00まで]");
  EXPECT_EQ(DateTime::Now().ToString("yyyyMMdd 'day' dddd"), "20190603 day 月曜日");
}

TEST_F(DateTimeTest, ALocalMomentSurvivesStorageInAnotherZone) {
  const std::int64_t stored = DateTime::Now().ToBinary();
  EXPECT_LT(stored, 0);
  const ManualWallClock london(DateTime(2019, 6, 4), TimeSpan(1, 0, 0));
  // Noon at nine hours ahead is 3:00 UTC, and so 4:00 in a zone one hour ahead.
  EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2019, 6, 3, 4));
}

TEST_F(DateTimeTest, SpansHaveSignedComponents) {
  const TimeSpan span = TimeSpan::Parse("-1.02:03:04.5");
  // The sign belongs to the whole span, so each component comes out negative.
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -2);
  EXPECT_EQ(span.ToString(), "-1.02:03:04.5000000");
  EXPECT_EQ(TimeSpan::Parse("22:30"), TimeSpan::FromMinutes(1350));
  EXPECT_FALSE(TimeSpan::TryParse("25:00"));
  // At most seven digits of days: at the bound, and one past it.
  EXPECT_EQ(TimeSpan::Parse("9999999.00:00:00").Days(), 9999999);
  EXPECT_FALSE(TimeSpan::TryParse("10000000.00:00:00"));
  // And as many milliseconds as its ticks hold, and two more.
  EXPECT_EQ(TimeSpan::FromMilliseconds(922'337'203'685'477).Ticks(), 9'223'372'036'854'770'000);
  EXPECT_THROW(TimeSpan::FromMilliseconds(922'337'203'685'479), std::overflow_error);
}

}  // namespace
}  // namespace olvane
