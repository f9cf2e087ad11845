#include <array>

#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

constexpr int kPanels = 9;
constexpr int kQuizKind = 400;
// The three board places of each line, numbered as the board's panels: rows, then columns, then diagonals.
constexpr std::array<std::array<int, 3>, 8> kLines{
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};

Rows BoardMissions(World& world, const Value& boardId) {
  return world["missions"].Where({{"bingo_mission_board_id", boardId}}).SortBy("bingo_mission_board_location");
}

Row* OpenRowOf(World& world, Id userId, const Value& missionId) {
  return world["user_missions"].FindBy({{"user_id", userId}, {"mission_id", missionId}});
}

// The reward of a panel cleared by play, which the board pays once it is brought up to date.
Row* WaitingRewardOf(World& world, Id userId, const Value& missionId) {
  Row* reward = world["user_mission_rewards"].FindBy({{"user_id", userId}, {"mission_id", missionId}});
  return reward && (*reward)["deleted_at"].IsNull() ? reward : nullptr;
}

void Pay(World& world, Id userId, const Rows& rewards, std::int64_t times, const std::string& reason) {
  for (const Row& reward : rewards) {
    for (std::int64_t i = 0; i < times; ++i) SendPresent(world, userId, reward, reason);
  }
}

void StartBoard(World& world, Id userId, const Row& board) {
  world["user_bingo_mission_boards"].Insert({{"user_id", userId}, {"bingo_mission_board_id", board.Id()}});
  for (const Row& mission : BoardMissions(world, board.Id())) {
    const Row start{{"user_id", userId}, {"mission_id", mission.Id()}, {"amount", 0}};
    world["user_missions"].Insert(mission.Only({"kind", "goal"}).With(start));
  }
}

// Clears what is done on one board and tells which panels, lines and whether the board that brought.
Row UpdateBoard(World& world, Id userId, Row& userBoard) {
  const Value boardId = userBoard["bingo_mission_board_id"];
  List panels;
  std::array<bool, kPanels + 1> isCleared{};
  for (const Row& mission : BoardMissions(world, boardId)) {
    const std::int64_t place = mission["bingo_mission_board_location"].Int();
    if (place < 1 || place > kPanels) continue;
    Row* open = OpenRowOf(world, userId, mission.Id());
    Row* waiting = open ? nullptr : WaitingRewardOf(world, userId, mission.Id());
    if ((open && !((*open)["amount"] < (*open)["goal"])) || waiting) {
      if (open) world["user_missions"].Erase(open->Id());
      if (waiting) world["user_mission_rewards"].Erase(waiting->Id());
      const Rows rewards = world["mission_rewards"].Where({{"mission_id", mission.Id()}});
      Pay(world, userId, rewards, 1, "「" + mission["label"].Text() + "」の達成報酬です。");
      panels.push_back(place);
      open = nullptr;
    }
    isCleared[place] = open == nullptr;
  }

  List lines;
  const Rows lineRewards =
      world["bingo_mission_board_rewards"].Where({{"bingo_mission_board_id", boardId}, {"bingo", 1}});
  for (std::size_t n = 0; n < kLines.size(); ++n) {
    const std::string column = "bingo" + std::to_string(n + 1);
    const bool isFull = isCleared[kLines[n][0]] && isCleared[kLines[n][1]] && isCleared[kLines[n][2]];
    if (!isFull || userBoard[column].Bool()) continue;
    userBoard[column] = true;
    lines.push_back(static_cast<std::int64_t>(n + 1));
    Pay(world, userId, lineRewards, 1, "ビンゴ達成の報酬です。");
  }

  bool isComplete = !panels.empty();
  for (int place = 1; place <= kPanels; ++place) isComplete = isComplete && isCleared[place];
  if (isComplete) {
    userBoard["deleted_at"] = world.Now();
    const Rows completion =
        world["bingo_mission_board_rewards"].Where({{"bingo_mission_board_id", boardId}, {"completed", true}});
    Pay(world, userId, completion, 1, "ビンゴカードコンプリートの報酬です。");
  }
  return {{"bingo_mission_board_id", boardId}, {"panel", panels}, {"bingo", lines}, {"complete", isComplete}};
}

}  // namespace

// Without a form. A completed board hands over to the board that follows it, which is then brought up to date too.
GET_ROUTE("bingo_missions/update") {
  List boards;
  for (Row& userBoard : request.Mine("user_bingo_mission_boards").SortBy("id")) {
    if (!userBoard["deleted_at"].IsNull()) continue;
    Row entry = UpdateBoard(world, request.userId, userBoard);
    if (entry["complete"].Bool()) {
      if (Row* next = world["bingo_mission_boards"].FindBy({{"parent_id", userBoard["bingo_mission_board_id"]}})) {
        StartBoard(world, request.userId, *next);
      }
    }
    boards.push_back(std::move(entry));
  }
  for (Row& started : request.Mine("user_bingo_mission_boards").SortBy("id")) {
    const bool isListed = std::ranges::any_of(boards, [&](const Value& entry) {
      return entry["bingo_mission_board_id"] == started["bingo_mission_board_id"];
    });
    if (!isListed && started["deleted_at"].IsNull()) boards.push_back(UpdateBoard(world, request.userId, started));
  }
  answer["boards"] = boards;
  answer["banners"] = world["banners"].Where({{"kind", "bingo"}});
}

// The quiz is checked by the client; the panel is cleared at the next update, which then shows its effect.
ROUTE("bingo_missions/done") {
  const Row& mission = world["missions"].At(request.Int("mission_id"));
  Require(mission["kind"] == kQuizKind, "クイズのミッションではありません。");
  Row* open = OpenRowOf(world, request.userId, mission.Id());
  Require(open != nullptr, "このミッションは達成済みです。");
  (*open)["amount"] = (*open)["goal"];
}

}  // namespace olvane::server
