/*
 * Checks the labels that search conditions show, which choices are still on offer, and the
 * strength sum of a rookie row. Choices are judged against the clock and looked up by id in loaded
 * tables, so the first test sets both before it builds a search.
 */
#include <gmock/gmock.h>

#include "base/wall_clock.h"
#include "model/search/appeal.h"
#include "model/search/guild_search.h"
#include "model/search/rookie_sesrch_seting.h"
#include "model/search/user_rookie_search.h"
#include "model/search/user_search.h"
#include "tests/support/json_data.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

TEST(Search, AChoiceIsInTermUpToTheMomentOfItsExpiry) {
  const DateTime now(2024, 6, 12, 10);
  const ManualWallClock clock(now);
  // Three rows mark the border: expiring right now is still in term, one second ago is not, and
  // neither is a row without an expiry.
  for (const char* table : {"appeals", "needed_users_counts"}) {
    LoadTable(
        table,
        {{"id", "label", "expired_at"}, {1, "今", Cell(now)}, {2, "昔", Cell(now.AddSeconds(-1))}, {3, "無", nullptr}});
  }
  EXPECT_THAT(Appeal::InTermIdList(), testing::ElementsAre(1));

  const auto search =
      JsonData(R"({"first_appeal_id": 1, "second_appeal_id": 2, "first_mood_id": 9, "needed_users_count_id": 2})")
          .As<UserSearch>();
  EXPECT_EQ(search->FirstAppealStr(), "今");
  // Expired and unknown choices both read as unspecified, but an expired needed_users_count gives
  // an empty text.
  EXPECT_EQ(search->SecondAppealStr(), "指定無し");
  EXPECT_EQ(search->FirstMoodStr(), "指定無し");
  EXPECT_EQ(search->NeedUserCountStr(), "");
  EXPECT_EQ(JsonData(R"({"needed_users_count_id": 1})").As<GuildSearch>()->NeedUserCountStr(), "今");

  LoadTable("guild_searches", {{"id", "auto_approval", "guild_id"}, {1, nullptr, 5}, {2, false, 6}});
  // A null must stay apart from false. The next line proves a stored false, since an empty
  // optional does not equal false.
  EXPECT_FALSE(GuildSearch::Find(1)->AutoApproval.has_value());
  EXPECT_EQ(GuildSearch::Find(2)->AutoApproval, false);
}

TEST(Search, ARookieRowWithoutItsPlayerHasNoBonus) {
  // With no player to take a bonus from, the sum stays at the row's own 100.
  EXPECT_EQ(JsonData(R"({"user_id": 9, "max_atk_dfn_sum": 100})").As<UserRookieSearch>()->AtkDfnSumAdd(), 100);
}

TEST(Search, RookieConditionLabels) {
  EXPECT_EQ(RookieSesrchSeting::StringFormat(0, RookieSesrchSeting::STATUS_LABEL), "指定無し");
  EXPECT_EQ(RookieSesrchSeting::StringFormat(1000000, RookieSesrchSeting::STATUS_LABEL), "1,000,000以上");
}

}  // namespace
}  // namespace olvane
