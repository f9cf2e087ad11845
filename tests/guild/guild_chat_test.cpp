#include <gmock/gmock.h>

#include <map>

#include "base/format.h"
#include "common/chat/guild_chat_ctrl.h"
#include "engine/controls/button.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "model/guild/guild_message.h"
#include "model/preferences/setting_social.h"
#include "tests/support/json_data.h"
#include "tests/support/screen_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

constexpr std::int64_t BASE_TIME = 1718150000;

// Newest first, as the server lists them: ids from `newest` down, by member 2, or by the player where marked.
RecList<GuildMessage> Messages(int count, int newest, std::set<int> mine = {}) {
  std::string list = "[";
  for (int id = newest; id > newest - count; --id) {
    const int sender = mine.contains(id) ? 1 : 2;
    list += Format(R"({0}{{"id": {1}, "text": "line {1}", "user_id": {2}, "created_at": {3},
                    "user": {{"id": {2}, "label": "member{2}"}}}})",
                   list.size() > 1 ? "," : "", id, sender, BASE_TIME + id * 60);
  }
  return JsonData(list + "]").AsList<GuildMessage>();
}

class GuildChatTest : public ScreenTest {
 protected:
  GuildChatTest() {
    LoadTable("users", {{"id", "label"}, {1, "アルト"}});
    LoadTable("global_settings", {{"id", "max_talk_count"}, {1, 30}});
    Show("GuildTop/GuildChatCtrl");
    ShowXml(R"(<Object><Label id="badgeLabel"/><Object id="badgeObj" hidden="true"/></Object>)");
    chat = World::FindComponent<GuildChatCtrl>();
  }

  void Init(RecList<GuildMessage> messages) {
    chat->Init(std::move(messages), Get<Label>("badgeLabel"), root->FindById("badgeObj"), {});
  }
  static std::vector<std::int64_t> ShownIds() {
    std::vector<std::pair<std::string, std::int64_t>> rows;
    for (const auto& row : World::FindComponents<ListGuildChatCtrl>()) {
      if (row->Object()->ActiveInHierarchy()) rows.emplace_back(row->Object()->Name(), 0);
    }
    std::ranges::sort(rows);
    std::vector<std::int64_t> ids;
    for (const auto& [name, unused] : rows) ids.push_back(9223372036854775807 - std::stoll(name.substr(8)));
    return ids;
  }
  bool FooterShown() const { return root->FindById("moreButton")->ActiveSelf(); }

  Ref<GuildChatCtrl> chat;
};

TEST_F(GuildChatTest, ShowsFiveNewestAndTheRestOnMore) {
  Init(Messages(7, 7));
  RunFrame();
  EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{7, 6, 5, 4, 3}));
  EXPECT_TRUE(FooterShown());
  chat->OnClickShowMore();
  RunFrame();
  EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{7, 6, 5, 4, 3, 2, 1}));
  EXPECT_FALSE(FooterShown());
}

// A line without words, which only a faulty answer brings, shows no empty balloon; the line beside it shows its own.
TEST_F(GuildChatTest, ALineWithoutWordsShowsNoBalloon) {
  Init(JsonData(
           Format(R"([{{"id": 2, "text": "", "user_id": 2, "created_at": {0}, "user": {{"id": 2, "label": "member2"}}}},
                           {{"id": 1, "text": "line 1", "user_id": 2, "created_at": {0}, "user": {{"id": 2, "label": "member2"}}}}])",
                  BASE_TIME))
           .AsList<GuildMessage>());
  RunFrame();
  std::map<std::string, bool> balloons;
  for (const auto& row : World::FindComponents<ListGuildChatCtrl>()) {
    const Ref<SceneObject> words = row->Object()->FindDeep("messageLabel");
    if (words->ActiveInHierarchy()) {
      balloons[words->Get<Label>()->PlainText()] = row->Object()->FindDeep("messageBGSprite")->ActiveSelf();
    }
  }
  EXPECT_EQ(balloons, (std::map<std::string, bool>{{"", false}, {"line 1", true}}));
}

// The tab counts every unread line fetched: the footer says how many of them wait below the five shown, and no more
// than a plain word once none does.
TEST_F(GuildChatTest, TheFooterSaysHowManyUnreadLinesWaitBelow) {
  const auto footer = [this] {
    return root->FindById("moreButton")->GetInChildren<Button>(Inactive::Include)->Caption()->Text();
  };
  chat->Object()->SetActive(false);
  Init(Messages(9, 9, {2}));
  EXPECT_EQ(Get<Label>("badgeLabel")->Text(), "8");
  EXPECT_EQ(footer(), "もっと見る（未読あと3件）") << "lines 4, 3 and 1: the player's own line 2 is no unread line";
  chat->Object()->SetActive(true);
  Init(Messages(9, 9, {4, 3, 2, 1}));
  EXPECT_EQ(footer(), "もっと見る");
}

