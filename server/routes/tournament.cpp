// The guild tournament: guilds qualify through their daily guild battles, the best eight play a bracket of twelve
// matches over three days, and every player may predict the final places for odds while the prediction runs.
//
// The bracket plays itself: a match is decided once its stage's battle slot of its day has ended, and its winner is
// the side that its row in "tournament_matches" names.

#include "server/tournament.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "server/calendar.h"
#include "server/guild_world.h"
#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

constexpr int kGuildCount = 8;
constexpr int kMatchCount = 12;
// What a right prediction earns: the proof of heroes, traded for orbs at the exchange.
constexpr Id kRewardItem = 30102;
constexpr char kNotPredictTerm[] = "予想期間ではありません";

Row& OpenEvent(World& world) {
  Row* open = world.Current("guild_tournament_battles", "open_at", "close_at");
  Require(open != nullptr, "トーナメントは開催されていません。");
  return *open;
}

bool Within(World& world, const Row& event, const char* from, const char* to) {
  return event[from] <= world.Now() && world.Now() < event[to];
}

Time TimeOfDay(const Value& time) { return time.Int() - StartOfDay(time.Int()); }

const Row* SlotOf(World& world, std::int64_t battleNum) {
  return world["guild_battle_schedules"].FindBy({{"guild_battle_text_id", battleNum}});
}

// The latest guild battle of the qualifying that has ended by now: its slot and its day.
std::optional<std::pair<std::int64_t, Time>> LastQualifyingBattle(World& world, const Row& event) {
  std::optional<std::pair<std::int64_t, Time>> last;
  const Rows slots = world["guild_battle_schedules"].All().SortBy("guild_battle_text_id");
  for (Time day = StartOfDay(event["qualifying_start_at"].Int()); day < event["qualifying_end_at"].Int(); day += kDay) {
    for (const Row& slot : slots) {
      const Time end = day + TimeOfDay(slot["end_at_time"]);
      if (end <= world.Now() && end <= event["qualifying_end_at"].Int())
        last = std::pair{slot["guild_battle_text_id"].Int(), day};
    }
  }
  return last;
}

std::string RankStatus(const Row& standing) {
  const std::int64_t rank = standing["rank"].Int();
  const std::int64_t before = standing["before_rank"].Int();
  if (before == 0) return "new";
  if (rank < before) return "up";
  return rank == before ? "stay" : "down";
}

// Places 1 to 8 by the given column of the standings, null where no guild holds a place.
List TopEight(World& world, const char* rankColumn) {
  List top(kGuildCount, Value());
  for (const Row& standing : world["tournament_standings"].All()) {
    const std::int64_t rank = standing[rankColumn].Int();
    if (rank < 1 || rank > kGuildCount) continue;
    const Row& guild = world["guilds"].At(standing["guild_id"]);
    top[rank - 1] = Row{{"id", guild.Id()},
                        {"rank_status", RankStatus(standing)},
                        {"label", guild["label"]},
                        {"decimal_rating_for_display", DecimalRating(guild)},
                        {"decimal_before_rating_for_display", DecimalBeforeRating(guild)}};
  }
  return top;
}

// The guild of each qualifying place of the bracket, from place 1.
std::vector<Id> Entrants(World& world) {
  std::vector<Id> entrants(kGuildCount, 0);
  for (const Row& entry : world["tournament_entries"].All()) {
    const std::int64_t place = entry["qualifying_rank"].Int();
    if (place >= 1 && place <= kGuildCount) entrants[place - 1] = entry["guild_id"].Int();
  }
  return entrants;
}

struct Match {
  std::int64_t no = 0;
  Id sideA = 0;
  Id sideB = 0;
  Id winner = 0;
  Id loser = 0;
  std::int64_t bpA = 0;
  std::int64_t bpB = 0;
};

int StageOf(std::int64_t no) { return static_cast<int>((no - 1) / 4 + 1); }

// Whether the stage's battle slot of its day of the main battle has ended.
bool StageEnded(World& world, const Row& event, int stage) {
  const Row* slot = SlotOf(world, stage);
  if (!slot) return false;
  const Time day = StartOfDay(event["tournament_start_at"].Int()) + (stage - 1) * kDay;
  return day + TimeOfDay((*slot)["end_at_time"]) <= world.Now();
}

