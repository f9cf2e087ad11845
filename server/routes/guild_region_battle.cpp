// The region battle: three unions of guilds contest the regions of a map through their daily guild battles, and
// each union talks in its own channels.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <tuple>

#include "server/guild_world.h"
#include "server/players.h"
#include "server/region_battle.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/text.h"
#include "server/web_pages.h"

namespace olvane::server {
namespace {

constexpr int kNormalTalk = 1;
constexpr int kMastersTalk = 2;
// The guild ranks Z, S, A and B, in the order in which the featured guilds are listed.
constexpr std::int64_t kFeaturedGrades[] = {7, 10, 20, 30};

// One guild battle of the event: its day (midnight) and its slot of that day.
struct Battle {
  Time date = 0;
  std::int64_t slot = 0;
  auto operator<=>(const Battle&) const = default;
};

Row& OpenEvent(World& world) {
  Row* open = world.Current("guild_region_battles", "open_at", "close_at");
  Require(open != nullptr, "ユニオンバトルは開催されていません。");
  return *open;
}

Time TimeOfDay(const Value& time) { return time.Int() - StartOfDay(time.Int()); }

// A guild's record in the union battle is what its battles of the event's days came to, so that a featured guild's
// card and its guild page's week tell the same: the card said 2-0-1 where the week, which holds those days, said 2-0-0.
void FollowTheRecords(World& world) {
  const Row* event = world.Current("guild_region_battles", "open_at", "close_at");
  if (!event) return;
  for (Row& score : world["guild_region_battle_guild_scores"].All()) {
    std::int64_t counts[3] = {0, 0, 0};  // draws, wins, loses, as the judge numbers them
    for (const Row& battle : world["guild_battle_histories"].Where({{"guild_id", score["guild_id"]}})) {
      const std::int64_t judge = battle["judge"].Int();
      const Time start = battle["start_at"].Int();
      if (judge < 0 || judge > 2 || start < (*event)["start_at"].Int() || start > (*event)["end_at"].Int()) continue;
      ++counts[judge];
    }
    for (const auto& [column, count] :
         {std::pair{"draw_count", counts[0]}, std::pair{"win_count", counts[1]}, std::pair{"lose_count", counts[2]}}) {
      if (score[column] != Value(count)) score[column] = count;
    }
  }
}

// The battles that have ended by now, from the first day of the event on, oldest first.
std::vector<Battle> EndedBattles(World& world, const Row& event) {
  std::vector<Battle> ended;
  const Rows slots = world["guild_battle_schedules"].All().SortBy("guild_battle_text_id");
  for (Time day = StartOfDay(event["start_at"].Int()); day <= event["end_at"].Int(); day += kDay) {
    for (const Row& slot : slots) {
      if (day + TimeOfDay(slot["end_at_time"]) <= world.Now())
        ended.push_back({day, slot["guild_battle_text_id"].Int()});
    }
  }
  return ended;
}

Battle BattleOf(const Row& status) {
  return {StartOfDay(status["date"].Int()), status["guild_battle_schedule_id"].Int()};
}

// Each region as the battle left it, in region order: the latest row of the region up to that battle, else its
// first union and no contest points.
List RegionStatuses(World& world, std::optional<Battle> battle) {
  const Rows unions = world["guild_region_battle_unions"].All().SortBy("id");
  const Rows changes = world["guild_region_battle_statuses"].All();
  List statuses;
  for (const Row& region : world["guild_region_battle_regions"].All().SortBy("id")) {
    const Row* latest = nullptr;
    for (const Row& change : changes) {
      if (change["region_id"] != region.Id() || !battle || BattleOf(change) > *battle) continue;
      if (!latest || BattleOf(*latest) < BattleOf(change)) latest = &change;
    }
    Row contests;
    for (const Row& each : unions) {
      const std::string key = std::to_string(each.Id());
      contests[key] = latest ? (*latest)["contest_" + key].Int() : 0;
    }
    statuses.push_back(Row{{"guild_region_battle_region_id", region.Id()},
                           {"owning_union_id", latest ? (*latest)["owning_union_id"] : region["default_union_id"]},
                           {"union_contest_p", contests}});
  }
  return statuses;
}

// The latest battle that has ended and whose outcome the world holds: a slot that passed with no region changed by it
// was not fought here, and the map may not call the unions' first holdings its result.
std::optional<Battle> LastBattle(World& world, const Row& event) {
  const std::vector<Battle> ended = EndedBattles(world, event);
  const Rows changes = world["guild_region_battle_statuses"].All();
  for (auto battle = ended.rbegin(); battle != ended.rend(); ++battle) {
    if (std::ranges::any_of(changes, [&](const Row& change) { return BattleOf(change) == *battle; })) return *battle;
  }
  return std::nullopt;
}

Row DescribeBattle(const Battle& battle) { return {{"date", battle.date}, {"guild_battle_schedule_id", battle.slot}}; }

// The unions ranked by the regions they hold, then by their contest points; ties share a rank.
List UnionScores(World& world, const Row& event, const List& statuses) {
  struct Standing {
    Id unionId;
    std::int64_t regions = 0;
    std::int64_t contest = 0;
  };
  std::vector<Standing> standings;
  for (const Row& each : world["guild_region_battle_unions"].All().SortBy("id")) {
    Standing standing{each.Id()};
    for (const Value& status : statuses) {
      if (status["owning_union_id"] == each.Id()) ++standing.regions;
      standing.contest += status["union_contest_p"][std::to_string(each.Id())].Int();
    }
    standings.push_back(standing);
  }
  const auto ahead = [](const Standing& a, const Standing& b) {
    return std::tie(a.regions, a.contest) > std::tie(b.regions, b.contest);
  };
  List scores;
  for (const Standing& standing : standings) {
    const auto rank =
        1 + std::ranges::count_if(standings, [&](const Standing& other) { return ahead(other, standing); });
    scores.push_back(Row{{"id", standing.unionId},
                         {"guild_regionbattle_id", event.Id()},
                         {"union_id", standing.unionId},
                         {"region_count", standing.regions},
                         {"total_contest_p", standing.contest},
                         {"rank", rank},
                         {"tactics", ""}});
  }
  return scores;
}

Row& GuildScoreOf(World& world, const Row& event, const Value& guildId) {
  Row* score = world["guild_region_battle_guild_scores"].FindBy({{"guild_id", guildId}});
  Require(score != nullptr, "このギルドはユニオンバトルに参加していません。");
  (*score)["guild_region_battle_id"] = event.Id();
  return *score;
}

// What a guild's final standing earns each of its members, as the rewards page lists it.
struct StandingReward {
  std::int64_t lowestRank, jewels, medals;
};
constexpr StandingReward kStandingRewards[] = {{1, 100, 300}, {3, 50, 200}, {10, 30, 100}, {INT64_MAX, 0, 50}};

// Once the battles are tallied, a member's first visit of the page after it puts the guild's reward into the
// present box; each member is paid once.
void PayStanding(Request& request, const Row& event, const Row& score) {
  World& world = request.world;
  const Value& due = event["reward_timing_at"].IsNull() ? event["end_at"] : event["reward_timing_at"];
  const std::int64_t rank = score["rank"].IsNull() ? 0 : score["rank"].Int();
  if (due.IsNull() || world.Now() < due.Int() || rank <= 0) return;
  Row& payout = world["region_battle_payouts"].FindOrInsert(
      {{"user_id", request.userId}, {"guild_region_battle_id", event.Id()}});
  if (!payout["paid_at"].IsNull()) return;
  payout["paid_at"] = world.Now();
  const StandingReward& reward =
      *std::ranges::find_if(kStandingRewards, [&](const StandingReward& each) { return rank <= each.lowestRank; });
  const std::string reason = fmt::format("{} ギルド{}位の報酬です。", event["label"].Text(), rank);
  if (reward.jewels > 0)
    SendPresent(world, request.userId, Row{{"item_id", item::kJewel}, {"amount", reward.jewels}}, reason);
  SendPresent(world, request.userId, Row{{"item_id", item::kMedal}, {"amount", reward.medals}}, reason);
}

// The bands of places that the battle's guilds can reach, each with what it pays: a band past the last guild's place
// is left out, and the last band ends at that place. Before any guild takes part the bands are given whole.
List StandingRewardBands(World& world) {
  const auto guilds = static_cast<std::int64_t>(world["guild_region_battle_guild_scores"].All().size());
  const std::int64_t reach = guilds > 0 ? guilds : INT64_MAX;
  List bands;
  std::int64_t first = 1;
  for (const StandingReward& reward : kStandingRewards) {
    const std::int64_t last = std::min(reward.lowestRank, reach);
    const std::string places = first == last       ? fmt::format("{}位", first)
                               : last == INT64_MAX ? fmt::format("{}位以下", first)
                                                   : fmt::format("{}〜{}位", first, last);
    const std::string medals = fmt::format("レアメダル×{}", WithCommas(reward.medals));
    bands.push_back(
        Row{{"places", places},
            {"pays", reward.jewels > 0 ? fmt::format("ジェム×{}、{}", WithCommas(reward.jewels), medals) : medals}});
    if (last >= reach) break;
    first = last + 1;
  }
  return bands;
}

// A union may attack any region that it does not hold, except the other unions' homes.
List AttackableRegions(World& world, const Value& unionId, const List& statuses) {
  List attackable;
  for (const Value& status : statuses) {
    const Row& region = world["guild_region_battle_regions"].At(status["guild_region_battle_region_id"]);
    if (status["owning_union_id"] == unionId || !region["home_union_id"].IsNull()) continue;
    attackable.push_back(region.Id());
  }
  return attackable;
}

List UnionMessages(World& world, const Value& unionId, int kind, std::int64_t offset, std::int64_t limit) {
  return world["guild_region_battle_union_messages"]
      .Where({{"union_id", unionId}, {"kind", kind}})
      .SortByDescending("id")
      .Slice(offset, limit)
      .Map([&](const Row& message) { return message.With({{"user", DescribeSender(world, message["user_id"])}}); });
}

// What every talk request answers with: the union's two channels and the guild's own, newest first, and the
// guild's own stamps unless the page is only being entered.
void AnswerTalk(Request& request, const Row& member, const Row& score, bool withStamps = true) {
  World& world = request.world;
  const std::int64_t offset = request.OptionalInt("offset").value_or(0);
  const std::int64_t limit =
      request.OptionalInt("limit").value_or(world["global_settings"].First()["max_talk_count"].Int());
  request.answer["normal_union_messages"] = UnionMessages(world, score["union_id"], kNormalTalk, offset, limit);
  request.answer["special_union_messages"] = UnionMessages(world, score["union_id"], kMastersTalk, offset, limit);
  request.answer["guild_messages"] = GuildMessages(world, member["guild_id"], offset, limit);
  if (withStamps) request.answer["guild_stamp_ids"] = GuildStampIds(world, member["guild_id"]);
}

// A stamp of the player's choice, or else a text that is not blank.
std::pair<std::string, std::int64_t> PostOf(Request& request, const Row& member) {
  const std::int64_t stampId = request.OptionalInt("stamp_id").value_or(0);
  if (stampId > 0) {
    const Row* stamp = request.world["stamps"].Find(stampId);
    const List owned = GuildStampIds(request.world, member["guild_id"]);
    const bool mayUse =
        stamp && ((*stamp)["stamp_group_id"].Int() < 100 || std::ranges::find(owned, (*stamp)["id"]) != owned.end());
    Require(mayUse, "このスタンプは使用できません。");
    return {"", stampId};
  }
  const std::string text{TrimBlanks(request.TypedText("text"))};
  Require(!text.empty(), "文字が入力されていません。");
  return {text, 0};
}

Row DescribeLastBattle(World& world, const Value& guildId) {
  const Rows histories = world["guild_battle_histories"].Where({{"guild_id", guildId}}).SortByDescending("id");
  if (histories.empty()) return {};
  const Row& battle = histories.front();
  return battle.With(
      {{"enemy_guild", DescribeGuild(world, battle["enemy_guild_id"])},
       {"user_guild_battle_histories",
        world["user_guild_battle_histories"]
            .Where({{"guild_battle_history_id", battle.Id()}})
            .Map([&](const Row& each) { return each.With({{"user", DescribeSender(world, each["user_id"])}}); })}});
}

// Only a guild that won its last battle is featured.
bool WonItsLastBattle(World& world, const Value& guildId) {
  const Rows histories = world["guild_battle_histories"].Where({{"guild_id", guildId}}).SortByDescending("id");
  return !histories.empty() && histories.front().get()["judge"].Int() == 1;
}

Row DescribeFeature(World& world, const Row& event, const Row& score) {
  const Value guildId = score["guild_id"];
  Row guild = DescribeGuild(world, guildId);
  guild["guild_users"] = world["guild_users"].Where({{"guild_id", guildId}}).Map([&](const Row& each) {
    return DescribeMember(world, each);
  });
  const Row battle = DescribeLastBattle(world, guildId);
  return {{"guild", guild},
          {"guild_score", score.With({{"guild_region_battle_id", event.Id()}})},
          {"guild_battle_history", battle.Columns().empty() ? Value() : Value(battle)}};
}

// A day as "yyyy-MM-dd", at its midnight in the machine's zone.
std::optional<Time> ParseDay(const std::string& text) {
  std::tm fields{};
  char rest = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &fields.tm_year, &fields.tm_mon, &fields.tm_mday, &rest) != 3) {
    return std::nullopt;
  }
  fields.tm_year -= 1900;
  fields.tm_mon -= 1;
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

}  // namespace

