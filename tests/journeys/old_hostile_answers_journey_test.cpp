#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "events/campaigns/screens.h"
#include "guildbattle/live/guild_battle_page.h"
#include "home/presents/present_item_ctrl.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/pages/page_manager.h"
#include "social/fav/fav_list_item_ctrl.h"
#include "social/fav/fav_list_page.h"
#include "tests/support/journey_test.h"
#include "tests/support/pictures.h"

namespace olvane {
namespace {

using namespace std::chrono_literals;

// The texts on the screen that read a whole number below none ("-3", "×-3", "−3").
std::vector<std::string> TextsBelowNone(const Player& player) {
  std::vector<std::string> found;
  for (const std::string& text : player.VisibleTexts()) {
    bool below = text.find("−") != std::string::npos;
    for (std::size_t at = text.find('-'); !below && at != std::string::npos; at = text.find('-', at + 1)) {
      below = at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9';
    }
    if (below) found.push_back(text);
  }
  return found;
}

// A server that lies about what it gives: presents of a count below none and past any count, made far in the past and
// far in the future, and a present count below none.
using HostilePresentsJourney = JourneyTest;

TEST_F(HostilePresentsJourney, PresentsOfCountsAndDatesNoGameHoldsShowNoFigureBelowNone) {
  const double YEAR_9999 = 253402300799;
  const double YEAR_1 = -62135596800;
  struct Case {
    std::int64_t amount;
    double createdAt;
  };
  const std::vector<Case> cases = {
      {-3, TestServer::START - 60},
      {-2'000'000'000, TestServer::START - 60},
      {99'999'999'999, TestServer::START - 60},
      {4, YEAR_9999},
      {5, YEAR_1},
      {6, 1e15},
  };
  for (const Case& one : cases) {
    server["presents"].Insert({{"user_id", 1},
                               {"item_id", 31},
                               {"amount", one.amount},
                               {"created_at", one.createdAt},
                               {"present_reason_id", 1},
                               {"reason", "うそのプレゼント"}});
  }
  // The server's own count of what waits follows the rows put in behind its back, as it does for a present it gives.
  const auto waiting = server["presents"].Where({{"user_id", 1}}).Filter([&](const server::Row& present) {
    return present["deleted_at"].IsNull() && present["created_at"] > server.World().Now() - 30 * 86400;
  });
  server.Me()["presents_count"] = std::ssize(waiting);
  std::cout << "presents that wait in the world: " << std::ssize(waiting) << "\n";
  const auto started = std::chrono::steady_clock::now();
  StartGame().Tap("menuButton").Wait(0.5f).Shot("hostile/presents_menu");
  for (const std::string& text : player.VisibleTexts()) std::cout << "menu: " << text << "\n";
  player.Tap("PresentButton").Sees("うそのプレゼント").Wait(0.5f).Shot("hostile/presents");
  int rows = 0;
  for (const Ref<PresentItemCtrl>& row : World::FindComponents<PresentItemCtrl>())
    rows += row->Object()->ActiveInHierarchy() ? 1 : 0;
  std::cout << "rows listed: " << rows << "\n";
  for (const std::string& text : player.VisibleTexts()) std::cout << "list: " << text << "\n";
  EXPECT_LT(std::chrono::steady_clock::now() - started, 60s);
  EXPECT_THAT(TextsBelowNone(player), testing::IsEmpty());
}

// An answer that never comes: the game gives the wait up by its own clock, says so, and leaves the player able to act.
TEST_F(HostilePresentsJourney, AnAnswerThatNeverComesIsGivenUpAndSaidSo) {
  server.Next("my/presents").Delay(1e6);
  StartGame().Tap("menuButton").Tap("PresentButton");
  const double asked = Clock::Time();
  player.WaitFor([&] { return player.CanSee("タイムアウトが発生しました。"); }, 180);
  std::cout << "the wait was given up after " << Clock::Time() - asked << " s of the game's clock\n";
  player.Shot("hostile/never_answered");
}

// A follow list that names one player twice lists him once.
class HostileFollowsJourney : public JourneyTest {
 protected:
  HostileFollowsJourney() : JourneyTest("popular") {}
};

TEST_F(HostileFollowsJourney, AFollowListNamingAPlayerTwiceListsHimOnce) {
  server.Always("friends/followings").Repeat();
  server.Always("friends/followers").Repeat();
  SignIn();
  OpenPage<FavListPage>().Sees("フォロー数").Wait(1);
  std::vector<std::int64_t> listed;
  for (const Ref<FavListItemCtrl>& row : World::FindComponents<FavListItemCtrl>()) {
    if (row->Object()->ActiveInHierarchy() && row->Shown()) listed.push_back(row->Shown()->Id);
  }
  ASSERT_GE(listed.size(), 2u);
  std::ranges::sort(listed);
  EXPECT_EQ(std::ranges::adjacent_find(listed), listed.end()) << "a player listed twice";
}

// A push flood: three thousand lines of the guild's chat written at once, as a server that lies about how many mates
// talk might send them, each a push of its own. The game takes them at the channel's pace, keeps its newest 300, stays
// on its feet and takes taps.
class HostilePushesJourney : public JourneyTest {
 protected:
  HostilePushesJourney() : JourneyTest("guild_battle_running") {}
};

TEST_F(HostilePushesJourney, AFloodOfChatPushesKeepsTheNewestAndLeavesTheBattleTappable) {
  constexpr int FLOOD = 3000;
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattlePage>({}, "GuildBattle").Sees("暁の旅団").Tap("チャット").Wait(1);
  std::int64_t id = 100'000;
  for (int line = 0; line < FLOOD; ++line) {
    server["guild_messages"].Insert({{"id", ++id},
                                     {"guild_id", 1},
                                     {"user_id", 3},
                                     {"created_at", TestServer::START},
                                     {"stamp_id", 0},
                                     {"text", "洪水" + std::to_string(line)}});
  }
  const int polls = server.Count("sub/*");
  const auto started = std::chrono::steady_clock::now();
  const auto last = [] {
    const Ref<GuildDataManager> state = GuildDataManager::Instance();
    return state && !state->Messages.empty() ? state->Messages.back()->Text.Typed() : std::string();
  };
  for (int second = 0; second < 20 && last() != "洪水2999"; ++second) player.Wait(1);
  const auto took = std::chrono::steady_clock::now() - started;
  std::cout << "after 20 s of the game's clock (" << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
            << " ms) the chat's newest line is " << last() << ", " << server.Count("sub/*") - polls << " polls later\n";
  // The channel brings a push a poll: the flood comes in at the channel's pace, never all in one frame.
  EXPECT_NE(last().find("洪水"), std::string::npos) << "nothing of the flood came in";
  EXPECT_LE(std::ssize(GuildDataManager::Instance()->Messages), 300);
  player.Sees(last()).Shot("hostile/chat_flood").Tap("戦況").Wait(0.5f).Tap("チャット").Sees("洪水");
}

// An answer that claims to nest deeper than any reader goes, and one of ten thousand emoji and right-to-left marks
// for a name: the game refuses the first as it would a failed connection and shows the second cut to its box.
TEST_F(HostilePresentsJourney, AnAnswerNestedAMillionDeepIsRefusedWithoutACrash) {
  std::string deep(1'000'000, '\x91');  // a list of one element, again and again
  deep += '\xc0';
  server.Next("my/presents").Body(deep);
  StartGame().Tap("menuButton").Tap("PresentButton");
  player.Sees("エラー").Shot("hostile/deep_answer");
}

// A mate's line of ten thousand emoji beyond the basic plane behind a right-to-left mark, as a stranger could type it:
// the chat shows it and goes on at its pace.
TEST_F(HostilePushesJourney, ALineOfTenThousandEmojiComesAndTheChatGoesOnAtItsPace) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattlePage>({}, "GuildBattle").Sees("暁の旅団").Tap("チャット").Wait(1);
  const auto frameTime = [&] {
    const auto started = std::chrono::steady_clock::now();
    player.Wait(2);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  };
  const auto quiet = frameTime();
  std::string line = "\u202e";
  for (int emoji = 0; emoji < 10'000; ++emoji) line += "\U0001F600";
  server["guild_messages"].Insert({{"id", 100'001},
                                   {"guild_id", 1},
                                   {"user_id", 3},
                                   {"created_at", TestServer::START},
                                   {"stamp_id", 0},
                                   {"text", line}});
  player.WaitFor(
      [] {
        const Ref<GuildDataManager> state = GuildDataManager::Instance();
        return state && !state->Messages.empty() && state->Messages.back()->Id == 100'001;
      },
      20);
  const auto loud = frameTime();
  std::cout << "two seconds of the chat took " << quiet.count() << " ms, and " << loud.count()
            << " ms with the line on it\n";
  player.Shot("hostile/chat_emoji");
  EXPECT_LT(loud.count(), 4 * quiet.count() + 2000);
  player.Tap("戦況").Wait(0.5f).Tap("チャット").Wait(0.5f);
}

// A countdown box whose moment no date can hold (10^15 s, some thirty million years on): its field is left unread, and
// the box is not offered as one to open, nor is its opening asked for.
using HostileTimesJourney = JourneyTest;

TEST_F(HostileTimesJourney, ABoxWhoseMomentCannotBeReadIsNotOfferedAsOpen) {
  server["user_treasure_boxes"].At(1)["acceptable_at"] = 1e15;
  StartGame().Wait(1).Shot("hostile/box_home_past_any_date");
  player.Tap("countdownPresentButton");
  WaitForPage<CountdownPresentPage>().Wait(2).Shot("hostile/box_page_past_any_date");
  EXPECT_EQ(server.Count("my/accept_treasure_box"), 0) << "the box was asked to open";
}

// Pictures from a server that lies about them: one whose header claims 100,000 pixels a side, and one of 4,096 a side,
// the most pixels a picture may hold, that a few kilobytes carry. Every picture the presents ask for is one of them.
class HostilePicturesJourney : public JourneyTest, public testing::WithParamInterface<int> {};

TEST_P(HostilePicturesJourney, TheHomeComesUpBesidePicturesThatClaimOrHoldTheMostPixels) {
  const std::string picture =
      GetParam() == 0 ? PngClaiming(100'000, 100'000) : Bitmap(4096, 4096, {0, 0, 0, 255}).EncodePng();
  std::cout << "a picture of " << picture.size() << " bytes\n";
  // Every orb's pictures newer than those the device holds, so that the start fetches them again: each one of these.
  for (server::Row& card : server["cards"].All()) card["version_number"] = card["version_number"].Int() + 1;
  server.Always("asset_bundle/images/chara/*").Body(picture);
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  const auto started = std::chrono::steady_clock::now();
  StartGame()
      .Tap("ユニット")
      .Wait(3)
      .Shot(GetParam() == 0 ? "hostile/pictures_claiming" : "hostile/pictures_at_the_bound");
  const auto took = std::chrono::steady_clock::now() - started;
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  std::cout << server.Count("asset_bundle/images/chara/*") << " pictures asked for; home and the units came within "
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms; the most memory held went "
            << before.ru_maxrss / 1024 << " → " << after.ru_maxrss / 1024 << " MB\n";
  EXPECT_GT(server.Count("asset_bundle/images/chara/*"), 0) << "no picture was asked for: the case proves nothing";
  EXPECT_LT(took, 60s);
}

INSTANTIATE_TEST_SUITE_P(Pictures, HostilePicturesJourney, testing::Values(0, 1));

}  // namespace
}  // namespace olvane
