#include "server/population.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>
#include <set>
#include <thread>

#include "server/codec.h"
#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

using testing::ElementsAre;

// Acts only in worlds that hold the table "population_test", so that no other test meets it.
ACTOR("population test", 10) {
  if (!world.Has("population_test")) return;
  world["population_test"].Insert({{"at", at}, {"now", world.Now()}, {"luck", world.Random(0, 1'000'000)}});
  world.Publish("population", {{"at", at}});
}

// Changes only the world, in worlds that hold the table "population_quiet".
ACTOR("population quiet test", 20) {
  if (world.Has("population_quiet")) world["population_quiet"].Insert({{"at", at}});
}

class PopulationTest : public testing::Test {
 protected:
  std::int64_t NextPush(const std::string& channel, const char* key = "n") {
    const int before = server.Holding();
    auto poll = std::async(std::launch::async, [this, channel] { return client.Get("sub/" + channel); });
    // A push already waiting answers at once; otherwise the poll is held until the next one.
    while (poll.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready && server.Holding() == before) {
    }
    if (poll.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) return -1;
    const PlainClient::Response response = poll.get();
    return response.status == 200 ? FromMessagePack(response.body)[key].Int() : -1;
  }

  std::vector<std::int64_t> ActMoments() {
    std::vector<std::int64_t> moments;
    for (const Row& row : server["population_test"].All()) moments.push_back(row["at"].Int());
    return moments;
  }

  TestServer server;
  PlainClient client{server};
};

TEST_F(PopulationTest, StampsEveryPushLaterThanTheLastEvenWithinOneSecond) {
  std::int64_t last = 0;
  for (int n = 0; n < 3; ++n) {
    server.Publish("a", {{"n", n}}, true);
    const std::int64_t stamp = NextPush("a", "sended_at");
    EXPECT_GT(stamp, last);
    last = stamp;
  }
  EXPECT_GT(server.World().NextStamp(), last);
  server.Publish("a", {{"n", 9}, {"sended_at", 5}}, true);
  EXPECT_EQ(NextPush("a", "sended_at"), 5) << "a stamp given by the publisher is kept";
}

TEST_F(PopulationTest, TestsCanDropRepeatDelayAndReorderPushes) {
  server.DropNextPush("a");
  server.RepeatNextPush("a");
  for (int n = 1; n <= 2; ++n) server.Publish("a", {{"n", n}});
  EXPECT_EQ(NextPush("a"), 2);
  EXPECT_EQ(NextPush("a"), 2);

  server.SwapNextPushes("a");
  for (int n = 3; n <= 4; ++n) server.Publish("a", {{"n", n}});
  EXPECT_EQ(NextPush("a"), 4);
  EXPECT_EQ(NextPush("a"), 3);

  server.DelayNextPush("a", 3);
  server.Publish("a", {{"n", 5}});
  const int before = server.Holding();
  auto poll = std::async(std::launch::async, [this] { return client.Get("sub/a"); });
  while (server.Holding() == before) std::this_thread::yield();
  server.SetNow(TestServer::START + 2);
  EXPECT_EQ(server.Holding(), before + 1) << "a delayed push waits for its moment";
  server.SetNow(TestServer::START + 3);
  EXPECT_EQ(FromMessagePack(poll.get().body)["n"], 5);
}

TEST_F(PopulationTest, ActorsActOnASeededScheduleAndCatchUpAfterAJump) {
  server["population_test"].Insert({{"at", 0}, {"now", 0}});
  server["population_test"].Clear();
  for (int second = 1; second <= 60; ++second) server.SetNow(TestServer::START + second);
  const std::vector<std::int64_t> moments = ActMoments();
  ASSERT_GE(moments.size(), 4U);
  ASSERT_LE(moments.size(), 13U);
  for (std::size_t i = 1; i < moments.size(); ++i) {
    EXPECT_GE(moments[i] - moments[i - 1], 5);
    EXPECT_LE(moments[i] - moments[i - 1], 15);
  }

  TestServer again;
  again["population_test"].Insert({{"at", 0}, {"now", 0}});
  again["population_test"].Clear();
  again.SetNow(TestServer::START + 60);  // one jump: each missed moment is acted for, at its own time
  std::vector<std::int64_t> replayed;
  for (const Row& row : again["population_test"].All()) replayed.push_back(row["at"].Int());
  EXPECT_EQ(replayed, moments) << "the same seed gives the same schedule";
}