// The twelve matches as far as they are known by now. Stage 1 pairs the qualifying places 1-8, 4-5, 2-7 and 3-6;
// each later match takes the winner or loser of two earlier ones.
std::vector<Match> Bracket(World& world, const Row& event) {
  struct Feed {
    int matchA;
    bool winnerA;
    int matchB;
    bool winnerB;
  };
  // Matches 5 to 12, by the two matches whose winner (true) or loser feeds each side.
  constexpr Feed kFeeds[] = {{1, true, 2, true},   {3, true, 4, true}, {1, false, 2, false}, {3, false, 4, false},
                             {7, false, 8, false}, {7, true, 8, true}, {5, false, 6, false}, {5, true, 6, true}};
  constexpr int kFirstPairs[4][2] = {{1, 8}, {4, 5}, {2, 7}, {3, 6}};
  const std::vector<Id> entrants = Entrants(world);
  std::vector<Match> matches(kMatchCount);
  for (int i = 0; i < kMatchCount; ++i) {
    Match& match = matches[i];
    match.no = i + 1;
    if (i < 4) {
      match.sideA = entrants[kFirstPairs[i][0] - 1];
      match.sideB = entrants[kFirstPairs[i][1] - 1];
    } else {
      const Feed& feed = kFeeds[i - 4];
      const Match& a = matches[feed.matchA - 1];
      const Match& b = matches[feed.matchB - 1];
      match.sideA = feed.winnerA ? a.winner : a.loser;
      match.sideB = feed.winnerB ? b.winner : b.loser;
    }
    const Row* outcome = world["tournament_matches"].Find(match.no);
    if (!outcome || match.sideA == 0 || match.sideB == 0 || !StageEnded(world, event, StageOf(match.no))) continue;
    const bool sideAWins = (*outcome)["winner"].Text() != "b";
    match.winner = sideAWins ? match.sideA : match.sideB;
    match.loser = sideAWins ? match.sideB : match.sideA;
    match.bpA = (*outcome)["side_a_bp"].Int();
    match.bpB = (*outcome)["side_b_bp"].Int();
  }
  return matches;
}

// Places 1 to 8 once the final has been played: the winner and loser of matches 12, 11, 10 and 9.
std::vector<Id> FinalPlaces(const std::vector<Match>& matches) {
  std::vector<Id> places;
  for (const int no : {12, 11, 10, 9}) {
    if (matches[no - 1].winner == 0) return {};
    places.push_back(matches[no - 1].winner);
    places.push_back(matches[no - 1].loser);
  }
  return places;
}

Row DescribeMember(const Row& member) {
  return {{"guild_user_id", member.Id()},
          {"label", member["label"]},
          {"ap", member["ap"].IsNull() ? 0 : member["ap"]},
          {"max_ap", member["max_ap"].IsNull() ? 0 : member["max_ap"]},
          {"total_atk_dfn", member["atk_dfn_sum"]},
          {"is_rookie", member["is_rookie"].Bool()},
          {"serve_p", member["serve_p"]},
          {"leader_card_id", member["leader_card_id"]}};
}

Row DescribeEntrant(World& world, const Row& entry) {
  const Row& guild = world["guilds"].At(entry["guild_id"]);
  List members;
  std::string leader;
  for (const Row& member : world["guild_users"].Where({{"guild_id", guild.Id()}}).SortBy("id")) {
    members.push_back(DescribeMember(member));
    if (member["leader"].Bool()) leader = member["label"].Text();
  }
  return {{"guild_id", guild.Id()},
          {"label", guild["label"]},
          {"qualifying_rank", entry["qualifying_rank"]},
          {"decimal_rating_for_display", DecimalRating(guild)},
          {"event_ranks", entry["event_ranks"]},
          {"total_battle_p", entry["total_battle_p"]},
          {"leader_label", leader},
          {"leader_card_id", guild["leader_card_id"]},
          {"guild_members", members}};
}

Row* BetOf(Request& request, const Row& event) {
  return request.world["tournament_bets"].FindBy(
      {{"user_id", request.userId}, {"guild_tournament_battle_id", event.Id()}});
}

std::vector<Id> Ids(const Value& list) {
  std::vector<Id> ids;
  if (list.IsNull()) return ids;
  for (const Value& each : list.Items()) ids.push_back(each.Int());
  return ids;
}

}  // namespace

ROUTE("tournament/qualifying") {
  const Row& event = OpenEvent(world);
  answer["event_changed"] = false;
  answer["current_top8_guilds"] = TopEight(world, "rank");
  answer["last_top8_guilds"] = TopEight(world, "before_rank");
  const auto last = LastQualifyingBattle(world, event);
  answer["guild_battle_schedule_id"] = last ? last->first : 0;
  answer["guild_battle_date"] = last ? Value(last->second) : Value();
}

