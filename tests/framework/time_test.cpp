/*
 * Checks the game's idea of time: the current moment as told by the server, the game day that
 * starts at a set hour, and the texts for remaining and past times. Tests that read the current
 * time use a manual clock, whose date can be set or whose time can be advanced. Text tests pass
 * fixed spans and moments straight to the formatters and compare the whole string.
 */
#include <gtest/gtest.h>

#include "base/wall_clock.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/date_time_util.h"
#include "framework/game_day.h"
#include "framework/time_texts.h"
#include "framework/times.h"

namespace olvane {
namespace {

class TimesTest : public testing::Test {
 protected:
  const DateTime noon{2019, 5, 10, 12, 0, 0};
  ManualWallClock clock{DateTime(2001, 1, 1)};
};

TEST_F(TimesTest, FollowsTheServerAndIgnoresTheDevicesClock) {
  // With no server time set here, the device's clock is the answer.
  EXPECT_EQ(Times::Now(), DateTime(2001, 1, 1));
  clock.Advance(TimeSpan(0, 0, 10));
  Times::SetServerTime(noon);
  // Jumping the device's date must not move the server's time, while the 2.5 seconds advanced
  // after it must.
  clock.Set(DateTime(2030, 1, 1));
  clock.Advance(TimeSpan::FromMilliseconds(2500));
  EXPECT_EQ(Times::Now(), noon.AddMilliseconds(2500));
  // A moment already past gives a positive number of seconds.
  EXPECT_EQ(KsCommon::FromNow(noon.Ticks()), 2.5f);
}

// A component that gives the waiting routine an object to run on and records when the wait is
// over.
class Ticker : public Component {
 public:
  Routine WaitForTheNextSecond() {
    co_await Times::UntilNextSecond();
    turned = true;
  }
  bool turned = false;
};

// Answers that set the server's clock back as fast as it turns hold no count still longer than a second of the
// device's.
TEST_F(TimesTest, ACountHeldBackByTheServersClockTurnsWithinASecondOfTheDevices) {
  Times::SetServerTime(noon);
  const Ref<Ticker> ticker = SceneObject::Create("Ticker")->AddComponent<Ticker>();
  ticker->WaitForTheNextSecond().HostOn(ticker);
  int frames = 0;
  // The limit of 40 frames ends the loop even if the count never turns.
  for (; !ticker->turned && frames < 40; ++frames) {
    clock.Advance(TimeSpan::FromMilliseconds(100));
    // Each answer undoes the 100 milliseconds just advanced, so the server's second alone would
    // never change.
    Times::SetServerTime(noon);
    World::Step(0.1f);
  }
  EXPECT_TRUE(ticker->turned);
  // Ten frames make one second of the device's time; one more is allowed.
  EXPECT_LE(frames, 11);
  ticker->Object()->DestroyNow();
}

TEST_F(TimesTest, DaysAndUnixTimeAreTruncatedTowardZero) {
  Times::SetServerTime(noon);
  // The day of the start counts as 1: after 23 hours 59 minutes it is still day 1, and after a
  // full 24 hours it is day 2. A start 36 hours ahead gives 0, where rounding down would give -1.
  EXPECT_EQ(Times::DaysFrom(noon.AddMinutes(-1439)), 1);
  EXPECT_EQ(Times::DaysFrom(noon.AddDays(-1)), 2);
  EXPECT_EQ(Times::DaysFrom(noon.AddDays(1.5)), 0);
  // The epoch is 09:00 in the local time used here, nine hours ahead of UTC. Half a second before
  // it gives 0, not -1.
  EXPECT_EQ(DateTimeUtil::UnixTime(DateTime(1970, 1, 1, 9).AddSeconds(-0.5)), 0);
  EXPECT_EQ(DateTimeUtil::FromUnixTime(DateTimeUtil::UnixTime(noon)).ToLocalTime(), noon);
}

TEST(GameDayTest, BeginsAtTheSwitchHour) {
  // With the switch at 5, 04:59 on March 1 still belongs to February 28.
  EXPECT_EQ(Extentions::AppDate(DateTime(2019, 3, 1, 4, 59), 5), DateTime(2019, 2, 28));
  // 04:00 belongs to May 9 and 05:00 to May 10, so an hour's difference crosses the day. Below,
  // 23:00 and 04:00 share May 9, and without an earlier moment no day has passed.
  EXPECT_TRUE(Extentions::IsForwardDay(DateTime(2019, 5, 10, 5), DateTime(2019, 5, 10, 4), 5));
  EXPECT_FALSE(Extentions::IsForwardDay(DateTime(2019, 5, 10, 4), DateTime(2019, 5, 9, 23), 5));
  EXPECT_FALSE(Extentions::IsForwardDay(DateTime(2019, 5, 10, 4), std::nullopt, 5));
}

TEST(TimeTextsTest, RemainingTimes) {
  using namespace KsCommon;
  // Spans of three numbers are hours, minutes and seconds; a fourth in front is days. The forms
  // treat larger units differently: HMS drops the day, so 1 day 2 hours reads "2:00:00", DayToHMS
  // folds it in, 24 + 2 = 26, and MS turns hours into minutes, 60 + 2 = 62. Rounding up comes
  // before the split into units, so 59.5 seconds carry over to "1:00".
  const std::tuple<std::string (*)(TimeSpan), TimeSpan, const char*> cases[] = {
      {RemainTimeFormatD, {0, 0, 45}, "45秒"},
      {RemainTimeFormatD, {0, 5, 7}, "05:07"},
      {RemainTimeFormatD, {3, 4, 0, 0}, "3日"},
      {RemainTimeFormatHMS, {1, 2, 0, 0}, "2:00:00"},
      {RemainTimeFormatDHM, {2, 5, 0}, "2:05"},
      {RemainTimeFormatMS, {1, 2, 3}, "62:03"},
      {RemainTimeFormatMSorZero, {0, 0, -5}, "00:00"},
      {RemainTimeFormatMOneSorZero, {0, 9, 5}, "9:05"},
      {RemainTimeFormatDayToHMS, {1, 2, 3, 4}, "26:03:04"},
      {RemainTimeFormatDayToHMS, {41, 16, 0, 0}, "1,000:00:00"},
      {RemainTimeFormatDorH, {23, 59, 59}, "23:59:59"},
      {RemainTimeFormatDorH, {1, 0, 0, 0}, "1日"},
      // A moment already past leaves no time: no form reads below zero.
      {RemainTimeFormatHMS, {-5, -21, -22}, "0秒"},
      {RemainTimeFormatD, {-2, 0, 0, 0}, "0秒"},
      {RemainTimeFormatDHM, {0, -1, 0}, "0秒"},
      {RemainTimeFormatHM, {0, -3, 0}, "0秒"},
      {RemainTimeFormatMS, {0, 0, -9}, "0秒"},
      {RemainTimeFormatDayToHMS, {-1, 0, 0}, "00:00:00"},
      // A countdown in minutes keeps its hours and days among them: a whole day is not "0秒".
      {RemainTimeFormatMS, {1, 0, 0, 0}, "1440:00"},
      {RemainTimeFormatMSorZero, {1, 3, 13, 35}, "1633:35"},
      {MinutesSecondsText, {0, 0, 5}, "0:05"},
      {MinutesSecondsText, {3, 13, 35}, "193:35"},
      {MinutesSecondsText, {1, 0, 0, 7}, "1440:07"},
      // Part of a second left counts as a whole one, in every form: 0 reads only as the moment comes.
      {RemainTimeFormatMS, TimeSpan::FromSeconds(44.2), "45秒"},
      {RemainTimeFormatHMS, TimeSpan::FromSeconds(3599.5), "1:00:00"},
      {RemainTimeFormatMSorZero, TimeSpan::FromSeconds(0.1), "00:01"},
      {RemainTimeFormatMOneSorZero, TimeSpan::FromSeconds(59.5), "1:00"},
      {RemainTimeFormatMOneSorZero, TimeSpan::FromSeconds(-0.5), "0:00"},
      {RemainTimeFormatDayToHMS, TimeSpan::FromSeconds(0.9), "00:00:01"},
      {RemainTimeFormatDorH, TimeSpan::FromSeconds(86399.5), "1日"},
      {MinutesSecondsText, TimeSpan(1), "0:01"},
      {MinutesSecondsText, TimeSpan::FromSeconds(-3), "0:00"},
  };
  // The ticks identify the failing row, as the formatter itself has no readable name in the
  // output.
  for (const auto& [format, span, expected] : cases) EXPECT_EQ(format(span), expected) << span.Ticks();
}

TEST(TimeTextsTest, AccessTimes) {
  const DateTime now(2019, 5, 10);
  // Minutes before now: 1500 are 25 hours, cut to one day. The text does not go below one minute,
  // even for a moment 10 minutes ahead.
  const std::pair<int, const char*> cases[] = {
      {1500, "1日前"}, {60, "1時間前"}, {59, "59分前"}, {0, "1分前"}, {-10, "1分前"}};
  for (const auto& [minutes, expected] : cases) {
    EXPECT_EQ(Extentions::ToAccessTimeString(now.AddMinutes(-minutes), now), expected);
  }
}

// A moment that no date held, left at the earliest date by its reader, shows nothing, in local time or not.
TEST(TimeTextsTest, AMomentOfNoDateShowsNothing) {
  EXPECT_EQ(Extentions::MomentText(DateTime::MinValue(), "MM/dd H:mm"), "");
  // The earliest date moved by the nine hours of local time must be recognised as well, not just
  // the exact minimum.
  EXPECT_EQ(Extentions::MomentText(DateTime::MinValue().AddHours(9), "H:mm"), "");
  EXPECT_EQ(Extentions::ToShortTimeString(DateTime::MinValue()), "");
  EXPECT_EQ(Extentions::MomentText(DateTime::MaxValue(), "MM/dd H:mm"), "");
  EXPECT_EQ(Extentions::MomentText(DateTime::MaxValue().ToLocalTime(), "H:mm"), "");
  // "MM" and "dd" pad to two digits while "H" does not; the short form below pads neither month
  // nor day.
  EXPECT_EQ(Extentions::MomentText(DateTime(2019, 5, 10, 9, 7, 0), "MM/dd H:mm"), "05/10 9:07");
  EXPECT_EQ(Extentions::ToShortTimeString(DateTime(2019, 3, 5, 9, 7, 0)), "3/5 9:07");
}

}  // namespace
}  // namespace olvane
