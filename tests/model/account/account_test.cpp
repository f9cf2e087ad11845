/*
 * Plays sign-up, sign-in, cache loading, key transfer and values left between screens against the
 * test server. The tests look at three places: the calls the server recorded, the models in
 * memory, and the events the screens noted. Restart() drops the signed-in user from memory while
 * the saved key and cached tables stay, so a sign-in after it shows what was really kept.
 */
#include <gmock/gmock.h>

#include "model/account/init_api.h"
#include "model/account/my_api.h"
#include "model/account/users_api.h"
#include "model/core/data_manager.h"
#include "model/masters/grade.h"
#include "model/search/mood.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "net/user_key_util.h"
#include "platform/save_file.h"
#include "tests/support/road_test.h"

namespace olvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Account : public RoadTest {
 protected:
  // In short frames the cache is written at once.
  Account() { frameSeconds = 0.005f; }
};

TEST_F(Account, ANewPlayerRegistersAndAfterARestartGetsOnlyWhatChanged) {
  // With no key saved, the first request has none to send, which the missing "@" shows; the key in
  // its answer is stored before the next request goes out.
  UserKeyUtil::DeleteUserKey();
  UserKeyUtil::SetUserKey(Await(UsersApi::TutorialStart2(UsersApi::OSType::And))["key"].ToString());
  EXPECT_FALSE(server.Last("init/tutorial_start2").Has("@"));
  Await(InitApi::SessionReissue());
  Await(UsersApi::RegisterUser("アルト", ""));
  Await(InitApi::Reload());
  EXPECT_THAT(screens.events, IsEmpty());
  const auto grades = Grade::Models().Count();
  Restart();
  ASSERT_FALSE(User::Me());

  // Added after the cache was written, so the cached moods are behind the server's.
  server["moods"].Insert({{"id", 99}, {"label", "新しい"}});
  const Data reloads = SignIn()["_reloads"];
  EXPECT_TRUE(server.Last("init/reload").Has("_[gr]"));
  EXPECT_FALSE(server.Last("init/reload").Has("_session"));
  // The grades are not among the tables allowed here, so the equal count below can come only from
  // the cache.
  for (const std::string& table : reloads.Keys()) {
    EXPECT_THAT(table, testing::AnyOf("moods", "users", "guilds", "user_slimes"));
  }
  EXPECT_EQ(User::Me()->Label.Typed(), "アルト");
  EXPECT_EQ(Mood::Find(99)->Label, "新しい");
  EXPECT_EQ(Grade::Models().Count(), grades);
}

TEST_F(Account, ARequestWithoutASessionGoesBackToTheTitle) {
  SignIn();
  // The server's session no longer matches the one the client holds; the success callback must
  // then not run.
  server.Me()["_session"] = "another device's";
  Await(MyApi::UpdateCaption("やあ", [] { ADD_FAILURE(); }));
  EXPECT_THAT(screens.events, Contains("title"));
}

TEST_F(Account, ADamagedCacheIsFetchedAgain) {
  for (const auto load : {&DataManager::RequestReloadData, &DataManager::RequestMasterData}) {
    SignIn();
    Restart();
    // The restart comes first, so that the next load reads this file and not tables still in
    // memory.
    SaveFile::Default().Save("model_grades", std::string("damaged"));
    const Data answer = Await((*DataManager::Instance().*load)());
    EXPECT_FALSE(server.Calls().back().Has("_[gr]"));
    EXPECT_THAT(answer["_reloads"].Keys(), Contains("grades"));
  }
}

TEST_F(Account, OnlyASuccessfulTransferReplacesTheKey) {
  const std::string ownKey = UserKeyUtil::UserKey();
  const std::string label = (*server["users"].Find(2))["label"].Text();
  // A wrong code comes back as an answer with an error, while an unusable key below throws.
  EXPECT_TRUE(ApiCommon::HasError(Await(InitApi::Transfer("WRONG", label))));
  // Only a key of text replaces the player's own: none, a blank or a number would sign the game in as nobody.
  for (const server::Value& key : {server::Value(nullptr), server::Value(""), server::Value(12345)}) {
    server.Next("init/transfer").Replace({{"key", key}});
    EXPECT_ANY_THROW(Await(InitApi::Transfer("MINAMO22", label)));
    EXPECT_EQ(UserKeyUtil::UserKey(), ownKey);
  }

  screens.events.clear();
  // Not awaited, as the transfer goes on by itself through the alert to the restart.
  InitApi::Transfer("MINAMO22", label);
  RunUntil([&] { return server.Count("init/transferred") == 1 && screens.blockers == 0; });
  EXPECT_THAT(screens.events, ElementsAre("hide web view", testing::StartsWith("alert 引き継ぎが成功"), "restart"));
  Restart();
  SignIn();
  EXPECT_EQ(User::Me()->Id, 2);
}

TEST_F(Account, ValuesLeftForALaterScreenAreReadOnce) {
  const auto manager = DataManager::Instance();
  manager->SetBeforeSceneParam("GachaEffect", {{"count", 10}});
  manager->PushStoredData("reward", 5);
  EXPECT_EQ(manager->GetBeforeSceneParam("GachaEffect")->Get<int>("count"), 10);
  // The first read took the value away, so a second finds nothing.
  EXPECT_FALSE(manager->GetBeforeSceneParam("GachaEffect"));
  EXPECT_EQ(manager->PopStoredData("reward").As<int>(), 5);
  EXPECT_FALSE(manager->PopStoredData("reward").HasValue());
}

}  // namespace
}  // namespace olvane
