#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "common/chat/guild_chat_ctrl.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/world.h"
#include "guild/guild_page.h"
#include "guild/screens.h"
#include "home/settings/screens.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

constexpr int MEMBERS = 50;
constexpr int MESSAGES = 300;

// The player's guild, full to fifty, with three hundred lines in its chat.
class CrowdedGuild : public OpeningJourney {
 public:
  CrowdedGuild() {
    server["guilds"].At(1).Set({{"capacity", MEMBERS}, {"users_count", MEMBERS}});
    server["global_settings"].First()["max_talk_count"] = MESSAGES;
    const auto present = server["guild_users"].Count({{"guild_id", 1}});
    for (auto n = present; n < MEMBERS; ++n) {
      const server::Row& user = server["users"].Insert({{"label", "団員" + std::to_string(n)},
                                                        {"level", 10 + n},
                                                        {"leader_card_id", 10008},
                                                        {"atk_dfn_sum", 40000 + n * 1000}});
      server["guild_users"].Insert({{"user_id", user.Id()},
                                    {"guild_id", 1},
                                    {"label", user["label"]},
                                    {"level", user["level"]},
                                    {"leader_card_id", 10008},
                                    {"atk_dfn_sum", user["atk_dfn_sum"]},
                                    {"joinday", server.World().Now() - 86400 * 30},
                                    {"login_at", server.World().Now() - 3600}});
    }
    for (int i = 0; i < MESSAGES; ++i) {
      server["guild_messages"].Insert({{"guild_id", 1},
                                       {"user_id", 2 + i % 7},
                                       {"created_at", server.World().Now() - (MESSAGES - i) * 60},
                                       {"stamp_id", i % 5 == 0 ? 1 + i % 10 : 0},
                                       {"text", i % 5 == 0 ? "" : "今日もよろしくお願いします " + std::to_string(i)}});
    }
    server.PauseActors();
    StartGame();
  }

  // From the tap on the footer to the first frame in which the page holds still.
  void Open() {
    TimeOpening([&] {
      OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Talk});
      player.Sees("今日もよろしくお願いします 299");
    });
  }

  // Shows every line, then scrolls from top to bottom and back, a step a frame. Gives the most allocations a frame.
  std::size_t ScrollThroughTheChat() {
    player.Tap("もっと見る").Wait(1);
    const Ref<ScrollView> view = PageManager::GetCurrentPage()->Object()->FindById("ScrollPanel")->Get<ScrollView>();
    std::size_t most = 0;
    for (int pass = 0; pass < 2; ++pass) {
      most = 0;
      for (float amount = 0; amount <= 1.0f; amount += 0.01f) {
        view->SetAmount(pass == 0 ? amount : 1 - amount);
        const std::size_t before = ThreadAllocationCount();
        RunFrame();
        most = std::max(most, ThreadAllocationCount() - before);
      }
    }
    return most;
  }

  std::size_t StillFramesElsewhere() {
    OpenPage<SettingsTopPage>();
    player.Wait(1);
    return StillFrames();
  }

  // The same frames without moving: what the frame costs whatever the list does. Two seconds of them, as what the
  // game does each second (the header's clock among it) falls in one frame of every sixty.
  std::size_t StillFrames() {
    constexpr int FRAMES = 120;
    std::size_t most = 0;
    for (int i = 0; i < FRAMES; ++i) {
      const std::size_t before = ThreadAllocationCount();
      RunFrame();
      most = std::max(most, ThreadAllocationCount() - before);
    }
    return most;
  }
};

void OpenGuild(benchmark::State& state) {
  CrowdedGuild guild;
  guild.Open();  // the first also fetches the pictures
  for (auto _ : state) guild.Open();
  guild.StayPaced();
  guild.Report(state);
}

void ScrollGuildChat(benchmark::State& state) {
  CrowdedGuild guild;
  guild.Open();
  for (auto _ : state) {
    const auto scrolling = static_cast<double>(guild.ScrollThroughTheChat());
    const auto idle = static_cast<double>(guild.StillFramesElsewhere());
    state.counters["allocations_per_frame"] = scrolling;
    state.counters["idle_frame_allocations"] = idle;
    state.counters["allocations_of_the_chat"] = scrolling - idle;
  }
}

// Another guild whose answer claims a capacity far beyond any guild's.
class HugeCapacityGuild : public OpeningJourney {
 public:
  HugeCapacityGuild() {
    server["guilds"].At(10)["capacity"] = 50000;
    server.PauseActors();
    StartGame();
  }

  void Open() {
    TimeOpening([&] { OpenPage<GuildPage>({.guildId = 10}).Sees("黒猫商会"); });
  }
};

void OpenGuildClaimingHugeCapacity(benchmark::State& state) {
  HugeCapacityGuild guild;
  guild.Open();
  for (auto _ : state) guild.Open();
  guild.StayPaced();
  guild.Report(state);
}

// Limit: 50 ms of CPU and by the wall clock, and however busy the machine, no wait as long; once open, no frame of a
// second at the player's pace over 3 ms.
const std::vector<Limit> OPENING_LIMITS =
    WithPacedFrames({WorkLimit("cpu_ms", 50), TimeLimit("client_wall_ms", 50), WaitLimit("client_waited_ms", 50)}, 3);
LIMITED_BENCHMARK("Guild/open", OpenGuild, OPENING_LIMITS)->Iterations(10)->Unit(benchmark::kMillisecond);
// Limit: as an ordinary guild's: such a guild gets no more places than the most that a guild has.
LIMITED_BENCHMARK("Guild/open_huge_capacity", OpenGuildClaimingHugeCapacity, OPENING_LIMITS)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
// Limit: no allocation once the rows exist, beyond what an idle frame of another page makes (the harness's own).
LIMITED_BENCHMARK("Guild/chat_scroll", ScrollGuildChat, {CountLimit("allocations_of_the_chat", 0)})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