List UnionStandings(World& world) {
  const Row* open = world.Current("guild_region_battles", "open_at", "close_at");
  return open ? UnionScores(world, *open, RegionStatuses(world, LastBattle(world, *open))) : List{};
}

List RegionStatusesAfter(World& world, std::optional<RegionBattleFought> battle) {
  const Row* open = world.Current("guild_region_battles", "open_at", "close_at");
  if (!open) return {};
  return RegionStatuses(
      world, battle ? std::optional(Battle{StartOfDay(battle->date), battle->slot}) : LastBattle(world, *open));
}

List UnionStandingsAfter(World& world, RegionBattleFought battle) {
  const Row* open = world.Current("guild_region_battles", "open_at", "close_at");
  return open ? UnionScores(world, *open, RegionStatusesAfter(world, battle)) : List{};
}

ROUTE("guild_region_battle/index") {
  const Row& event = OpenEvent(world);
  const Row& member = MyMembership(request);
  const Row& score = GuildScoreOf(world, event, member["guild_id"]);
  const std::optional<Battle> last = LastBattle(world, event);
  const List statuses = RegionStatuses(world, last);
  answer["union_scores"] = UnionScores(world, event, statuses);
  answer["guild_score"] = score;
  answer["region_statuses"] = statuses;
  answer["attackable_regions"] = AttackableRegions(world, score["union_id"], statuses);
  if (last) answer["updated_battle_info"] = DescribeBattle(*last);
  answer["event_changed"] = false;
  answer["union_tactic_updated_at"] = event["start_at"];
  AnswerTalk(request, member, score, false);
  PayStanding(request, event, score);
}

