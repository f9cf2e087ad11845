// What an answer of thirty thousand records costs a screen that makes a row for each: the guild's planned order for a
// battle slot, opened with such an answer as the preparation screen opens it, and the guild chat, given as many lines
// and a setting that shows them all once "more" is tapped; each counted until it holds still.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>
#include <string>

#include "base/date_time.h"
#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "bench/memory.h"
#include "common/chat/guild_chat_ctrl.h"
#include "engine/content/template.h"
#include "engine/scene/world.h"
#include "guildbattle/live/member_rank_popup.h"
#include "guildbattle/live/screens.h"
#include "model/core/model_loader.h"
#include "model/guild/guild_message.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/masters/global_setting.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/json_data.h"

namespace olvane {
namespace {

constexpr int RECORDS = 30000;

std::string MemberRankAnswer() {
  std::string users;
  for (int i = 1; i <= RECORDS; ++i) {
    users += fmt::format(R"({}{{"index": {}, "guild_user_id": {}, "label": "メンバー{}", "total_atk_dfn": {}}})",
                         i > 1 ? "," : "", i, i, i, 50000 - i);
  }
  return fmt::format(R"({{"users": {{"ally": [{}]}}}})", users);
}

class RankGame : public TimedJourney {
 public:
  using JourneyTest::player;
  using JourneyTest::SignIn;
};

void MemberRank(benchmark::State& state) {
  for (auto _ : state) {
    RankGame game;
    game.SignIn();
    const Data answer = JsonData(MemberRankAnswer());
    game.player.Wait(1);
    const double before = ResidentMegabytes();
    ResetPeak();
    game.StartTiming();
    game.InNextFrame(
        [&] { PopupManager::CreatePopup<MemberRankPopup>({.answer = answer, .dateTime = DateTime::Now()}); });
    game.player.Wait(3);
    game.StopTiming();
    game.Costs().Report(state, "Lists/member_rank_30000");
    state.counters["peak_growth_MB"] = PeakMegabytes() - before;
    state.counters["rows"] = static_cast<double>(World::Find("allyListTable")->ChildCount());
  }
}

// Limits: a frame of 50 ms at most by either clock, and however busy the machine, none waiting as long; 100 MB more at
// the peak, and no more rows than a guild holds.
LIMITED_BENCHMARK("Lists/member_rank_30000", MemberRank,
                  {WorkLimit("worst_ms", 50), TimeLimit("worst_wall_ms", 50), WaitLimit("worst_wait_ms", 50),
                   PeakLimit("peak_growth_MB", 100), CountLimit("rows", 100)})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

RecList<GuildMessage> ChatLines() {
  std::string lines;
  for (int id = RECORDS; id > 0; --id) {
    lines += fmt::format(R"({}{{"id": {}, "text": "今日もよろしく {}", "user_id": 2, "created_at": {}}})",
                         id < RECORDS ? "," : "", id, id, 1718150000 + id);
  }
  return JsonData("[" + lines + "]").AsList<GuildMessage>();
}

void GuildChat(benchmark::State& state) {
  for (auto _ : state) {
    RankGame game;
    game.SignIn();
    ModelLoader::Load("global_settings",
                      JsonData(fmt::format(R"([["id", "max_talk_count"], [1, {}]])", RECORDS)).To2DArray());
    const Ref<GuildChatCtrl> chat =
        Template::Load("GuildTop/GuildChatCtrl").Instantiate<GuildChatCtrl>(PopupManager::Instance()->Object());
    RecList<GuildMessage> lines = ChatLines();
    game.player.Wait(1);
    const double before = ResidentMegabytes();
    ResetPeak();
    game.StartTiming();
    game.InNextFrame([&] {
      chat->Init(std::move(lines), nullptr, nullptr, {});
      chat->OnClickShowMore();
    });
    game.player.Wait(3);
    game.StopTiming();
    game.Costs().Report(state, "Lists/guild_chat_30000");
    state.counters["peak_growth_MB"] = PeakMegabytes() - before;
    state.counters["rows"] = static_cast<double>(World::FindComponents<ListGuildChatCtrl>().size());
  }
}

// Limits: as the member rank's, and no more lines than a talk shows.
LIMITED_BENCHMARK("Lists/guild_chat_30000", GuildChat,
                  {WorkLimit("worst_ms", 50), TimeLimit("worst_wall_ms", 50), WaitLimit("worst_wait_ms", 50),
                   PeakLimit("peak_growth_MB", 100), CountLimit("rows", 300)})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