ROUTE("tournament/index") {
  const Row& event = OpenEvent(world);
  const std::vector<Match> matches = Bracket(world, event);
  const std::vector<Id> places = FinalPlaces(matches);
  const std::vector<Id> entrants = Entrants(world);

  List guilds;
  for (const Row& entry : world["tournament_entries"].All().SortBy("qualifying_rank")) {
    guilds.push_back(DescribeEntrant(world, entry));
  }
  List odds;
  for (int q = 1; q <= kGuildCount; ++q) {
    if (entrants[q - 1] == 0) continue;
    for (int place = 1; place <= kGuildCount; ++place) {
      odds.push_back(
          Row{{"tournament_rank", place}, {"guild_id", entrants[q - 1]}, {"odds", TournamentOdds(q, place)}});
    }
  }
  List bracket;
  for (const Match& match : matches) {
    bracket.push_back(Row{{"no", match.no},
                          {"side_a_guild_id", match.sideA},
                          {"side_b_guild_id", match.sideB},
                          {"win_guild_id", match.winner},
                          {"lose_guild_id", match.loser},
                          {"side_a_guild_battle_p", match.bpA},
                          {"side_b_guild_battle_p", match.bpB}});
  }

  Row* bet = BetOf(request, event);
  const std::vector<Id> betIds = bet ? Ids((*bet)["guild_ids"]) : std::vector<Id>(kGuildCount, 0);
  List betList;
  for (const Id id : betIds) betList.push_back(id);
  List results;
  double earned = 0;
  if (bet && !places.empty()) {
    for (int place = 1; place <= kGuildCount && place <= std::ssize(betIds); ++place) {
      const Id guess = betIds[place - 1];
      const auto qualifying = std::ranges::find(entrants, guess);
      const double guessOdds =
          qualifying == entrants.end() ? 0 : TournamentOdds(static_cast<int>(qualifying - entrants.begin()) + 1, place);
      if (guess == places[place - 1]) earned += guessOdds;
      results.push_back(
          Row{{"rank", place}, {"bet_guild_id", guess}, {"result_guild_id", places[place - 1]}, {"odds", guessOdds}});
    }
  }
  answer["event_changed"] = false;
  answer["guild_infos"] = guilds;
  answer["odds"] = odds;
  answer["tournament"] = bracket;
  answer["bet_guild_ids"] = betList;
  answer["predict_results"] = results;
  const std::int64_t most = MostPredictionReward(world);
  const std::int64_t reward = std::min<std::int64_t>(most, static_cast<std::int64_t>(std::ceil(earned)));
  // The items that the prediction earned go to the present box once, as soon as the final places are known.
  if (bet && !places.empty() && reward > 0 && (*bet)["_paid_at"].IsNull()) {
    SendPresent(world, request.userId, Row{{"item_id", kRewardItem}, {"amount", reward}},
                "トーナメント予想の報酬です。");
    (*bet)["_paid_at"] = world.Now();
  }
  answer["get_odds"] = reward;
  answer["max_reward"] = most;
}

ROUTE("tournament/bet") {
  const Row& event = OpenEvent(world);
  Require(Within(world, event, "predict_start_at", "predict_end_at"), kNotPredictTerm);
  std::vector<Id> chosen = request.Ints("guild_ids");
  std::vector<Id> entrants = Entrants(world);
  std::vector<Id> sorted = chosen;
  std::ranges::sort(sorted);
  std::ranges::sort(entrants);
  Require(sorted == entrants, "予想するギルドが正しくありません。");
  List ids;
  for (const Id id : chosen) ids.push_back(id);
  Row& bet =
      world["tournament_bets"].FindOrInsert({{"user_id", request.userId}, {"guild_tournament_battle_id", event.Id()}});
  bet["guild_ids"] = ids;
  bet["bet_at"] = world.Now();
}

std::int64_t MostPredictionReward(World& world) {
  const Row* open = world.Current("guild_tournament_battles", "open_at", "close_at");
  return open && !(*open)["max_reward"].IsNull() ? (*open)["max_reward"].Int() : kMostPredictionReward;
}

// Short near the guild's qualifying place, long far from it. They are quoted to a tenth, and never as a whole number,
// which the client writes without its tenth, so that every odds of the table reads alike.
double TournamentOdds(int qualifyingPlace, int place) {
  const double odds = 1.2 * std::pow(1.9, std::abs(place - qualifyingPlace)) + 0.1 * qualifyingPlace;
  const double tenths = std::round(odds * 10);
  return (std::fmod(tenths, 10) == 0 ? tenths + 1 : tenths) / 10;
}

}  // namespace olvane::server
