// Another player's profile from the tap to its first still frame, and the follower list paged through.

#include <benchmark/benchmark.h>

#include <ctime>

#include "base/format.h"
#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "shell/pages/page_manager.h"
#include "social/block/screens.h"
#include "social/fav/screens.h"
#include "social/profile/screens.h"

namespace olvane {
namespace {

constexpr std::int64_t SHOWN = 2;
constexpr int MEDALS = 40;
constexpr int FOLLOWERS = 1000;
constexpr int FOLLOWER_PAGES = FOLLOWERS / 20;

class Socialite : public OpeningJourney {
 public:
  Socialite() {
    for (int medal = 0; medal < MEDALS; ++medal) {
      server["user_titles"].Insert({{"user_id", SHOWN}, {"title_id", 11 + medal % 9}, {"rank", medal % 30 + 1}});
    }
    for (int follower = 0; follower < FOLLOWERS; ++follower) {
      const std::int64_t id = 5001 + follower;
      server["users"].Insert({{"id", id},
                              {"label", "フォロワー" + std::to_string(follower)},
                              {"level", 10 + follower % 80},
                              {"atk_dfn_sum", 40000 + follower * 37},
                              {"leader_card_id", 10008},
                              {"is_rookie", false},
                              {"invite_code", std::to_string(700000000 + follower)}});
      server["user_favs"].Insert({{"user_id", id},
                                  {"fav_user_id", 1},
                                  {"silent", false},
                                  {"mutual", false},
                                  {"_at", TestServer::START - 60.0 * follower}});
    }
    SignIn();
  }

  // From the request to the page holding still.
  double OpenProfile() {
    OpenPage<BlockListPage>().Sees("ブロック数");
    const double start = ThreadMilliseconds();
    TimeOpening([&] { OpenPage<ProfilePage>({.userId = SHOWN}).Sees("ミナモ"); });
    return ThreadMilliseconds() - start;
  }

  void PageFollowers(benchmark::State& state) {
    OpenPage<FavListPage>({.tab = FavListTab::FollowerList}).Sees("フォロワー数");
    timer.Start();
    for (int page = 2; page <= FOLLOWER_PAGES; ++page) {
      if (page % 5 == 1) player.Tap(Target("rightButton").In("pagerFooter"));
      player.Tap(Target(std::to_string(page)).In("pagerFooter")).Sees(Target(Format("04_user_{0:000}", page * 20)));
    }
    timer.Stop();
    state.counters["frames"] = timer.costs.frames;
    state.counters["frames_over_16ms"] = timer.costs.slowFrames;
    state.counters["longest_frame_ms"] = timer.costs.longest;
    state.counters["longest_frame_wall_ms"] = timer.costs.longestWall;
    state.counters["longest_frame_wait_ms"] = timer.costs.longestWait;
    state.counters["server_pages"] = server.Count("friends/followers");
  }
};

void OpenProfile(benchmark::State& state) {
  Socialite game;
  game.OpenProfile();  // also loads the pictures
  double longest = 0;
  for (auto _ : state) {
    const double spent = game.OpenProfile();
    longest = std::max(longest, spent);
    state.SetIterationTime(spent / 1e3);
  }
  state.counters["longest_ms"] = longest;
  game.StayPaced();
  game.Report(state);
}

void PageFollowers(benchmark::State& state) {
  for (auto _ : state) {
    Socialite game;
    game.PageFollowers(state);
  }
}

// Limit: 40 ms of the client's time, by its CPU and by the wall clock, and however busy the machine, no wait as long;
// once open, no frame of a second at the player's pace over 3 ms.
LIMITED_BENCHMARK("Profile/open", OpenProfile,
                  WithPacedFrames({WorkLimit("longest_ms", 40), TimeLimit("client_wall_ms", 40),
                                   WaitLimit("client_waited_ms", 40)},
                                  3))
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Limit: no frame over a frame's budget, by either clock, and however busy the machine, none that waits as long.
LIMITED_BENCHMARK("Profile/follower_paging", PageFollowers,
                  {WorkLimit("longest_frame_ms", FrameCosts::BUDGET_MS),
                   TimeLimit("longest_frame_wall_ms", FrameCosts::BUDGET_MS),
                   WaitLimit("longest_frame_wait_ms", FrameCosts::BUDGET_MS)})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
