/*
 * Checks rules that hang on the current time or on rows that may be absent: settings, publish
 * terms, icons and play days. The fixture pins the clock to NOW, and each test loads small tables
 * before it asks the models. Moments lie a second or some days around NOW to show which side of a
 * limit counts.
 */
#include <gmock/gmock.h>

#include "base/wall_clock.h"
#include "model/masters/global_setting.h"
#include "model/masters/icon.h"
#include "model/masters/publish_term.h"
#include "model/user/user.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

const DateTime NOW(2024, 5, 1, 12);

class Masters : public testing::Test {
  ManualWallClock clock{NOW};
};

TEST_F(Masters, AFeatureOpensStrictlyAfterItsMoment) {
  EXPECT_EQ(GlobalSetting::AppChangeDayHour(), 0);
  EXPECT_FALSE(GlobalSetting::IsNotifyBattleJoinOpenAt()) << "nothing has begun before the settings come";
  // At NOW itself the first limit still holds, with 99999 cut down to 9万. One second past the
  // moment, the revised 150000 and 14 days apply.
  for (const auto& [revisedAt, limit, days] : {std::tuple{NOW, "9万", 7}, {NOW.AddSeconds(-1), "15万", 14}}) {
    LoadTable("global_settings", {{"rookie_support_1st_updated_at", "rookie_atkdfn_up_limit", "rookie_period_days",
                                   "rookie_atkdfn_up_limit_1st_updated", "rookie_period_days_1st_updated"},
                                  {Cell(revisedAt), 99999, 7, 150000, 14}});
    EXPECT_EQ(GlobalSetting::RookieAtkDfnUpLimitStringIn1stUpdate(), limit);
    EXPECT_EQ(GlobalSetting::RookiePeriodDaysIn1stUpdate(), days);
  }
  EXPECT_TRUE(GlobalSetting::IsSkillSortStart()) << "an unset moment has long passed";
  LoadTable("users", {{"id"}, {1}});
  EXPECT_FALSE(GlobalSetting::IsTreasureBoxStart()) << "the player has no treasure box";
}

TEST_F(Masters, PublishTermsIncludeBothEnds) {
  EXPECT_TRUE(PublishTerm::InPublishToCurentUser({}));
  EXPECT_TRUE(PublishTerm::InPublish({NOW, NOW}));
  EXPECT_FALSE(PublishTerm::InPublish({.PublishTo = NOW.AddSeconds(-1)}));
  EXPECT_FALSE(PublishTerm::InPublish({.PublishFrom = NOW.AddSeconds(1)}));

  const IPublishTerm forNewcomers{.UserCreatedFrom = NOW.AddDays(-7)};
  EXPECT_FALSE(PublishTerm::InPublishToCurentUser(forNewcomers)) << "no player yet";
  // The term is measured against tutorial_finished_at: none fails, exactly seven days ago passes
  // as the lower end, and eight days ago is too early.
  for (const auto& [finishedAt, shown] :
       {std::pair{Data(), false}, {Cell(NOW.AddDays(-7)), true}, {Cell(NOW.AddDays(-8)), false}}) {
    LoadTable("users", {{"id", "tutorial_finished_at"}, {1, finishedAt}});
    EXPECT_EQ(PublishTerm::InPublishToCurentUser(forNewcomers), shown);
  }
}

TEST_F(Masters, AnUnknownIconFallsBackToTheFirst) {
  // Icon 5 is loaded first, yet the fallback is icon 1, so load order does not decide it.
  LoadTable("icons", {{"id"}, {5}, {1}});
  EXPECT_EQ(Icon::FindOrDefault(5)->Id, 5);
  EXPECT_EQ(Icon::FindOrDefault(6)->Id, 1);
  EXPECT_EQ(Icon::FindOrDefault(std::nullopt)->Id, 1);
}

TEST_F(Masters, PlayDaysCountFromTheLastLoginWhenAnAnswerGaveOne) {
  LoadTable("users", {{"id", "birthday"}, {1, Cell(NOW.AddDays(-10))}});
  EXPECT_EQ(User::Me()->PlayDays(), 11);
  // 23 hours hold no whole day, and one is added, which gives 1; in the same way ten days give 11
  // above.
  EXPECT_EQ(Data::Map({{"login_at", Cell(NOW.AddHours(-23))}}).As<User>()->PlayDays(), 1);
}

}  // namespace
}  // namespace olvane