ROUTE("guild_region_battle/decide_attack") {
  const Row& event = OpenEvent(world);
  Require(event["start_at"] < world.Now() && world.Now() < event["end_at"], "ユニオンバトルの期間外です。");
  const Row& member = MyMembership(request);
  Require(HasMasterRole(world, member), "ギルドマスターまたはサブマスターのみ選択できます。");
  Row& score = GuildScoreOf(world, event, member["guild_id"]);
  const Id regionId = request.Int("region_id");
  const List attackable = AttackableRegions(world, score["union_id"], RegionStatuses(world, LastBattle(world, event)));
  Require(std::ranges::find(attackable, Value(regionId)) != attackable.end(), "このエリアは選択できません。");
  score["attack_region_id"] = regionId;
  request.Say("攻撃するエリアを決定しました。");
}

// The date comes as "yyyy-MM-dd".
ROUTE("guild_region_battle/region_history") {
  const Row& event = OpenEvent(world);
  const std::optional<Time> date = ParseDay(request.Field("date"));
  Require(date.has_value(), "日付が正しくありません。");
  const Battle battle{StartOfDay(*date), request.Int("guild_battle_schedule_id")};
  const std::optional<Battle> last = LastBattle(world, event);
  Require(last && battle <= *last, "このバトルはまだ終わっていません。");
  answer["region_statuses"] = RegionStatuses(world, battle);
}

