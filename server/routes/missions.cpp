#include "server/missions.h"

#include <vector>

#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

constexpr Time kRenewalHour = 16 * kHour;
constexpr int kDaily = 0;
constexpr int kWeekly = 1;
constexpr int kBingoPanel = 2;
// The kinds from here on are cleared by clearing the others of their term.
constexpr int kFirstAllClearKind = 601;

Rows Running(World& world, std::string_view table, const Row& pattern) {
  return world[table].Where(pattern).Filter([&](const Row& row) { return row["expired_at"] > world.Now(); });
}

Rows GeneralMissions(World& world, Id userId, std::int64_t term) {
  return Running(world, "user_general_missions", {{"user_id", userId}, {"term_kind", term}});
}

Rows SeasonMissions(World& world, Id userId) { return Running(world, "user_season_missions", {{"user_id", userId}}); }

// Gives whether that cleared it.
bool Advance(World& world, Row& mission, std::int64_t amount) {
  if (!mission["cleared_at"].IsNull()) return false;
  mission["amount"] = std::min(mission["amount"].Int() + amount, mission["goal"].Int());
  if (mission["amount"] < mission["goal"]) return false;
  mission["cleared_at"] = world.Now();
  return true;
}

// Gives how many that cleared.
int AdvanceKind(World& world, const Rows& missions, MissionKind kind, std::int64_t amount) {
  int cleared = 0;
  for (Row& mission : missions) {
    if (mission["kind"] == static_cast<int>(kind) && Advance(world, mission, amount)) ++cleared;
  }
  return cleared;
}

void AdvanceTerm(World& world, const Rows& missions, MissionKind kind, std::int64_t amount) {
  const int cleared = AdvanceKind(world, missions, kind, amount);
  for (Row& mission : missions) {
    if (mission["kind"] >= kFirstAllClearKind) Advance(world, mission, cleared);
  }
}

void RenewTerm(World& world, Id userId, int term, int days) {
  if (!GeneralMissions(world, userId, term).empty()) return;
  const Time expiry = StartOfDay(world.Now() - kRenewalHour) + days * kDay + kRenewalHour;
  const Row owner{{"user_id", userId}, {"term_kind", term}};
  world["user_general_missions"].EraseWhere(owner);
  for (const Row& mission : world["general_missions"].Where({{"_term_kind", term}})) {
    const Row start = owner.With({{"general_mission_id", mission.Id()}, {"expired_at", expiry}});
    world["user_general_missions"].Insert(mission.Only({"kind", "goal"}).With(start));
  }
}

void JoinSeason(World& world, Id userId) {
  for (const Row& mission : world["season_missions"].All()) {
    const Row key{{"user_id", userId}, {"season_mission_id", mission.Id()}};
    const bool isOpen = mission["term_from"] <= world.Now() && mission["term_to"] > world.Now();
    if (!isOpen || world["user_season_missions"].FindBy(key)) continue;
    const Row start = key.With({{"amount", 0}, {"expired_at", mission["term_to"]}});
    world["user_season_missions"].Insert(mission.Only({"kind", "goal"}).With(start));
  }
}

// `family` is "general_mission" or "season_mission", which mark a paid row in different columns.
void Pay(World& world, const Rows& missions, const std::string& family, std::string_view paidColumn) {
  const std::string idColumn = family + "_id";
  for (Row& mission : missions) {
    if (mission["cleared_at"].IsNull() || !mission[paidColumn].IsNull()) continue;
    mission[paidColumn] = world.Now();
    const std::string reason = "「" + world[family + "s"].At(mission[idColumn])["label"].Text() + "」の達成報酬です。";
    for (const Row& reward : world[family + "_rewards"].Where({{idColumn, mission[idColumn]}})) {
      SendPresent(world, mission["user_id"].Int(), reward, reason);
    }
  }
}

}  // namespace

void AdvanceMissions(World& world, Id userId, MissionKind kind, std::int64_t amount) {
  if (amount <= 0) return;
  RenewTerm(world, userId, kDaily, 1);
  RenewTerm(world, userId, kWeekly, 7);
  JoinSeason(world, userId);
  AdvanceTerm(world, GeneralMissions(world, userId, kDaily), kind, amount);
  AdvanceTerm(world, GeneralMissions(world, userId, kWeekly), kind, amount);
  AdvanceTerm(world, SeasonMissions(world, userId), kind, amount);
  AdvanceKind(world, world["user_general_missions"].Where({{"user_id", userId}, {"term_kind", kBingoPanel}}), kind,
              amount);
  // Rookie and bingo missions are done once their amount reaches the goal. A bingo panel's row then gives way to its
  // reward, which waits for the board to be brought up to date, and which the home's footer counts meanwhile.
  std::vector<Id> clearedPanels;
  for (Row& mission : world["user_missions"].Where({{"user_id", userId}, {"kind", static_cast<int>(kind)}})) {
    mission["amount"] = std::min(mission["amount"].Int() + amount, mission["goal"].Int());
    const Row* panel = world["missions"].Find(mission["mission_id"]);
    const bool isPanel = panel && !(*panel)["bingo_mission_board_id"].IsNull();
    if (isPanel && !(mission["amount"] < mission["goal"])) clearedPanels.push_back(mission.Id());
  }
  for (const Id cleared : clearedPanels) {
    const Value missionId = world["user_missions"].At(cleared)["mission_id"];
    world["user_missions"].Erase(cleared);
    world["user_mission_rewards"].Insert({{"user_id", userId}, {"mission_id", missionId}});
  }
}

ROUTE("my/remake_missions") {
  RenewTerm(world, request.userId, kDaily, 1);
  RenewTerm(world, request.userId, kWeekly, 7);
  JoinSeason(world, request.userId);
}

// Without a form, as the client asks for it.
GET_ROUTE("home/valid_season_missions") { answer["valid_season_missions"] = SeasonMissions(world, request.userId); }

// The season's rewards are asked for without a form, those of a term with a signed one.
GET_ROUTE("home/accept_mission_rewards") {
  if (const auto term = request.OptionalInt("term_kind")) {
    Pay(world, GeneralMissions(world, request.userId, *term), "general_mission", "received_at");
  } else {
    Pay(world, SeasonMissions(world, request.userId), "season_mission", "deleted_at");
  }
}

}  // namespace olvane::server
