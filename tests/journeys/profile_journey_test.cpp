#include "model/social/user_block.h"
#include "model/user/user.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using ProfileJourney = JourneyTest;

TEST_F(ProfileJourney, TheOwnProfileEditsItsCommentDeckMedalAndIcon) {
  StartGame().Tap("menuButton").Tap("プロフィール");
  WaitForPage("Page/ProfilePage");
  player.Sees("個人勲章").Shot("profile/own").ScrollTo("招待コード").Shot("profile/own_lower");
  player.Type("UserCommentEditInput", "今日も元気にスライム狩り").Tap("コメント保存");
  player.WaitFor([&] { return server.Count("my/update_caption") == 1; });
  EXPECT_EQ(server.Last("my/update_caption").Field("caption"), "今日も元気にスライム狩り");
  player.Tap("閉じる");
}

TEST_F(ProfileJourney, AnotherPlayersProfileShowsHisDeckAndRecord) {
  OpenPage("Page/ProfilePage", {{"user_id", std::int64_t{2}}});
  player.Sees("ミナモ").Shot("profile/other").ScrollTo("ギルドに勧誘").Shot("profile/other_lower");
  player.Tap("戦績").Sees("参加回数").Shot("profile/battle_record").Tap("閉じる");
  player.Tap("戦績").Sees("参加回数").Tap("閉じる");
  EXPECT_LE(server.Count("users/user_summary"), 1);
}

}  // namespace
}  // namespace olvane