ROUTE("guild_region_battle/union_messages") {
  const Row& event = OpenEvent(world);
  const Row& member = MyMembership(request);
  AnswerTalk(request, member, GuildScoreOf(world, event, member["guild_id"]));
}

ROUTE("guild_region_battle/message") {
  const Row& event = OpenEvent(world);
  const Row& member = MyMembership(request);
  const Row& score = GuildScoreOf(world, event, member["guild_id"]);
  const std::int64_t kind = request.Int("kind");
  Require(kind == kNormalTalk || kind == kMastersTalk, "送信先が正しくありません。");
  Require(kind == kNormalTalk || HasMasterRole(world, member), "ギルドマスターのみ発言できます。");
  const auto [text, stampId] = PostOf(request, member);
  world["guild_region_battle_union_messages"].Insert({{"union_id", score["union_id"]},
                                                      {"kind", kind},
                                                      {"user_id", request.userId},
                                                      {"text", text},
                                                      {"stamp_id", stampId},
                                                      {"created_at", world.Now()}});
  AnswerTalk(request, member, score);
}

ROUTE("guild_region_battle/guild_message") {
  const Row& event = OpenEvent(world);
  const Row& member = MyMembership(request);
  const Row& score = GuildScoreOf(world, event, member["guild_id"]);
  const auto [text, stampId] = PostOf(request, member);
  world["guild_messages"].Insert({{"guild_id", member["guild_id"]},
                                  {"user_id", request.userId},
                                  {"text", text},
                                  {"stamp_id", stampId},
                                  {"created_at", world.Now()}});
  AnswerTalk(request, member, score);
}