// The talk in view marks its lines read, but those below the five shown have not been seen: a line of the player's
// own keeps the footer's count of them, where the count went with none of them read; a line that was shown and that
// the new one pushed below is no unread line.
TEST_F(GuildChatTest, TheFooterKeepsCountingTheUnreadLinesBelowAfterALineIsSent) {
  const auto footer = [this] {
    return root->FindById("moreButton")->GetInChildren<Button>(Inactive::Include)->Caption()->Text();
  };
  Init(Messages(9, 9));
  EXPECT_EQ(footer(), "もっと見る（未読あと4件）");
  chat->AfterSned(JsonData(R"({"messages": [{"id": 10, "text": "stamp", "user_id": 1, "created_at": )" +
                           std::to_string(BASE_TIME + 10 * 60) + R"(, "user": {"id": 1, "label": "アルト"}}]})"));
  RunFrame();
  EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{10, 9, 8, 7, 6}));
  EXPECT_EQ(footer(), "もっと見る（未読あと4件）") << "lines 4 to 1; line 5, shown before, was read";
  chat->OnClickShowMore();
  chat->AfterSned(JsonData(R"({"messages": [{"id": 11, "text": "stamp", "user_id": 1, "created_at": )" +
                           std::to_string(BASE_TIME + 11 * 60) + R"(, "user": {"id": 1, "label": "アルト"}}]})"));
  EXPECT_THAT(footer(), testing::Not(testing::HasSubstr("未読"))) << "every line has been shown";
}

TEST_F(GuildChatTest, FiveMessagesHaveNoFooter) {
  Init(Messages(5, 5));
  EXPECT_FALSE(FooterShown());
}

// Behind another tab the lines of others wait, counted, on the tab's badge; in view they are read, and the badge of a
// talk in view counts none, even of lines that came with the player's own.
TEST_F(GuildChatTest, CountsUnreadLinesOfOthersOutOfViewAndReadsThemInView) {
  chat->Object()->SetActive(false);
  Init(Messages(4, 4, {4}));
  EXPECT_EQ(Get<Label>("badgeLabel")->Text(), "3");
  EXPECT_TRUE(root->FindById("badgeObj")->ActiveSelf());
  EXPECT_LT(Setting::Guild::LastCheckedGuildMessageUnixTime(), BASE_TIME + 4 * 60);
  chat->Object()->SetActive(true);
  chat->OnClickShowMore();
  EXPECT_EQ(Setting::Guild::LastCheckedGuildMessageUnixTime(), BASE_TIME + 4 * 60);
  EXPECT_FALSE(root->FindById("badgeObj")->ActiveSelf());

  chat->AfterSned(JsonData(R"({"messages": [{"id": 5, "text": "line 5", "user_id": 2, "created_at": )" +
                           std::to_string(BASE_TIME + 5 * 60) + R"(, "user": {"id": 2, "label": "member2"}}]})"));
  EXPECT_EQ(Setting::Guild::LastCheckedGuildMessageUnixTime(), BASE_TIME + 5 * 60);
  EXPECT_FALSE(root->FindById("badgeObj")->ActiveSelf()) << "a line in view is no unread line";
}

TEST_F(GuildChatTest, MergesASendsAnswerNewestFirst) {
  Init(Messages(2, 2));
  // The answer of a send lists its window oldest first.
  chat->AfterSned(JsonData(R"({"messages": [
      {"id": 2, "text": "old", "user_id": 2, "created_at": 1718150120},
      {"id": 3, "text": "m1", "user_id": 2, "created_at": 1718150180},
      {"id": 4, "text": "m2", "user_id": 2, "created_at": 1718150240},
      {"id": 5, "text": "m3", "user_id": 1, "created_at": 1718150300}]})"));
  RunFrame();
  std::vector<std::int64_t> ids;
  for (const auto& message : chat->Messages()) ids.push_back(message->Id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{5, 4, 3, 2, 1}));
  EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{5, 4, 3, 2, 1}));

  const auto before = World::FindComponents<ListGuildChatCtrl>();
  chat->AfterSned(JsonData(R"({"messages": [{"id": 5, "text": "m3", "user_id": 1, "created_at": 1718150300}]})"));
  EXPECT_EQ(World::FindComponents<ListGuildChatCtrl>(), before);
}

}  // namespace
}  // namespace olvane
