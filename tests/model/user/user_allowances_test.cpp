/*
 * Checks what a player may still use or has reached at a given moment: stamina grown since it was
 * stored, progress within a level, the level shown in the tutorial and the free powder left. The
 * fixture stops the clock at ten in the morning and loads the settings; a test then builds a user
 * or replaces the users row and asks the record. Times are given relative to the fixture's now, so
 * the stopped clock makes the figures exact.
 */
#include <gtest/gtest.h>

#include "base/wall_clock.h"
#include "framework/times.h"
#include "model/preferences/setting_home.h"
#include "model/user/user.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

class UserAllowances : public testing::Test {
 protected:
  // The body of the constructor runs after the members are initialized, so now can already be used
  // here.
  UserAllowances() {
    LoadTable("home_settings", {{"id", "max_stamina", "recover_interval"}, {1, 100, 300}});
    LoadTable("global_settings", {{"id", "switch_day_hour", "free_powder_usage_count", "rookie_period_days_1st_updated",
                                   "rookie_support_start_at", "rookie_support_1st_updated_at"},
                                  {1, 4, 3, 7, Cell(now.AddDays(-99)), Cell(now.AddDays(-99))}});
  }

  // The user is made directly, not through the users table. A negative secondsAgo puts the last
  // update in the future.
  Rec<User> WithStamina(int stamina, int secondsAgo) {
    return User::Make([&](User& user) {
      user.Stamina = stamina;
      user.LastUpdateStamina = now.AddSeconds(-secondsAgo);
    });
  }

  // A rookie's period ends at the midnight after the seventh day.
  Rec<User> SignInHavingUsed(int count, DateTime usedAt, int daysPlayed) {
    // Loading a table replaces its rows, so a test can call this repeatedly and Me() sees the
    // latest row.
    LoadTable("users", {{"id", "is_rookie", "tutorial_finished_at", "free_powder_used_count", "free_powder_used_at"},
                        {1, true, Cell(now.AddDays(-daysPlayed)), count, Cell(usedAt)}});
    return User::Me();
  }

  // The clock must be declared before now: members are initialized in this order, and now has to
  // be read from the stopped clock.
  ManualWallClock clock{DateTime(2024, 6, 12, 10, 0, 0)};
  const DateTime now = Times::Now();
};

TEST_F(UserAllowances, StaminaGrowsByOnePointEachInterval) {
  // 1000 seconds at 300 a point give 3 whole points and 100 seconds over, so 43, with 200 to the
  // next. The 56 points after that one need 16800 more, 17000 in all. At exactly 600 a full
  // interval lies ahead again. An update 300 seconds in the future takes one point off, and a
  // stored 120 reads as the maximum of 100.
  const struct {
    int stored, secondsAgo, stamina, toNext, toFull;
  } cases[] = {{100, 5, 100, 0, 0},    {40, 1000, 43, 200, 17000}, {40, 600, 42, 300, 17400},
               {40, 18000, 100, 0, 0}, {120, 5, 100, 0, 0},        {40, -300, 39, 300, 18300}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.secondsAgo);
    const Rec<User> user = WithStamina(expected.stored, expected.secondsAgo);
    EXPECT_EQ(user->GetStaminaWithRegain(), expected.stamina);
    EXPECT_EQ(user->GetRegainStaminaSpan().TotalSeconds(), expected.toNext);
    EXPECT_EQ((user->GetFullRegainStaminaAt() - now).TotalSeconds(), expected.toFull);
  }
  // An interval of 0 lets nothing grow, and nothing is divided by it.
  LoadTable("home_settings", {{"id", "max_stamina", "recover_interval"}, {1, 100, 0}});
  EXPECT_EQ(WithStamina(40, 1000)->GetStaminaWithRegain(), 40);

  // Figures far past any real ones: the points still to come and their seconds overflow no integer, and the moment
  // of a full bar stops at the calendar's end.
  LoadTable("home_settings", {{"id", "max_stamina", "recover_interval"}, {1, INT32_MAX, 1 << 30}});
  // The bar lacks 2^32 - 1 points, more than 32 bits with a sign can hold; times 2^30 seconds that
  // is just under 2^62 and fits in 64 bits.
  const Rec<User> far = WithStamina(INT32_MIN, 5);
  EXPECT_EQ(far->GetStaminaWithRegain(), INT32_MIN);
  EXPECT_EQ(far->GetFullRegainStaminaAt(), DateTime::MaxValue());
  EXPECT_EQ(far->GetRegainStaminaSpan().TotalSeconds(), (1 << 30) - 5);
  LoadTable("home_settings", {{"id", "max_stamina", "recover_interval"}, {1, INT32_MAX, 1}});
  // 3600 points would be due but one is missing, so the sum must be capped before it is narrowed
  // to 32 bits.
  EXPECT_EQ(WithStamina(INT32_MAX - 1, 3600)->GetStaminaWithRegain(), INT32_MAX);
}

