/*
 * Runs the account, guild and social calls against the test server and checks that the answers
 * fill the client's linked records. Each test signs in first, because User::Me() and its guild are
 * the starting point for what follows. Await then turns each request into data, which is read as
 * typed records.
 */
#include <gmock/gmock.h>

#include "model/account/my_api.h"
#include "model/account/users_api.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/social/block_user.h"
#include "model/social/fav_user.h"
#include "model/social/other_user.h"
#include "model/social/user_message.h"
#include "model/social/user_title.h"
#include "net/data.h"
#include "tests/support/road_test.h"

namespace olvane {
namespace {

using SocialRoad = RoadTest;

TEST_F(SocialRoad, TheServersPlayersFillTheClientsRecords) {
  SignIn();
  EXPECT_TRUE(User::Me()->GuildUser()->HasGuildMasterRole());
  EXPECT_EQ(User::Me()->JoinedGuild()->GuildUsers().size(), 8);

  const auto rival = Await(UsersApi::Show(9))["user"].As<OtherUser>();
  EXPECT_EQ(rival->JoinedGuild()->Label.Typed(), "蒼穹騎士団");
  EXPECT_TRUE(rival->GuildUser()->HasGuildMasterRole());
  EXPECT_TRUE(rival->RepresentUserTitle());
  EXPECT_EQ(rival->UserMessagesAllKind.at(0)->FromUser()->Label, User::Me()->Label);
  EXPECT_TRUE(Await(MyApi::Follows(false))["fav_users"].AsList<FavUser>().at(0)->Mutual);

  Await(UsersApi::BlockUser(9));
  // The rival was read before the block, yet answers with the new state: the block shows and the
  // follow is gone.
  EXPECT_TRUE(rival->IsBlockedByMe());
  EXPECT_FALSE(rival->UserFav());
  EXPECT_EQ(Await(UsersApi::MyBlocks())["my_blocks"].AsList<BlockUser>().back()->BlockedAt.Hour(), 10);
}

TEST_F(SocialRoad, TheGuildsSecretOpensItsChannel) {
  SignIn();
  const Request poll = MyGuildsApi::Sub(User::Me()->JoinedGuild()->Secret);
  // Client and server must hold the same secret for the message to arrive. The publish has to come
  // before the Await, which would otherwise have no message to wait for.
  server.Publish(server["guilds"].At(1)["secret"].Text(), {{"sended_at", 5}});
  EXPECT_EQ(Await(poll)["sended_at"].ToInt(), 5);
}

}  // namespace
}  // namespace olvane
