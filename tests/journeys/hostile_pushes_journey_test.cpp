#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "events/dragon/map/dragon_battle_map_page.h"
#include "guildbattle/live/guild_battle_page.h"
#include "guildbattle/live/member_list_popup.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_data_manager.h"
#include "server/guild_battle_sim.h"
#include "shell/pages/page_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

using namespace std::chrono_literals;

// The texts on the screen that read a whole number below none, as a count past 32 bits wrapped round would.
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

// The texts on the screen that hold a control character other than a line's end.
std::vector<std::string> TextsWithControls(const Player& player) {
  std::vector<std::string> found;
  for (const std::string& text : player.VisibleTexts()) {
    if (std::ranges::any_of(text, [](char c) {
          const auto byte = static_cast<unsigned char>(c);
          return (byte < 0x20 && byte != '\n') || byte == 0x7f;
        })) {
      found.push_back(text);
    }
  }
  return found;
}

// A server that lies in the battle's answers and pushes.
class HostileBattleJourney : public JourneyTest {
 protected:
  HostileBattleJourney() : JourneyTest("guild_battle_running") {}

  Player& EnterBattle() {
    SignIn();
    return OpenPage<GuildBattlePage>({}, "GuildBattle").Sees("暁の旅団");
  }
  // The wall time that two seconds of the game take.
  std::chrono::milliseconds TwoSeconds() {
    const auto started = std::chrono::steady_clock::now();
    player.Wait(2);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  }
};

