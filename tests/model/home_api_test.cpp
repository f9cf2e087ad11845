/*
 * Runs the home screen's requests against the scripted server of RoadTest and checks both what was
 * sent and what the answers leave behind. Each test signs in first, then scripts an answer or
 * looks up the recorded call, with Await running the request to its end in between. State kept
 * outside the request, such as the user's banners and the stored notice time, is read back
 * afterwards.
 */
#include "model/home/home_api.h"

#include <gmock/gmock.h>

#include "model/home/home_banner.h"
#include "model/home/user_slime.h"
#include "model/items/item.h"
#include "model/social/letter.h"
#include "net/api_common.h"
#include "platform/preferences.h"
#include "tests/support/road_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using HomeApiTest = RoadTest;

TEST_F(HomeApiTest, TheEntryKeepsItsBannersAndTheNewestNoticesTime) {
  using server::List;
  using server::Row;
  SignIn();
  // The first notice has no publish_from and must be passed over. The newest stands before an
  // older one, so taking simply the last entry would store 2024-06-01.
  const List notices{Row{{"id", 1}}, Row{{"publish_from", "2024-06-02"}}, Row{{"publish_from", "2024-06-01"}}};
  server.Next("home/init").Replace({{"banners", List{Row{{"id", 5}}}}, {"informations", notices}});
  Await(HomeApi::Init());
  // This answer brings no banners and an empty notice list, and neither may wipe what the first
  // one stored.
  server.Next("home/init").Replace({{"informations", List{}}});
  Await(HomeApi::Init());

  EXPECT_EQ(HomeBanner::UserBanners().size(), 1u);
  EXPECT_EQ(Preferences::GetString(Letter::KEY_NEWS_LETTER_LASETEST_UPDATE_AT),
            std::to_string(DateTime(2024, 6, 2).Ticks()));
}

TEST_F(HomeApiTest, SomePathsGoWithoutAnyFormOrSignature) {
  SignIn();
  const struct {
    Request (*request)();
    const char* path;
    bool hasForm;
  } cases[] = {
      {[] { return HomeApi::Init(); }, "home/init", false},
      {[] { return HomeApi::ValidSeasonMissions(); }, "home/valid_season_missions", false},
      {[] { return HomeApi::AcceptSeasonMissionReward(); }, "home/accept_mission_rewards", false},
      {[] { return HomeApi::AcceptWeeklyMissionReward(); }, "home/accept_mission_rewards", true},
      {[] { return HomeApi::UseFreePowder(); }, "home/use_free_powder", true},
  };
  for (const auto& one : cases) {
    const Data answer = Await(one.request());
    EXPECT_FALSE(ApiCommon::HasError(answer)) << one.path;
    // Two cases share home/accept_mission_rewards, so the call has to be read before the next case
    // sends its own.
    const server::Call sent = server.Last(one.path);
    EXPECT_EQ(sent.isPost, one.hasForm) << one.path;
    EXPECT_EQ(sent.Has("_sign"), one.hasForm) << one.path;
    EXPECT_TRUE(sent.Has("@")) << one.path;
  }
}

TEST_F(HomeApiTest, SendingGainsAlertsALostConnectionOnlyWithBothSlimeTokens) {
  SignIn();
  const struct {
    std::optional<int> rewardToken, lotteryToken;
    bool alerts;
  } cases[] = {{{}, {}, false}, {5, {}, false}, {{}, 6, false}, {5, 6, true}};
  for (const auto& one : cases) {
    // Anything recorded before this request would otherwise count as its alert.
    screens.events.clear();
    server.Next("home/get_items").Drop();
    Await(HomeApi::GetItems({.rewardSlimeToken = one.rewardToken, .lotterySlimeToken = one.lotteryToken}));
    EXPECT_EQ(!screens.events.empty(), one.alerts) << testing::PrintToString(screens.events);
  }
}

TEST_F(HomeApiTest, TheWorldHasWhatTheFieldNeeds) {
  EXPECT_THAT(UnknownTablesAndColumns(SignIn()["_reloads"]), testing::IsEmpty());
  // Each enumerator needs an item row with an icon, so a type added without one fails here.
  for (const Item::Types type : EnumValues<Item::Types>()) EXPECT_TRUE(Item::FindItem(type)->Icon.Any());
  EXPECT_GT(UserSlime::SelectAppearSlime()->DropItem().itemAmount, 0);
  EXPECT_GT(UserSlime::NormalSlime()->NextExp, UserSlime::NormalSlime()->Exp());
}

}  // namespace
}  // namespace olvane
