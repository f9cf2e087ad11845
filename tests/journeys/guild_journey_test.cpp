#include "engine/controls/input.h"
#include "model/preferences/setting_social.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using GuildJourney = JourneyTest;

TEST_F(GuildJourney, TalkingWithTextAndStamps) {
  StartGame().Tap("buttonGuild").Sees("ギルドランク").Shot("guild/info");
  player.Tap("トーク").Sees("レイヴン").Shot("guild/talk");
  EXPECT_EQ(server.Count("my_guilds/guild_messages"), 1);

  player.Type("messageInput", "  今夜もよろしく！  ").Tap("送信");
  player.WaitFor([&] { return server.Count("my_guilds/message") == 1; });
  EXPECT_EQ(server.Last("my_guilds/message").Field("text"), "今夜もよろしく！");
  EXPECT_EQ(server.Last("my_guilds/message").Field("stamp_id"), "0");
  player.WaitFor([&] { return player.Find("messageInput")->Get<Input>()->Value().empty(); });
  player.Sees("今夜もよろしく！").Shot("guild/talk_sent");

  player.Tap("stampButton").Sees("スタンプの使用履歴がありません").Shot("guild/stamp_history_empty");
  const Target second = Target("00001").In("stampGrid");
  player.Tap(Target("00001").In("stampGroupGrid")).Shot("guild/stamp_group");
  player.Tap(second).Shot("guild/stamp_preview").Tap(second);
  player.WaitFor([&] { return server.Count("my_guilds/message") == 2; });
  EXPECT_EQ(server.Last("my_guilds/message").Field("stamp_id"), "2");
  player.Shot("guild/talk_stamp");
  EXPECT_EQ(Setting::Stamp::StampHistoryIds(), std::vector<std::int64_t>{2});

  player.Tap("stampButton").Shot("guild/stamp_history");
  EXPECT_TRUE(player.CanTap("00000"));
}

TEST_F(GuildJourney, AnEmptyLineIsNotSent) {
  OpenPage("Page/GuildPage", {{"tabState", 1}}).Type("messageInput", "\u3000 ").Tap("送信");
  player.Sees("文字が入力されていません。").Tap("閉じる");
  EXPECT_EQ(server.Count("my_guilds/message"), 0);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

TEST_F(GuildJourney, MembersAndAnotherGuild) {
  OpenPage("Page/GuildPage", {{"tabState", 2}}).Sees("ユズリハ").Shot("guild/members");
  player.Tap("ElmUserSearchOrder").Shot("guild/member_order");
  OpenPage("Page/GuildPage", {{"guild_id", 3}}).Sees("ギルドデータ").Shot("guild/other");
  player.ScrollTo("加入する").Shot("guild/other_join");
  player.Tap("メンバー").Sees("セレナ").Shot("guild/other_members");
}

}  // namespace
}  // namespace olvane
