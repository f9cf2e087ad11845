/*
 * Checks campaign and store models against small tables loaded around a clock that stands still.
 * Each test replaces the tables it needs, then asks the models what is current, owned or on sale.
 * Many rows are decoys that differ from the expected one in a single respect, such as an end
 * exactly now, a missing end or another user, so changing a row can silently drop the rule it
 * guards.
 */
#include <gmock/gmock.h>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "model/campaigns/makeover.h"
#include "model/campaigns/season_mission.h"
#include "model/campaigns/user_treasure_box.h"
#include "model/notifications/user_notification_setting.h"
#include "model/resources/bundle_asset.h"
#include "model/store/purchase.h"
#include "model/store/sell_term.h"
#include "model/store/user_monthly_pack.h"
#include "net/app_version.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

class CampaignsTest : public testing::Test {
 protected:
  Data InHours(double hours) const { return Cell(now.AddHours(hours)); }

  // Must stay above the clock, since members are initialised in the order of their declaration and
  // the clock starts from this value.
  const DateTime now{2024, 6, 12, 10};
  ManualWallClock clock{now};
};

TEST_F(CampaignsTest, TheEndsOfTerms) {
  const struct {
    int from, to;
    // The three terms treat their ends differently. A season includes its start but not its end, a
    // sale excludes both, and a skin includes both: with a term from -1 to 0 hours only the skin
    // is still there, and with 0 to 1 only the sale is not.
    bool season, sale, skin;
  } cases[] = {
      {0, 1, true, false, true}, {-1, 1, true, true, true}, {-1, 0, false, false, true}, {1, 2, false, false, false}};
  for (const auto& [from, to, season, sale, skin] : cases) {
    LoadTable("season_missions", {{"id", "term_from", "term_to"}, {1, InHours(from), InHours(to)}});
    // Row 1 has started but has no end, and it must not count as a sale; otherwise the cases that
    // expect none would fail.
    LoadTable("sell_terms", {{"id", "start_at", "end_at"}, {1, InHours(-1), nullptr}, {2, InHours(from), InHours(to)}});
    LoadTable("makeovers", {{"id", "start_at", "end_at"}, {1, InHours(from), InHours(to)}});
    EXPECT_EQ(SeasonMission::ExistCurrentMission(), season) << from << to;
    EXPECT_EQ(SellTerm::IsSell(), sale) << from << to;
    EXPECT_EQ(!Makeover::FindsInTerm().empty(), skin) << from << to;
  }
}

TEST_F(CampaignsTest, OnlyTheFirstSkinSuppliesMusic) {
  LoadTable("global_settings", {{"id", "guild_battle_background1_start_hour", "guild_battle_background2_start_hour",
                                 "guild_battle_background3_start_hour"},
                                {1, 5, 10, 19}});
  // It is ten o'clock, the hour at which the second background starts, so the evening music is
  // due. Row 2 comes first by its order of 1. Without its night music it supplies none at all, not
  // even the evening one it has, and the complete row 1 is not asked instead.
  for (const Data& night : {Data("night"), Data()}) {
    LoadTable("makeovers", {{"id", "start_at", "end_at", "order", "bgm_noon", "bgm_evening", "bgm_night"},
                            {1, InHours(-1), InHours(1), 2, "a", "b", "c"},
                            {2, InHours(-1), InHours(1), 1, "noon", "evening", night}});
    EXPECT_EQ(Makeover::FindBgmFileName().value_or("none"), night.HasValue() ? "evening" : "none");
  }
}

TEST_F(CampaignsTest, ASkinLoadsItsNewestSupportedBundle) {
  LoadTable("makeovers", {{"id"}, {1}, {2}});
  LoadTable("bundle_assets", {{"id", "makeover_id", "client_version_android"},
                              {1, 1, "0.9.0"},
                              {2, 1, ApplicationUtil::GetAppVersion()},
                              {3, 1, "99.0.0"},
                              {4, 2, "99.0.0"}});
  EXPECT_EQ(Makeover::Find(1)->FindBundleAsset()->Id, 2);
  EXPECT_FALSE(Makeover::Find(2)->FindBundleAsset());
}