// The player's requests draw from the world's luck as often as the taps make them, which load changes: an act's luck
// comes of the seed, the actor and its moment alone, however many draws came before it.
TEST_F(PopulationTest, AnActsLuckIsItsOwnWhateverThePlayerDrewBefore) {
  const auto lucks = [](TestServer& world, int drawsBetween) {
    world["population_test"].Insert({{"at", 0}, {"now", 0}});
    world["population_test"].Clear();
    for (int second = 1; second <= 60; ++second) {
      for (int draw = 0; draw < drawsBetween * second % 7; ++draw) world.World().Random(0, 9);
      world.SetNow(TestServer::START + second);
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> acts;
    for (const Row& row : world["population_test"].All()) acts.emplace_back(row["at"].Int(), row["luck"].Int());
    return acts;
  };
  TestServer quiet, busy;
  const auto seen = lucks(quiet, 0);
  ASSERT_GE(seen.size(), 4U);
  EXPECT_EQ(lucks(busy, 3), seen);
  std::set<std::int64_t> distinct;
  for (const auto& [at, luck] : seen) distinct.insert(luck);
  EXPECT_EQ(distinct.size(), seen.size()) << "each moment draws anew";
  TestServer untouched;
  EXPECT_EQ(quiet.World().Random(0, 1'000'000), untouched.World().Random(0, 1'000'000))
      << "the acts left the player's own luck as it was";
}

// The journal that compares two runs of a seed names each act that changed the world or published, by its actor, its
// moment from the world's birth, its pushes and what they told, and nothing of an act that did neither; the same seed
// writes the same journal.
TEST_F(PopulationTest, TheJournalOfMovesNamesEachActThatDidSomething) {
  const auto journal = [](TestServer& world, bool acts) {
    if (acts) {
      for (const char* table : {"population_test", "population_quiet"}) {
        world[table].Insert({{"at", 0}});
        world[table].Clear();
      }
    }
    world.World().movesJournal.emplace();
    for (int second = 1; second <= 60; ++second) world.SetNow(TestServer::START + second);
    return *world.World().movesJournal;
  };
  const std::vector<std::string> moves = journal(server, true);
  std::vector<std::string> ours;
  std::set<std::string> told;
  for (const std::string& line : moves) {
    if (!line.starts_with("population test at ")) continue;
    ours.push_back(line.substr(0, line.rfind(' ')));
    told.insert(line.substr(line.rfind(' ')));
  }
  std::vector<std::string> expected;
  for (const std::int64_t at : ActMoments()) {
    expected.push_back(fmt::format("population test at {}: 1 pushes", at - server.World().BornAt()));
  }
  ASSERT_GE(expected.size(), 4U);
  EXPECT_EQ(ours, expected);
  EXPECT_EQ(told.size(), ours.size()) << "each push told its own moment";
  std::vector<std::string> quiet;
  for (const std::string& line : moves) {
    if (line.starts_with("population quiet test at ")) quiet.push_back(line);
  }
  ASSERT_EQ(quiet.size(), server["population_quiet"].Count());
  for (const std::string& line : quiet) EXPECT_THAT(line, testing::HasSubstr(": 0 pushes ")) << "a move of no push";

  // A push of the player's own before them moves every stamp after it, which the journal leaves out.
  TestServer again;
  again.World().Publish("elsewhere", {{"n", 1}});
  EXPECT_EQ(journal(again, true), moves) << "the same seed";
  TestServer idle;
  for (const std::string& line : journal(idle, false)) EXPECT_FALSE(line.starts_with("population test")) << line;
}

TEST_F(PopulationTest, PausedActorsActOnlyWhenStepped) {
  server["population_test"].Insert({{"at", 0}, {"now", 0}});
  server["population_test"].Clear();
  server.PauseActors();
  server.SetNow(TestServer::START + 120);
  EXPECT_TRUE(ActMoments().empty());
  server.StepActors();
  EXPECT_THAT(ActMoments(), ElementsAre(static_cast<std::int64_t>(TestServer::START) + 120));
  EXPECT_EQ(NextPush("population", "at"), static_cast<std::int64_t>(TestServer::START) + 120);
}

// Answers given while the others stood still told of a world without their moves: what they do once they move again
// is dated then, never at the moments that passed meanwhile.
TEST_F(PopulationTest, ActorsLetGoActNowForTheMomentsTheyStoodStillThrough) {
  server["population_test"].Insert({{"at", 0}, {"now", 0}});
  server["population_test"].Clear();
  server.PauseActors();
  for (int second = 1; second <= 60; ++second) server.SetNow(TestServer::START + second);
  server.PauseActors(false);
  for (int second = 61; second <= 90; ++second) server.SetNow(TestServer::START + second);
  ASSERT_FALSE(server["population_test"].All().empty());
  for (const Row& row : server["population_test"].All()) {
    EXPECT_GT(row["at"].Int(), TestServer::START + 60);
    EXPECT_EQ(row["at"], row["now"]);
  }
}

TEST_F(PopulationTest, FindsAGuildsMembersAndPicksAmongTheOthers) {
  World& world = server.World();
  const Rows members = MembersOf(world, 1);
  ASSERT_GE(members.size(), 2U);
  EXPECT_EQ(PlayersOf(world, 1).size(), members.size());
  for (int draw = 0; draw < 20; ++draw) {
    const Row* picked = PickMember(world, 1, "population test", members[0].get()["user_id"]);
    ASSERT_NE(picked, nullptr);
    EXPECT_FALSE((*picked)["user_id"] == members[0].get()["user_id"]);
  }
  EXPECT_EQ(PickMember(world, 999, "population test"), nullptr);
  EXPECT_TRUE(MembersOf(world, nullptr).empty());
}

}  // namespace
}  // namespace olvane::server