TEST_F(UserAllowances, LevelProgressCountsUnsentExperience) {
  LoadTable("users", {{"id", "exp", "prev_level_exp", "next_level_exp"}, {1, 150, 100, 300}});
  Setting::Home::SetSavedExp(30);
  // (150 + 30 - 100) / (300 - 100) = 0.4. With 500 unsent the same sum gives 2.75 and is capped at
  // 1.
  EXPECT_EQ(User::Me()->ExpProgressValue(), 0.4f);
  Setting::Home::SetSavedExp(500);
  EXPECT_EQ(User::Me()->ExpProgressValue(), 1);
  // A level whose two ends coincide is full once anything is gained.
  LoadTable("users", {{"id", "exp", "prev_level_exp", "next_level_exp"}, {1, 100, 100, 100}});
  EXPECT_EQ(User::Me()->ExpProgressValue(), 1);
  Setting::Home::SetSavedExp(0);
  EXPECT_EQ(User::Me()->ExpProgressValue(), 0);
}

// In the tutorial the header shows the level that the field's unsent gains have reached, one at most; gains lost with
// a restart take it back to the record's level, and another player or a finished tutorial shows the record's.
TEST_F(UserAllowances, TheTutorialsLevelAheadShowsOnlyWhileTheGainsReachIt) {
  // The stored level ends at 300 experience, so a saved 150 on top of the record's 150 just
  // reaches it.
  const struct {
    const char* what;
    bool finished;
    std::int64_t before;
    int saved, lastLevelup, shown;
  } cases[] = {
      {"reached", false, 1, 150, 2, 2},           {"lost with a restart", false, 1, 0, 2, 1},
      {"one level at most", false, 1, 900, 5, 2}, {"another player's", false, 2, 150, 2, 1},
      {"after the tutorial", true, 1, 150, 2, 1}, {"not celebrated yet", false, 1, 150, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Data(nullptr) rather than a bare nullptr gives both arms of the conditional a common type.
    LoadTable("users", {{"id", "level", "exp", "prev_level_exp", "next_level_exp", "tutorial_finished_at"},
                        {1, 1, 150, 0, 300, c.finished ? Cell(now) : Data(nullptr)}});
    Setting::Home::SetBeforeUserId(c.before);
    Setting::Home::SetSavedExp(c.saved);
    Setting::Home::SetLastLevelup(c.lastLevelup);
    EXPECT_EQ(User::Me()->ShownLevel(), c.shown);
  }
}

TEST_F(UserAllowances, FreePowderComesBackWithTheGameDay) {
  // The game day changes at four, the switch_day_hour, so a use one second earlier belongs to
  // yesterday and no longer counts.
  const DateTime dayStart = now.Date().AddHours(4);
  EXPECT_TRUE(SignInHavingUsed(3, dayStart.AddSeconds(-1), 8)->UsableFreeSlimePowder());
  EXPECT_FALSE(SignInHavingUsed(1, dayStart, 8)->UsableFreeSlimePowder());
  EXPECT_FALSE(SignInHavingUsed(1, dayStart, 8)->UsableFreeSlimePowderForRookie());
  // Seven days back is 5 June, and the rookie period runs to the midnight that ends 12 June; eight
  // days back it ended at the midnight before now. Two of a rookie's three uses are gone here, and
  // a fourth leaves 0, not -1.
  EXPECT_TRUE(SignInHavingUsed(2, dayStart, 7)->UsableFreeSlimePowderForRookie());
  EXPECT_EQ(SignInHavingUsed(4, dayStart, 7)->FreePowderRestCountForRookie(), 0);
}

TEST_F(UserAllowances, ACampaignCountsOnlyUsesInsideItAndRookiesComeFirst) {
  const DateTime start = now.AddHours(-1);
  LoadTable("free_powder_campaigns", {{"id", "usage_count", "rookie_usage_count", "start_at", "end_at"},
                                      {1, 2, 5, Cell(start), Cell(now.AddHours(1))}});
  // A use at the very moment the campaign starts is not counted against it, so both uses remain.
  EXPECT_EQ(SignInHavingUsed(1, start, 8)->FreePowderRestCountByCampaign(), 2);
  EXPECT_EQ(SignInHavingUsed(1, now, 8)->FreePowderRestCountByCampaign(), 1);
  EXPECT_TRUE(User::Me()->UsableFreeSlimePowderByCampaign());
  // The rookie count of 5 applies, less the one use. A rookie has no campaign powder besides,
  // although the campaign is running.
  EXPECT_EQ(SignInHavingUsed(1, now, 0)->FreePowderRestCountForRookie(), 4);
  EXPECT_FALSE(User::Me()->UsableFreeSlimePowderByCampaign());
}

}  // namespace
}  // namespace olvane