TEST_F(CampaignsTest, TheCountdownPresent) {
  // For gold, rows 3 and 4 tie at the highest priority, 9, and the earlier one wins. Row 5 would
  // win with 99, but it has no end and is passed over.
  LoadTable("treasure_boxes", {{"id", "kind", "end_at", "priority"},
                               {1, 1, InHours(9), 0},
                               {2, 3, InHours(9), 5},
                               {3, 3, InHours(9), 9},
                               {4, 3, InHours(9), 9},
                               {5, 3, nullptr, 99},
                               {6, 4, InHours(8), 0}});
  LoadTable("user_treasure_boxes",
            {{"id", "treasure_box_id", "acceptable_at"}, {1, 1, InHours(0)}, {2, 99, InHours(-1)}});
  const auto due = UserTreasureBox::Find(1);
  // Being acceptable exactly now does not count as received yet; an hour ago does.
  EXPECT_FALSE(due->IsReceive());
  EXPECT_EQ(due->getTreasureBoxByKind(TreasureBox::KIND::Gold)->Id, 3);
  EXPECT_FALSE(due->getTreasureBoxByKind(TreasureBox::KIND::Rainbow));

  // This row points to box 99, which the table lacks: the lookup by kind then finds nothing, and
  // the time left stops at zero instead of going to minus one hour.
  const auto overdue = UserTreasureBox::Find(2);
  EXPECT_TRUE(overdue->IsReceive());
  EXPECT_EQ(overdue->LimitTime(), TimeSpan::Zero());
  EXPECT_FALSE(overdue->getTreasureBoxByKind(TreasureBox::KIND::Gold));
}

TEST_F(CampaignsTest, MonthlyPacksCountToTheLatestEndWhileOneHasDaysLeft) {
  LoadTable("users", {{"id"}, {1}});
  for (const int hoursLeft : {1, 0}) {
    // Only row 2 can make a pack valid: row 1 has used 30 of its 30 days and row 3 belongs to
    // another user. While row 2 lasts, the days come from the latest end among the user's own
    // packs, row 1's 71 hours, which make 2 whole days. Once row 2 ends, row 1 alone gives 0.
    LoadTable("user_monthly_packs", {{"id", "user_id", "counter", "max_counter", "expired_at"},
                                     {1, 1, 30, 30, InHours(71)},
                                     {2, 1, 3, 30, InHours(hoursLeft)},
                                     {3, 2, 3, 30, InHours(500)}});
    EXPECT_EQ(UserMonthlyPack::HasValidPack(), hoursLeft > 0);
    EXPECT_EQ(UserMonthlyPack::GetRemainDays(), hoursLeft > 0 ? 2 : 0);
  }
}

TEST_F(CampaignsTest, TheStoreListsItsPlatformsProducts) {
  LoadTable("purchases", {{"id", "type", "jewel", "os"},
                          {1, "PlayStore", 50, 2},
                          {2, "AppStore", 10, 1},
                          {3, "PlayPack", 10, nullptr},
                          {4, "Player", 30, 7},
                          {5, "Play", 10, 2}});
  EXPECT_THAT(Ids(Purchase::ByOS()), testing::ElementsAre(1, 5));
  // Any type that starts with Play is listed whatever its os, even a null or unknown one, from the
  // fewest jewels to the most; rows 3 and 5 tie at 10 and keep their table order.
  EXPECT_THAT(Ids(Purchase::ByPlatform()), testing::ElementsAre(3, 5, 4, 1));
  EXPECT_THAT(
      Seq::Select(Purchase::All(), &Purchase::OsEnum),
      testing::ElementsAre(Purchase::OS::And, Purchase::OS::Ios, Purchase::OS{}, Purchase::OS{}, Purchase::OS::And));
}

TEST_F(CampaignsTest, ANotificationSwitchIsOnUntilItsFirstRowSaysOtherwise) {
  using KIND = NotificationSetting::KIND;
  LoadTable("notification_settings", {{"id", "kind"}, {10, 4}});
  // Row 1 belongs to a setting that does not exist. Rows 2 and 3 are both for setting 10, and the
  // first decides, so the later true is ignored. The other kinds asked for have no setting row and
  // count as on.
  LoadTable("user_notification_settings",
            {{"id", "notification_setting_id", "enabled"}, {1, 99, false}, {2, 10, false}, {3, 10, true}});
  EXPECT_FALSE(UserNotificationSetting::IsEnabled(KIND::TreasureBox));
  EXPECT_TRUE(UserNotificationSetting::IsEnabled(KIND::Raid));
  EXPECT_TRUE(UserNotificationSetting::IsEnabled(NotificationSetting::GetCurrentEventKind()));
}

}  // namespace

}  // namespace olvane