// For each guild rank Z, S, A and B, the best guild of the player's union that holds it and won its last battle, or
// none.
ROUTE("guild_region_battle/featured_guilds") {
  const Row& event = OpenEvent(world);
  const Row& member = MyMembership(request);
  const Value unionId = GuildScoreOf(world, event, member["guild_id"])["union_id"];
  if (const std::optional<Battle> last = LastBattle(world, event))
    answer["updated_battle_info"] = DescribeBattle(*last);
  const Rows ranked = world["guild_region_battle_guild_scores"]
                          .Where({{"union_id", unionId}})
                          .Filter([](const Row& score) { return score["rank"].Int() > 0; })
                          .SortBy("rank");
  List features;
  for (const std::int64_t grade : kFeaturedGrades) {
    const auto best = std::ranges::find_if(ranked, [&](const Row& score) {
      return world["guilds"].At(score["guild_id"])["grade_id"] == grade && WonItsLastBattle(world, score["guild_id"]);
    });
    features.push_back(best == ranked.end() ? Value() : Value(DescribeFeature(world, event, *best)));
  }
  answer["features"] = features;
}

BEFORE_ANSWER { FollowTheRecords(world); }

PAGE("guild_region_battle/rewards/index") { answer["bands"] = StandingRewardBands(world); }

}  // namespace olvane::server
