#include "tests/support/world_figures.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "events/campaigns/capture_event_component.h"
#include "events/campaigns/event_daily_mission_list_popup.h"
#include "events/campaigns/home_bingo_mission_popup.h"
#include "events/campaigns/quiz_page.h"
#include "model/missions/mission.h"
#include "model/preferences/setting_home.h"
#include "server/capture.h"

namespace olvane {
namespace {

std::optional<std::int64_t> QuestionsOf(const Seen& seen, const Rec<Mission>& mission) {
  const server::Row* quiz = mission ? seen.world["mission_quizzes"].FindBy({{"mission_id", mission->Id}}) : nullptr;
  if (!quiz) return std::nullopt;
  return seen.world["mission_quiz_questions"].Count({{"mission_quiz_id", quiz->Id()}});
}

// The questions of the quiz that the page shows, as the world holds them.
std::optional<std::int64_t> QuestionsOfTheQuiz(const Seen& seen) {
  const Ref<QuizPage> page = World::FindComponent<QuizPage>();
  return QuestionsOf(seen, page ? page->ShownMission() : nullptr);
}

Rec<Mission> MissionOfTheDetail(const Seen& seen) {
  const Ref<HomeBingoMissionPopup> board = seen.Row<HomeBingoMissionPopup>();
  return board ? board->DetailMission() : nullptr;
}

// Whether the world holds a panel's mission as done and paid, as its detail then says, with no count: its open row is
// gone once the board's update pays it, and no reward of it waits.
bool IsRewardTaken(const Seen& seen, std::int64_t missionId) {
  if (seen.world["user_missions"].FindBy({{"user_id", seen.me}, {"mission_id", missionId}})) return false;
  return seen.world["user_mission_rewards"]
      .Where({{"user_id", seen.me}, {"mission_id", missionId}})
      .Filter([](const server::Row& row) { return row["deleted_at"].IsNull(); })
      .empty();
}

// How many questions the quiz of the panel in detail has, while the detail counts its right answers.
std::optional<std::int64_t> QuestionsOfTheDetail(const Seen& seen) {
  const Rec<Mission> mission = MissionOfTheDetail(seen);
  if (mission && IsRewardTaken(seen, mission->Id)) return std::nullopt;
  return QuestionsOf(seen, mission);
}

// What a panel's mission still needs, as the player's open mission in the world counts it.
std::optional<std::int64_t> LeftOfTheMission(const Seen& seen) {
  const Rec<Mission> mission = MissionOfTheDetail(seen);
  const server::Row* open =
      mission ? seen.world["user_missions"].FindBy({{"user_id", seen.me}, {"mission_id", mission->Id}}) : nullptr;
  return open ? std::optional((*open)["goal"].Int() - (*open)["amount"].Int()) : std::nullopt;
}

// Whether the board has shown what its answers brought: before, and where they failed, its badges count nothing yet.
bool IsBoardShown(const Seen& seen) {
  const Ref<HomeBingoMissionPopup> board = seen.Row<HomeBingoMissionPopup>();
  return board && board->BoardShown() != 0;
}

// The missions of a term (0 daily, 1 weekly) that are cleared and whose rewards wait, of those that still run, as the
// mission list that the board's buttons open shows them.
std::optional<std::int64_t> WaitingRewardsOfTerm(const Seen& seen, int term) {
  if (!IsBoardShown(seen)) return std::nullopt;
  return std::ssize(seen.world["user_general_missions"]
                        .Where({{"user_id", seen.me}, {"term_kind", term}})
                        .Filter([&](const server::Row& mission) {
                          return mission["expired_at"] > seen.world.Now() && !mission["cleared_at"].IsNull() &&
                                 mission["received_at"].IsNull();
                        }));
}

std::optional<std::int64_t> WaitingRewardsOfTheSeason(const Seen& seen) {
  if (!IsBoardShown(seen)) return std::nullopt;
  return std::ssize(
      seen.world["user_season_missions"].Where({{"user_id", seen.me}}).Filter([&](const server::Row& row) {
        return row["expired_at"] > seen.world.Now() && !row["cleared_at"].IsNull() && row["deleted_at"].IsNull();
      }));
}

constexpr char LINE_REWARD[] = "ビンゴ達成の報酬です。";

// The presents that the world sent for the lines of the board that the popup shows at their latest sending, of its
// first line reward: one a line.
std::optional<std::vector<const server::Row*>> LatestLinePresents(const Seen& seen) {
  // The effect's reward and its words stand side by side, where a panel's words are a picture of their own.
  const Ref<SceneObject> effect = seen.label.Parent();
  const Ref<HomeBingoMissionPopup> board = seen.Row<HomeBingoMissionPopup>();
  if (!board || !effect || !effect->Find("ItemThumb/NumTen") || !effect->Find("Text/Num")) return std::nullopt;
  const server::Rows rewards =
      seen.world["bingo_mission_board_rewards"].Where({{"bingo_mission_board_id", board->BoardShown()}, {"bingo", 1}});
  if (rewards.empty()) return std::nullopt;
  const server::Row& first = *std::ranges::min_element(rewards, {}, [](const server::Row& row) { return row.Id(); });
  std::vector<const server::Row*> latest;
  for (const server::Row& present : seen.world["presents"].Where({{"user_id", seen.me}, {"reason", LINE_REWARD}})) {
    if (present["item_id"] != first["item_id"] || present["card_id"] != first["card_id"]) continue;
    if (!latest.empty() && present["created_at"] < (*latest.front())["created_at"]) continue;
    if (!latest.empty() && (*latest.front())["created_at"] < present["created_at"]) latest.clear();
    latest.push_back(&present);
  }
  if (latest.empty()) return std::nullopt;
  return latest;
}

// The amount of the reward that the medal points reach next, on the event's frame and in its daily view, as the
// event's rewards in the world give it.
std::optional<std::int64_t> NextCaptureReward(const Seen& seen) {
  const Ref<CaptureEventComponent> event = World::FindComponent<CaptureEventComponent>();
  const Rec<CaptureReward> shown = event ? event->NextRewardShown() : nullptr;
  const server::Row* reward = shown ? seen.world["capture_rewards"].Find(shown->Id) : nullptr;
  return reward && !(*reward)["amount"].IsNull() ? std::optional((*reward)["amount"].Int()) : std::nullopt;
}

// The medal points that the event's frame and its daily view count, each under its caption メダルP: what the world
// counted, and what the field has gained since and not yet sent. The counter runs to a new total in half a second.
std::optional<std::int64_t> MedalPointsCounted(const Seen& seen) {
  const server::Row* mine = seen.world["user_captures"].FindBy({{"user_id", seen.me}});
  if (!mine) return std::nullopt;
  return (*mine)["point"].Int() + Setting::Home::SavedCaptureP();
}
constexpr double MEDAL_COUNTER_LAG = 0.8;
// The home's event frame looks at the records every 0.3 s.
constexpr double HOME_BEAT_LAG = 0.3 + FIGURE_LAG;

// The reward of the mission that the player has in hand today, which the home's デイリー button shows and the day's
// list marks as the one being played: the newest of the player's rows of today's missions while it is open, today's
// first mission before any; none once today's last is cleared, where the button shows the lottery slimes instead.
const server::Row* MissionInHand(const Seen& seen) {
  const server::Rows today = server::TodayCaptureMissions(seen.world);
  if (today.empty()) return nullptr;
  const server::Row* newest = nullptr;
  for (const server::Row& mine : seen.world["user_event_missions"].Where({{"user_id", seen.me}})) {
    const bool isToday = std::ranges::any_of(
        today, [&](const server::Row& mission) { return mission.Id() == mine["event_mission_id"].Int(); });
    if (isToday && (!newest || mine.Id() > newest->Id())) newest = &mine;
  }
  if (!newest) return &today.front().get();
  return (*newest)["state"].Int() == 0 ? seen.world["event_missions"].Find((*newest)["event_mission_id"]) : nullptr;
}

// The lottery slimes still to come today, which the home's button and the day's list count alike.
std::optional<std::int64_t> LotterySlimesLeft(const Seen& seen) {
  const server::Row* mine = seen.world["user_captures"].FindBy({{"user_id", seen.me}});
  return mine ? std::optional((*mine)["rest_lottery_count"].Int()) : std::nullopt;
}

// A row of the event's daily missions, by its mission in the world.
const server::Row* MissionOfTheRow(const Seen& seen) {
  const Ref<EventDailyMissionListItem> row = seen.Row<EventDailyMissionListItem>();
  return row ? seen.world["event_missions"].Find(row->ShownId()) : nullptr;
}

// How far the player has come in the row's mission: its goal once cleared, nothing before it is reached.
std::optional<std::int64_t> ProgressOfTheRow(const Seen& seen) {
  const server::Row* mission = MissionOfTheRow(seen);
  if (!mission) return std::nullopt;
  const server::Row* mine =
      seen.world["user_event_missions"].FindBy({{"user_id", seen.me}, {"event_mission_id", mission->Id()}});
  if (!mine) return 0;
  return (*mine)["state"].Int() != 0 ? (*mission)["goal"].Int() : (*mine)["amount"].Int();
}

WORLD_FIGURES {
  return {
      {"totalCapturePLabel", "", &MedalPointsCounted, 0, MEDAL_COUNTER_LAG},
      {"dailyUITotalCapturePLabel", "", &MedalPointsCounted, 0, MEDAL_COUNTER_LAG},
      {"nextRewardAmountLabel", "", &NextCaptureReward},
      // The day's mission on the home's デイリー button: its reward, written from two on, as its row in the list
      // writes it; and once the day's missions are done, the lottery slimes left, as the list's banner counts them.
      {"dailyMissionRewardAmount", "CaptureEventInfoFrame",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* mission = MissionInHand(seen);
         const std::int64_t amount = mission ? (*mission)["item_amount"].Int() : 0;
         return amount > 1 ? std::optional(amount) : std::nullopt;
       },
       0, HOME_BEAT_LAG},
      {"lotterySlime", "lotterySlimeFrame", &LotterySlimesLeft, 0, HOME_BEAT_LAG},
      {"remainLotterySlimeCountLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const std::optional<std::int64_t> left = LotterySlimesLeft(seen);
         return left && *left > 0 ? left : std::nullopt;
       }},
      {"dailyUINextRewardAmountLabel", "", &NextCaptureReward},
      // Each of the event's daily missions: how far it has come of its goal, and its reward's amount.
      {"missionProgressCountLabel", "", &ProgressOfTheRow},
      {"missionProgressCountLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* mission = MissionOfTheRow(seen);
         return mission ? std::optional((*mission)["goal"].Int()) : std::nullopt;
       },
       1},
      {"rewardItemAmountLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* mission = MissionOfTheRow(seen);
         return mission ? std::optional((*mission)["item_amount"].Int()) : std::nullopt;
       }},
      // A panel's detail: "達成まであと2回", and a quiz's "1/3問正解！", whose second figure is how many questions it
      // has.
      {"MissionStatus", "HomeBingoRoot", &LeftOfTheMission},
      {"MissionQuizStatus", "HomeBingoRoot", &QuestionsOfTheDetail, 1},
      // "(2/3問)": the second figure is how many questions the quiz has.
      {"MissionProgressLabel", "QuizPage", &QuestionsOfTheQuiz, 1},
      {"QuizProgressionSprite", "QuizPage", &QuestionsOfTheQuiz, 0, FIGURE_LAG,
       "the question the player has reached, which the device keeps, not the server", nullptr, Shows::SpriteDigits},
      // The badges of the buttons to the mission list's tabs: the rewards that wait on each.
      {.label = "NumLabel",
       .within = "dailyBadgeCtrls",
       .reads = [](const Seen& seen) { return WaitingRewardsOfTerm(seen, 0); },
       .hidesAtZero = "dailyBadgeCtrls"},
      {.label = "NumLabel",
       .within = "weeklyBadgeCtrls",
       .reads = [](const Seen& seen) { return WaitingRewardsOfTerm(seen, 1); },
       .hidesAtZero = "weeklyBadgeCtrls"},
      {.label = "NumLabel",
       .within = "eventBadgeCtrls",
       .reads = &WaitingRewardsOfTheSeason,
       .hidesAtZero = "eventBadgeCtrls"},
      // The board's words on its complete lines: as many as the world holds complete on the board shown.
      {"linesDoneLabel", "HomeBingoRoot",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<HomeBingoMissionPopup> board = seen.Row<HomeBingoMissionPopup>();
         const server::Row* mine = board ? seen.world["user_bingo_mission_boards"].FindBy(
                                               {{"user_id", seen.me}, {"bingo_mission_board_id", board->BoardShown()}})
                                         : nullptr;
         if (!mine) return std::nullopt;
         std::int64_t lines = 0;
         for (int n = 1; n <= 8; ++n) lines += (*mine)["bingo" + std::to_string(n)].Bool() ? 1 : 0;
         return lines;
       }},
      // The lines' effect, which plays under the board's blocker: what their reward brought, in two digits, and how
      // many lines the board's update made.
      {"ItemThumb", "HomeBingoRoot",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const auto presents = LatestLinePresents(seen);
         if (!presents) return std::nullopt;
         std::int64_t amount = 0;
         for (const server::Row* present : *presents)
           amount += (*present)["amount"].IsNull() ? 1 : (*present)["amount"].Int();
         constexpr std::int64_t DRAWN_UP_TO = 99;
         return amount <= DRAWN_UP_TO ? std::optional(amount) : std::nullopt;
       },
       0, FIGURE_LAG, "", nullptr, Shows::SpriteDigits, "", "", true},
      {"Text", "HomeBingoRoot",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const auto presents = LatestLinePresents(seen);
         return presents ? std::optional(std::ssize(*presents)) : std::nullopt;
       },
       0, FIGURE_LAG, "", nullptr, Shows::SpriteDigits, "", "", true},
  };
}

// A panel of the bingo board opens the detail of its own mission, whose quiz then names it.
RECORD_ROWS {
  return {{[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<HomeBingoMissionPopup> board = touched.GetInParent<HomeBingoMissionPopup>();
             const Rec<Mission> mission = board ? board->MissionOfPanel(touched) : nullptr;
             return mission ? std::optional(mission->Id) : std::nullopt;
           },
           "mission_id",
           []() -> std::optional<std::int64_t> {
             const Ref<HomeBingoMissionPopup> board = World::FindComponent<HomeBingoMissionPopup>();
             if (!board || !board->ShowsDetail() || !board->DetailMission()) return std::nullopt;
             return board->DetailMission()->Id;
           }}};
}

}  // namespace
}  // namespace olvane