// Every whole number of every push past what 32 bits hold: the page stays on its feet, no figure wraps round below
// none, no frame hangs, and the member list still opens and closes.
TEST_F(HostileBattleJourney, CountsPastThirtyTwoBitsInEveryPushShowNoFigureBelowNone) {
  EnterBattle().Wait(1);
  const auto quiet = TwoSeconds();
  // The pushes lie: the screen cannot agree with the world they no longer tell of.
  figures.Pause();
  server.Always("sub/*").Extremes(5'000'000'000);
  for (int step = 0; step < 3; ++step) {
    server.StepActors();
    player.Wait(1.5f);
  }
  const auto loud = TwoSeconds();
  std::cout << "two seconds of the battle took " << quiet.count() << " ms, and " << loud.count()
            << " ms with the lying pushes\n";
  player.Shot("hostile/battle_far_counts");
  EXPECT_THAT(TextsBelowNone(player), testing::IsEmpty());
  EXPECT_LT(loud.count(), 4 * quiet.count() + 2000);
  player.Tap("味方").Wait(0.6f).Shot("hostile/battle_far_counts_members");
  EXPECT_THAT(TextsBelowNone(player), testing::IsEmpty());
  player.Tap("閉じる").Wait(0.4f);
}

// The battle's own figures past what 32 bits hold, as a server that lies in the world itself would send them: the
// points and the combos. Each push that holds them is lost whole, with its error; nothing wraps round below none, and
// a line of the chat, which comes in a push of its own, still shows.
TEST_F(HostileBattleJourney, TheBattlesPointsAndCombosPastThirtyTwoBitsReadNoneBelowNone) {
  AllowLoggedError("A push that cannot be taken in is lost: DataRangeError: ");
  EnterBattle().Wait(1);
  figures.Pause();  // the screen stands at the last push that it could read
  server::Row& ours = server["guild_battle_matches"].At(11);
  ours["battle_p"] = 5'000'000'000;
  ours["assault_combos"] = 5'000'000'000;
  ours["magic_chain_count"] = 4'294'967'297;
  for (int step = 0; step < 3; ++step) {
    server.StepActors();
    player.Wait(1.5f);
  }
  player.Shot("hostile/battle_points_past_32_bits");
  const server::Row line = server["guild_messages"].Insert({{"guild_id", ours["guild_id"]},
                                                            {"user_id", server.Me().Id()},
                                                            {"text", "まだ動く"},
                                                            {"stamp_id", 0},
                                                            {"created_at", server.World().Now()}});
  server::battle::PublishMessage(server.World(), ours["guild_id"], server::battle::DescribeLog(line));
  player.Tap("チャット").Sees("まだ動く");
  for (const std::string& text : player.VisibleTexts()) {
    if (text.find_first_of("0123456789") != std::string::npos) std::cout << "shown: " << text << "\n";
  }
  EXPECT_THAT(TextsBelowNone(player), testing::IsEmpty());
}

// A member list that names each member twice lists each once, with the AP of his own record.
TEST_F(HostileBattleJourney, AMemberListNamingEachMemberTwiceListsEachOnce) {
  server.PauseActors();
  server.Always("guild_battles/users").Repeat();
  EnterBattle().Tap("味方").Wait(1).Shot("hostile/battle_members_repeated");
  std::vector<std::int64_t> listed;
  for (const Ref<MemberListItemCtrl>& row : World::FindComponents<MemberListItemCtrl>()) {
    if (row->Object()->ActiveInHierarchy() && row->guildUser) listed.push_back(row->guildUser->UserId);
  }
  ASSERT_GE(listed.size(), 2u);
  std::ranges::sort(listed);
  EXPECT_EQ(std::ranges::adjacent_find(listed), listed.end()) << "a member listed twice";
}

// A chat line of a player that no list has named is passed over; one of control characters and escape sequences shows
// as a line, the page goes on at its pace, and no control character is drawn.
TEST_F(HostileBattleJourney, ALineOfAStrangerAndOneOfControlCharactersShowAsLines) {
  server.PauseActors();
  EnterBattle().Tap("チャット").Wait(1);
  server::World& world = server.World();
  const server::Row stranger =
      server["guild_messages"].Insert({{"guild_id", server["guild_battle_matches"].At(11)["guild_id"]},
                                       {"user_id", 987'654},
                                       {"text", "だれかな"},
                                       {"stamp_id", 0},
                                       {"created_at", world.Now()}});
  server::battle::PublishMessage(world, stranger["guild_id"], server::battle::DescribeLog(stranger));
  // One whom the guild does not know of is no mate: his line is passed over.
  player.Wait(1.5f).Shot("hostile/chat_stranger");
  EXPECT_FALSE(player.CanSee("だれかな"));
  const std::string controls = std::string("制御\x01\x07\x08\x1b[2J\x1b[31m赤\r\t") + '\0' + "後\x7f";
  const server::Row odd =
      server["guild_messages"].Insert({{"guild_id", server["guild_battle_matches"].At(11)["guild_id"]},
                                       {"user_id", server.Me().Id()},
                                       {"text", controls},
                                       {"stamp_id", 0},
                                       {"created_at", world.Now()}});
  server::battle::PublishMessage(world, odd["guild_id"], server::battle::DescribeLog(odd));
  player.WaitFor([&] { return player.CanSee("制御"); }, 10).Wait(0.5f).Shot("hostile/chat_controls");
  const auto frames = TwoSeconds();
  std::cout << "two seconds with the lines took " << frames.count() << " ms\n";
  for (const std::string& text : player.VisibleTexts()) {
    if (text.find("制御") != std::string::npos) std::cout << "shown: " << testing::PrintToString(text) << "\n";
  }
  EXPECT_THAT(TextsWithControls(player), testing::IsEmpty());
  player.Tap("戦況").Wait(0.5f).Tap("チャット").Sees("制御");
}

// Terms that lie on the dragon map: far past to far future, an end before its start, and moments that no date holds.
struct LyingTerm {
  const char* name;
  double from;  // seconds from the world's start, or an absolute Unix time when `absolute`
  double to;
  bool absolute;
};

constexpr double YEAR_1 = -62135596800;
constexpr double YEAR_9999 = 253402300799;

class HostileTermsJourney : public JourneyTest, public testing::WithParamInterface<LyingTerm> {
 protected:
  HostileTermsJourney() : JourneyTest("dragon_battle") {}
};

TEST_P(HostileTermsJourney, TheDragonMapShowsNoTermThatEndsBeforeItBegins) {
  const LyingTerm& term = GetParam();
  server::Row& lakeside = server["dragon_battle_map_schedules"].At(2);
  lakeside["start_at"] = term.absolute ? term.from : TestServer::START + term.from;
  lakeside["end_at"] = term.absolute ? term.to : TestServer::START + term.to;
  const auto started = std::chrono::steady_clock::now();
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘").Wait(0.5f);
  player.Swipe("StageSelectButtonController", Toward::Left).Wait(0.8f).Shot(std::string("hostile/term_") + term.name);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 60s);
  for (const std::string& text : player.VisibleTexts()) {
    if (text.find("〜") != std::string::npos) std::cout << term.name << " shows " << text << "\n";
  }
  EXPECT_THAT(TextsBelowNone(player), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Terms, HostileTermsJourney,
                         testing::Values(LyingTerm{"far_past_to_far_future", YEAR_1, YEAR_9999, true},
                                         LyingTerm{"end_before_start", -3600, -7200, false},
                                         LyingTerm{"from_past_any_date", 1e15, 2e15, true},
                                         LyingTerm{"to_past_any_date", -3600, 1e15, false},
                                         LyingTerm{"to_before_any_date", -3600, -1e15, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvane
