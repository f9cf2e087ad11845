#include <gmock/gmock.h>

#include "model/account/my_api.h"
#include "model/core/pager.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/guilds_api.h"
#include "model/guild/my_guilds_api.h"
#include "model/search/guild_search.h"
#include "model/search/recruit_conditions.h"
#include "model/search/user_rookie_search.h"
#include "model/search/user_search.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "tests/support/road_test.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The recruiting board of the world with a dozen more guilds, all of the atmosphere まったり.
class SearchRoutes : public RoadTest {
 protected:
  SearchRoutes() : RoadTest({.scenario = "recruiting"}) {}

  Pager<Guild> Guilds(const Request& request) { return Await(request)["guilds"].As<Pager<Guild>>(); }
  Pager<Guild> Search(int page, int rookie, std::int64_t mood, std::int64_t order, int approval, int limit = 5) {
    return Guilds(GuildsApi::SearchGuilds(page, rookie, 0, mood, 0, order, 0, 0, approval, limit, 0, 0, 0, 0));
  }
  static std::vector<std::int64_t> Ids(const Pager<Guild>& pager) {
    std::vector<std::int64_t> ids;
    for (const auto& guild : pager.List) ids.push_back(guild->Id);
    return ids;
  }
};

TEST_F(SearchRoutes, AGuildSearchFiltersByEveryConditionSentAndPagesByTheLimit) {
  SignIn();
  const Pager<Guild> first = Search(1, 0, 1, 1, 0);
  EXPECT_EQ(first.TotalCount, 14);  // the twelve, and two of the world's own; never the player's guild
  EXPECT_EQ(first.TotalPages, 3);
  EXPECT_EQ(first.List.size(), 5u);
  EXPECT_EQ(Search(3, 0, 1, 1, 0).List.size(), 4u);

  for (const auto& guild : Search(1, 0, 1, 1, 2, 20).List) EXPECT_FALSE(guild->AutoApproval) << guild->Label.Typed();
  for (const auto& guild : Search(1, 2, 0, 1, 0, 20).List)
    EXPECT_FALSE(guild->GuildSearch()->Rookie) << guild->Label.Typed();
  EXPECT_EQ(Search(1, 0, 4, 1, 0, 20).TotalCount, 3);  // 無言OK, as the first or the second atmosphere
}

TEST_F(SearchRoutes, AGuildSearchListsInTheOrderAskedFor) {
  SignIn();
  const auto byMembers = [&](std::int64_t order) {
    std::vector<int> counts;
    for (const auto& guild : Search(1, 0, 1, order, 0, 20).List) counts.push_back(guild->GuildSearch()->UsersCount);
    return counts;
  };
  const std::vector<int> fewest = byMembers(8);
  EXPECT_TRUE(std::is_sorted(fewest.begin(), fewest.end()));
  const std::vector<int> most = byMembers(7);
  EXPECT_TRUE(std::is_sorted(most.rbegin(), most.rend()));
  EXPECT_EQ(Ids(Search(1, 0, 1, 1, 0, 3)), std::vector<std::int64_t>({22, 21, 20}));  // newest registration first
}

TEST_F(SearchRoutes, DenyingAnInvitationTakesItOffTheListAndTheCount) {
  SignIn();
  EXPECT_EQ(User::Me()->GuildUserScoutsCount, 2);
  EXPECT_THAT(Ids(Guilds(GuildsApi::Scouted(0))), ElementsAre(6, 3));
  const Data denied = Await(GuildsApi::DenyScout(6));
  EXPECT_THAT(ApiCommon::Messages(denied), ElementsAre("勧誘を否認しました。"));
  EXPECT_THAT(Ids(Guilds(GuildsApi::Scouted(1))), ElementsAre(3));
  EXPECT_EQ(User::Me()->GuildUserScoutsCount, 1);
}

TEST_F(SearchRoutes, JoiningMovesIntoAGuildThatTakesAllAndFilesARequestWithOneThatApproves) {
  server.Member(1)["leader"] = false;
  server.Member(2)["leader"] = true;
  SignIn();
  const Data asked = Await(GuildsApi::Join(12, std::nullopt));
  EXPECT_THAT(ApiCommon::Messages(asked), ElementsAre("白銀の翼に加入申請しました。"));
  EXPECT_EQ(asked["leader_user"]["id"].ToInt(), 32);
  EXPECT_EQ(User::Me()->GuildUser()->GuildId, 1);

  // An invitation lets the player in without the master's approval.
  server["guild_user_scouts"].Insert({{"guild_id", 14}, {"user_id", 34}, {"scouted_user_id", 1}});
  Await(GuildsApi::Join(14, std::nullopt));
  EXPECT_EQ(User::Me()->GuildUser()->GuildId, 14);

  Await(GuildsApi::Join(11, std::nullopt));
  EXPECT_EQ(User::Me()->GuildUser()->GuildId, 11);
  EXPECT_EQ(User::Me()->JoinedGuild()->UsersCount, 2);
}

