// Another player's profile from the tap to its first still frame, and the follower list paged through.

#include <benchmark/benchmark.h>

#include <ctime>

#include "base/format.h"
#include "bench/bench_journey.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

constexpr std::int64_t SHOWN = 2;
constexpr int MEDALS = 40;
constexpr int FOLLOWERS = 1000;
constexpr int FOLLOWER_PAGES = FOLLOWERS / 20;

class Socialite : public BenchJourney {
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
    OpenPage("Page/BlockListPage").Sees("ブロック数");
    const double start = ThreadMilliseconds();
    OpenPage("Page/ProfilePage", {{"user_id", SHOWN}}).Sees("ミナモ");
    return ThreadMilliseconds() - start;
  }

  void PageFollowers(benchmark::State& state) {
    OpenPage("Page/FavListPage", {{"tab", 1}}).Sees("フォロワー数");
    timing = true;
    for (int page = 2; page <= FOLLOWER_PAGES; ++page) {
      if (page % 5 == 1) player.Tap(Target("rightButton").In("pagerFooter"));
      player.Tap(Target(std::to_string(page)).In("pagerFooter")).Sees(Target(Format("04_user_{0:000}", page * 20)));
    }
    timing = false;
    state.counters["frames"] = costs.frames;
    state.counters["frames_over_16ms"] = costs.slowFrames;
    state.counters["longest_frame_ms"] = costs.longest;
    state.counters["server_pages"] = server.Count("friends/followers");
  }

 private:
  void RunFrame() override {
    const double start = ThreadMilliseconds();
    JourneyTest::RunFrame();
    if (!timing) return;
    costs.Add(ThreadMilliseconds() - start);
  }

  bool timing = false;
  FrameCosts costs;
};

// Limit: 40 ms of the client's time.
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
}

// Limit: no frame over 16 ms.
void PageFollowers(benchmark::State& state) {
  for (auto _ : state) {
    Socialite game;
    game.PageFollowers(state);
  }
}

BENCHMARK(OpenProfile)->Name("Profile/open")->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PageFollowers)->Name("Profile/follower_paging")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