// A master leaves for another guild only out of a guild of one, which closes behind her: as the player is refused in
// asking, an applicant whose guild has gained a member since she asked is refused as her request is taken.
TEST_F(SearchRoutes, AMastersRequestIsTakenOnlyOutOfAGuildOfOne) {
  SignIn();
  EXPECT_THAT(ApiCommon::Messages(Await(GuildsApi::Join(1, 29))), ElementsAre("承認しました。"));
  EXPECT_EQ(server.Member(29)["guild_id"], 1);
  EXPECT_FALSE(server["guilds"].Find(9)) << "ひなた's guild of one is closed";
  EXPECT_EQ(server["guild_positions"].Count({{"guild_id", 9}}), 0);

  server.Member(3)["guild_id"] = 10;
  screens.events.clear();
  Await(GuildsApi::Join(1, 30));
  EXPECT_THAT(screens.events, ElementsAre("alert ネロはギルドマスターのため、マスターを引き継ぐまで加入できません。"));
  EXPECT_EQ(server.Member(30)["guild_id"], 10);
  EXPECT_EQ(server["guild_user_requests"].Count({{"guild_id", 1}, {"user_id", 30}}), 1) << "the request waits";
}

// A request is taken into a guild only by its own master or sub-master, and asked only of another guild with room:
// each refusal leaves the requests and the memberships as they were.
TEST_F(SearchRoutes, ARequestIsTakenOnlyByItsGuildsMastersAndAskedOnlyOfAnotherGuildWithRoom) {
  server["guild_user_requests"].Insert({{"guild_id", 12}, {"user_id", 29}});
  SignIn();
  const auto refusal = [&](const Request& request) {
    screens.events.clear();
    Await(request);
    return screens.events;
  };
  const server::Value before = server.Member(29)["guild_id"];
  EXPECT_THAT(refusal(GuildsApi::Join(12, 29)), ElementsAre("alert 承認する権限がありません。")) << "another guild's";
  server.Member(1)["leader"] = false;
  server["guild_positions"].At(1)["position_id"] = 5;
  EXPECT_THAT(refusal(GuildsApi::Join(1, 29)), ElementsAre("alert 承認する権限がありません。")) << "a plain member";
  EXPECT_EQ(server.Member(29)["guild_id"], before);
  EXPECT_EQ(server["guild_user_requests"].Count({{"user_id", 29}}), 2);

  EXPECT_THAT(refusal(GuildsApi::Join(1, std::nullopt)), ElementsAre("alert すでにこのギルドに所属しています。"));
  server["guilds"].At(11)["users_count"] = server["guilds"].At(11)["capacity"];
  EXPECT_THAT(refusal(GuildsApi::Join(11, std::nullopt)), ElementsAre("alert ギルドの定員に達しています。"));
  EXPECT_EQ(server.Member(1)["guild_id"], 1);
  EXPECT_EQ(server["guild_user_requests"].Count({{"user_id", 1}}), 0);
}

TEST_F(SearchRoutes, ARegisteredGuildIsFoundUntilItsRecruitmentIsWithdrawn) {
  SignIn();
  Await(MyGuildsApi::RegisterGuild(true, "毎晩作戦会議！", 20, 0, 4, 0, 0, 0, 0, 5));
  ASSERT_TRUE(User::Me()->JoinedGuild()->GuildSearch());
  EXPECT_EQ(User::Me()->JoinedGuild()->GuildSearch()->Appeal.Typed(), "毎晩作戦会議！");
  server.Member(1)["guild_id"] = 2;  // seen from another guild
  server.Member(9)["guild_id"] = 1;
  EXPECT_EQ(Search(1, 0, 4, 1, 0, 20).TotalCount, 4);
  server.Member(1)["guild_id"] = 1;
  Await(MyGuildsApi::DeleteRegistMyGuild());
  EXPECT_TRUE(User::Me()->JoinedGuild()->GuildSearch()->Hide);
}

TEST_F(SearchRoutes, PlayerAndRookieSearchesFilterByTheirConditions) {
  SignIn();
  const auto players = [&](const RecruitConditions& conditions) {
    const Data answer = Await(GuildsApi::SearchUsers(1, 0, 1, 20, conditions));
    std::vector<std::int64_t> ids;
    for (const auto& row : answer["user_searches"].As<Pager<UserSearch>>().List) ids.push_back(row->UserId);
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  EXPECT_THAT(players({}), ElementsAreArray({21, 22, 23, 43, 44, 45, 46}));
  EXPECT_THAT(players({.highAttend2 = true}), ElementsAre(44, 45));
  EXPECT_THAT(players({.neededUsersCountId = 5}), ElementsAreArray({21, 22, 23, 43, 44, 46}));  // 1人 or fewer
  // Each appeal asked for is one that the player gave, first or second.
  EXPECT_THAT(players({.firstAppealId = 1}), ElementsAre(21, 43, 45));
  EXPECT_THAT(players({.secondAppealId = 6}), ElementsAre(43));
  EXPECT_THAT(players({.firstAppealId = 5, .secondAppealId = 1}), ElementsAre(45));

  const Data rookies = Await(GuildsApi::SearchRookieUsers(1, 5, 30, 0, 0, 0, 0, 0, "level"));
  std::vector<std::int64_t> ids;
  for (const auto& row : rookies["rookie_searches"].As<Pager<UserRookieSearch>>().List) ids.push_back(row->UserId);
  EXPECT_THAT(ids, ElementsAre(45, 44));
}

}  // namespace
}  // namespace olvane
