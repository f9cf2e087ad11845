// Guild battles before and after they are fought: the match of the next slot, the planned places and want-back
// wishes, the histories with their figures and rewards, the logs, and the totalling of a battle that has ended.
//
// A battle is a row of "guild_battles" (its slot and times); each side is a row of "guild_battle_matches", and each
// member in its line-up a row of "guild_battle_members". The live routes change these while the battle runs; once it
// has ended and the totalling time has passed, the tick below turns it into "guild_battle_histories".

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "server/guild_battle_sim.h"
#include "server/guild_world.h"
#include "server/king_sim.h"
#include "server/players.h"
#include "server/population.h"
#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

constexpr int kFrontCount = 5;
constexpr int kSlots = 3;
constexpr std::int64_t kRatingStep = 16;
constexpr std::int64_t kDamagePerScale = 1000;
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
constexpr std::int64_t kScalesPerLevel = 10;

Row& MemberOf(World& world, const Request& request) {
  Row* member = MembershipOf(world, request.userId);
  Require(member != nullptr, "ギルドに所属していません。");
  return *member;
}

Time EndWithLossTime(const Row& battle) { return battle["end_at"].Int() + battle["loss_time"].Int(); }

Row* MatchOf(World& world, const Value& battleId, const Value& guildId) {
  return world["guild_battle_matches"].FindBy({{"guild_battle_id", battleId}, {"guild_id", guildId}});
}

Row* EnemyMatchOf(World& world, const Row& match) {
  for (Row& other : world["guild_battle_matches"].Where({{"guild_battle_id", match["guild_battle_id"]}})) {
    if (other.Id() != match.Id()) return &other;
  }
  return nullptr;
}

// The battle of the guild that has not been totalled yet, the earliest first.
Row* CurrentBattleOf(World& world, const Value& guildId) {
  Row* current = nullptr;
  for (const Row& match : world["guild_battle_matches"].Where({{"guild_id", guildId}})) {
    Row* battle = world["guild_battles"].Find(match["guild_battle_id"]);
    if (!battle || (*battle)["totaled"].Bool()) continue;
    if (!current || (*battle)["start_at"].Int() < (*current)["start_at"].Int()) current = battle;
  }
  return current;
}

Rows LineUp(World& world, const Row& match) {
  return world["guild_battle_members"].Where({{"guild_battle_match_id", match.Id()}}).SortBy("index");
}

// A match as the client's records of a side read it, with its line-up.
Row DescribeMatch(World& world, const Row& battle, const Row& match) {
  Row described = match.With({{"label", battle["label"]},
                              {"start_at", battle["start_at"]},
                              {"end_at", battle["end_at"]},
                              {"loss_time", battle["loss_time"]},
                              {"front_count", server::battle::FrontCountOf(world, match)},
                              {"users_count", static_cast<std::int64_t>(LineUp(world, match).size())},
                              {"guild", DescribeGuild(world, match["guild_id"])}});
  described["guild_battle_members"] = LineUp(world, match);
  return described;
}

List Grid(const Rows& rows, std::initializer_list<const char*> columns) {
  List header;
  for (const char* column : columns) header.emplace_back(column);
  List grid{Value(header)};
  for (const Row& row : rows) {
    List cells;
    for (const char* column : columns) cells.push_back(row[column]);
    grid.emplace_back(cells);
  }
  return grid;
}

bool WantsBack(World& world, const Row& member, Time day, int number) {
  const std::string side = fmt::format("want_back_side{}", number);
  if (const Row* daily = world["daily_want_backs"].FindBy({{"guild_user_id", member.Id()}, {"at", day}})) {
    return (*daily)[side].Bool();
  }
  return member[side].Bool();
}

// The place, from 0, that the player would take in slot `number` of `day`: those who wish to fight in front come
// first, each group by power.
std::int64_t PlannedPlace(World& world, const Row& me, Time day, int number) {
  Rows members = world["guild_users"].Where({{"guild_id", me["guild_id"]}}).SortByDescending("atk_dfn_sum");
  std::stable_partition(members.begin(), members.end(),
                        [&](const Row& member) { return !WantsBack(world, member, day, number); });
  const auto found = std::find_if(members.begin(), members.end(), [&](const Row& m) { return m.Id() == me.Id(); });
  return found - members.begin();
}

List Ranks(World& world, const Row& me) {
  List ranks;
  for (int day = 0; day < 2; ++day) {
    for (int number = 1; number <= kSlots; ++number) {
      ranks.emplace_back(PlannedPlace(world, me, world.Today() + day * kDay, number));
    }
  }
  return ranks;
}

Row DescribeHistory(World& world, const Row& history) {
  Row described = history.With({{"guild", DescribeGuild(world, history["guild_id"])},
                                {"enemy_guild", DescribeGuild(world, history["enemy_guild_id"])}});
  described["user_guild_battle_histories"] =
      world["user_guild_battle_histories"].Where({{"guild_battle_history_id", history.Id()}}).Map([&](const Row& row) {
        // A member who has since left the game is shown without a name.
        if (!world["users"].Find(row["user_id"])) return Value(row);
        return Value(row.With({{"user", DescribePlayer(world, row["user_id"])}}));
      });
  return described;
}

// The reward sets that a result pays: the regular one, and the rookies' on top.
List RewardSetsFor(World& world, const Row& history) {
  List sets;
  for (const Row& reward : world["guild_battle_rewards"].Where({{"win_kind", history["judge"]}, {"from", 1}})) {
    const bool rookie = reward["event_category"].Int() == 99;
    if (rookie && !history["is_rookie_joined"].Bool()) continue;
    if (reward["start_at"].Int() > history["start_at"].Int() || reward["end_at"].Int() < history["start_at"].Int()) {
      continue;
    }
    sets.push_back(reward["set_id"]);
  }
  return sets;
}

bool IsSkill(std::int64_t kind) { return (kind >= 1 && kind <= 6) || (kind >= 10 && kind <= 12); }
bool IsHeart(std::int64_t kind) { return (kind >= 100 && kind <= 102) || kind == 600; }

// Whether the filter of `request` keeps a log entry, as the guild `guildId` of player `userId` sees it. A switch that
// was not sent is on.
bool Keeps(const Request& request, const Row& log, Id userId, const Value& guildId) {
  const auto on = [&](const char* name) { return !request.Has(name) || request.Flag(name); };
  const std::int64_t kind = log["kind"].Int();
  const char* whose = log["user_id"].Int() == userId ? "owner" : log["guild_id"] == guildId ? "ally" : "enemy";
  if (IsHeart(kind)) return on(fmt::format("{}_heart", whose).c_str());
  if (!IsSkill(kind)) return true;
  if (!on(fmt::format("{}_skill", whose).c_str())) return false;
  switch (kind) {
    case 1: return on("attack");
    case 2: return on("magic");
    case 3: return on("heal");
    case 4: return on("backup");
    case 5: return on("shoot");
    case 6: return on("yell");
    default: return true;
  }
}

bool IsFrontSeat(const Row& member) { return member["index"].Int() < kFrontCount; }

// Each member's place for one figure, from 1, among the members of the same line: the MVP of a line is first in it.
void Rank(Rows& rows, const char* figure) {
  const std::string rank = fmt::format("{}_rank", figure);
  for (Row& row : rows) {
    if (!row["joined_at"].IsNull() && row[figure].Int() > 0) {
      row[rank] = 1 + std::count_if(rows.begin(), rows.end(), [&](const Row& other) {
                    return IsFrontSeat(other) == IsFrontSeat(row) && other[figure].Int() > row[figure].Int();
                  });
    } else {
      row[rank] = 0;
    }
  }
}

// The member of the line who did the most of `figure`, if any did some.
const Row* Best(const Rows& members, const char* figure, bool front) {
  const Row* best = nullptr;
  for (const Row& member : members) {
    if (IsFrontSeat(member) != front || member[figure].Int() <= 0) continue;
    if (!best || member[figure].Int() > (*best)[figure].Int()) best = &member;
  }
  return best;
}

Value UserOf(const Row* member) { return member ? (*member)["user_id"] : Value(); }
std::int64_t FigureOf(const Row* member, const char* figure) { return member ? (*member)[figure].Int() : 0; }

std::int64_t Sum(const Rows& rows, const char* figure) {
  std::int64_t sum = 0;
  for (const Row& row : rows) sum += row[figure].Int();
  return sum;
}

std::int64_t Max(const Rows& rows, const char* figure) {
  std::int64_t max = 0;
  for (const Row& row : rows) max = std::max(max, row[figure].Int());
  return max;
}

void PayJoinedMembers(World& world, const Row& history, const Rows& members) {
  const List sets = RewardSetsFor(world, history);
  const Row* card = nullptr;
  for (Row& stamp : world["guild_battle_stamps"].All()) {
    if (stamp["start_at"].Int() < history["start_at"].Int() && history["start_at"].Int() < stamp["end_at"].Int()) {
      card = &stamp;
    }
  }
  for (const Row& member : members) {
    if (member["joined_at"].IsNull()) continue;
    for (const Value& set : sets) {
      for (const Row& item : world["guild_battle_reward_items"].Where({{"set_id", set}})) {
        const std::int64_t rate = history["is_rookie_joined"].Bool() && !item["rookie_support_bonus_rate"].IsNull()
                                      ? item["rookie_support_bonus_rate"].Int()
                                      : 1;
        world["unclaimed_battle_rewards"].Insert({{"user_id", member["user_id"]},
                                                  {"guild_battle_history_id", history.Id()},
                                                  {"win_kind", history["judge"]},
                                                  {"item_id", item["item_id"]},
                                                  {"amount", item["amount"].Int() * rate}});
      }
    }
    if (card) {
      Row& progress = world["user_guild_battle_stamps"].FindOrInsert(
          {{"user_id", member["user_id"]}, {"guild_battle_stamp_id", card->Id()}});
      progress["counter"] = progress["counter"].Int() + 1;
      // Shown with the rewards at the member's next entry to the home screen.
      world["unshown_battle_stamps"].Insert(
          {{"user_id", member["user_id"]}, {"user_guild_battle_stamp_id", progress.Id()}});
    }
  }
}

// The guild's records since its founding and in the battle term grow by each battle; the week's follow from the
// histories (below).
void CountIntoSummary(World& world, const Row& history, const Row& battle) {
  Row& summary = world["guild_summaries"].FindOrInsert({{"guild_id", history["guild_id"]}});
  const char* result = history["judge"].Int() == 1 ? "wins" : history["judge"].Int() == 2 ? "loses" : "draws";
  const auto add = [&](const std::string& column) { summary[column] = summary[column].Int() + 1; };
  const Time start = battle["start_at"].Int();
  add(fmt::format("{}_count", result));
  add("attend_count");
  if (summary["battle_term_from"].Int() <= start && start <= summary["battle_term_to"].Int()) {
    add(fmt::format("current_{}_count", result));
    add("current_attend_count");
  }
  summary["max_gained_bp"] = std::max(summary["max_gained_bp"].Int(), history["battle_p"].Int());
  summary["max_damage"] = std::max(summary["max_damage"].Int(), history["max_damage"].Int());
  // Kept in hundredths.
  summary["max_rating"] = std::max(summary["max_rating"].Int(), history["_rating"].Int() * 100);
}

// A battle against a king has a side of its own. Each member who fought earns the king's scales, one for each
// thousand of the damage that the member dealt to the king and its barrier, one for each meteor knocked out and ten
// for each level that the guild felled, handed out at the member's next entry to the home screen; the result stays
// for the term's page.
void TotalKing(World& world, const Row& battle, const Row& match, const Row& king) {
  std::map<std::string, std::int64_t> dealt, meteors;
  for (const Row& log : world["guild_battle_logs"].Where({{"guild_battle_id", battle.Id()}})) {
    // The king's own strikes name the members that they hurt.
    if (log["user_id"].Int() == 0) continue;
    for (const char* column : {"damages", "barrier_damages"}) {
      if (log[column].IsNull()) continue;
      for (const auto& [who, amount] : log[column].Fields().Columns()) dealt[who] += amount.Int();
    }
    if (log["meteors"].IsNull()) continue;
    for (const auto& [who, count] : log["meteors"].Fields().Columns()) meteors[who] += count.Int();
  }
  const std::int64_t levels = king["down_count"].Int();
  std::int64_t guildDamage = 0;
  for (const auto& [who, amount] : dealt) guildDamage += amount;
  const Row& result = world["king_battle_results"].Insert({{"guild_battle_id", battle.Id()},
                                                           {"guild_id", match["guild_id"]},
                                                           {"king_id", king["king_id"]},
                                                           {"start_at", battle["start_at"]},
                                                           {"levels", levels},
                                                           {"level_reached", king["level"]},
                                                           {"damage", guildDamage}});
  for (const Row& seat : world["guild_battle_members"].Where({{"guild_battle_match_id", match.Id()}})) {
    if (seat["joined_at"].IsNull()) continue;
    const std::string who = seat["guild_user_id"].Text();
    const std::int64_t damage = dealt.contains(who) ? dealt[who] : 0;
    const std::int64_t broken = meteors.contains(who) ? meteors[who] : 0;
    const std::int64_t scales = damage / kDamagePerScale + broken + levels * kScalesPerLevel;
    world["user_king_battle_results"].Insert({{"king_battle_result_id", result.Id()},
                                              {"user_id", seat["user_id"]},
                                              {"damage", damage},
                                              {"meteors", broken},
                                              {"scales", scales}});
    if (scales <= 0) continue;
    // A guild that felled a king has won its reward; one that fought without felling one has taken part.
    world["unclaimed_battle_rewards"].Insert({{"user_id", seat["user_id"]},
                                              {"win_kind", levels > 0 ? 1 : 0},
                                              {"item_id", item::kKingScale},
                                              {"amount", scales}});
  }
}

void Total(World& world, Row& battle) {
  battle["totaled"] = true;
  if (battle["cancelled"].Bool()) return;
  const Rows matches = world["guild_battle_matches"].Where({{"guild_battle_id", battle.Id()}});
  if (matches.size() == 1) {
    if (const Row* king = king::KingOf(world, matches.front())) TotalKing(world, battle, matches.front(), *king);
    return;
  }
  if (matches.size() != 2) return;
  const Row* slot = world["guild_battle_schedules"].Find(battle["guild_battle_schedule_id"]);
  for (int side = 0; side < 2; ++side) {
    const Row& own = matches[side];
    const Row& enemy = matches[1 - side];
    Rows members = LineUp(world, own);
    const std::int64_t ownP = own["battle_p"].Int();
    const std::int64_t enemyP = enemy["battle_p"].Int();
    const std::int64_t judge = ownP > enemyP ? 1 : ownP < enemyP ? 2 : 0;
    Row& guild = world["guilds"].At(own["guild_id"]);
    const std::int64_t change = judge == 1 ? kRatingStep : judge == 2 ? -kRatingStep : 0;
    MoveRating(guild, change);
    guild["diff_rating"] = change;
    bool rookieJoined = false;
    std::int64_t attended = 0;
    for (const Row& member : members) {
      if (member["joined_at"].IsNull()) continue;
      ++attended;
      if (const Row* user = world["users"].Find(member["user_id"])) rookieJoined |= (*user)["is_rookie"].Bool();
    }
    const Row* frontMvp = Best(members, "given_damage", true);
    const Row* backMvp = Best(members, "given_yell", false);
    Row& history = world["guild_battle_histories"].Insert(
        {{"label", slot ? (*slot)["label"] : battle["label"]},
         {"guild_battle_id", battle.Id()},
         {"guild_battle_schedule_id", battle["guild_battle_schedule_id"]},
         {"start_at", battle["start_at"]},
         {"battle_p", ownP},
         {"enemy_battle_p", enemyP},
         {"judge", judge},
         {"guild_id", own["guild_id"]},
         {"enemy_guild_id", enemy["guild_id"]},
         {"max_damage", Max(members, "max_damage")},
         {"max_yell", Max(members, "max_yell")},
         {"max_assault_combo", own["max_assault_combo"].Int()},
         {"max_yell_combo", own["max_yell_combo"].Int()},
         {"stun_count", Sum(members, "given_stun_count")},
         {"critical_count", Sum(members, "critical_count")},
         {"attend_count", attended},
         {"members_count", static_cast<std::int64_t>(members.size())},
         {"front_mvp_user_id", UserOf(frontMvp)},
         {"back_mvp_user_id", UserOf(backMvp)},
         {"mvp_damage", FigureOf(frontMvp, "given_damage")},
         {"mvp_yell", FigureOf(backMvp, "given_yell")},
         {"is_rookie_joined", rookieJoined},
         {"_rating", guild["rating"]},
         // Played here to its end, so that its log tells what it counts; the world's own past battles tell less.
         {"_played", true},
         {"_enemy_rating", world["guilds"].At(enemy["guild_id"])["rating"].Int() + (judge == 0 ? 0 : -change)}});
    for (const char* figure :
         {"given_damage", "received_damage", "max_damage", "given_stun_count", "assault_count", "magic_count",
          "yell_count", "max_yell", "given_yell", "shoot_count", "heal_count", "backup_count", "critical_count"}) {
      Rank(members, figure);
    }
    for (const Row& member : members) {
      Row figures = member.With({{"id", nullptr},
                                 {"guild_battle_history_id", history.Id()},
                                 {"guild_battle_match_id", nullptr},
                                 {"guild_user_id", nullptr}});
      world["user_guild_battle_histories"].Insert(figures);
    }
    PayJoinedMembers(world, history, members);
    CountIntoSummary(world, history, battle);
  }
}

std::int64_t RatingChange(std::int64_t judge) { return judge == 1 ? kRatingStep : judge == 2 ? -kRatingStep : 0; }

void Keep(Row& row, const char* column, const Value& value) {
  if (row[column] != value) row[column] = value;
}

// Every figure of a guild's record follows from the battles it fought, so that the guild page, the preparations, the
// histories, a match's card and the search tell the same: the week's (from Monday) and the term's results, the rating
// each history row names, the rating's last change, and the place in the ranking of ratings.
void FollowTheBattles(World& world) {
  const Time week = StartOfWeek(world.Now());
  for (Row& guild : world["guilds"].All()) {
    const Rows fought = world["guild_battle_histories"].Where({{"guild_id", guild.Id()}}).SortBy("start_at");
    Row* kept = world["guild_summaries"].FindBy({{"guild_id", guild.Id()}});
    if (!kept && fought.empty()) continue;
    Row& summary = kept ? *kept : world["guild_summaries"].Insert({{"guild_id", guild.Id()}});
    std::int64_t weekly[3] = {0, 0, 0}, term[3] = {0, 0, 0};  // draws, wins, loses, as the judge numbers them
    for (const Row& battle : fought) {
      const std::int64_t judge = battle["judge"].Int();
      const Time start = battle["start_at"].Int();
      if (judge < 0 || judge > 2) continue;
      if (StartOfWeek(start) == week) ++weekly[judge];
      if (summary["battle_term_from"].Int() <= start && start <= summary["battle_term_to"].Int()) ++term[judge];
    }
    for (const auto& [prefix, counts] : {std::pair{"weekly", weekly}, std::pair{"current", term}}) {
      Keep(summary, fmt::format("{}_wins_count", prefix).c_str(), counts[1]);
      Keep(summary, fmt::format("{}_loses_count", prefix).c_str(), counts[2]);
      Keep(summary, fmt::format("{}_draws_count", prefix).c_str(), counts[0]);
      Keep(summary, fmt::format("{}_attend_count", prefix).c_str(), counts[0] + counts[1] + counts[2]);
    }
    // Kept in hundredths.
    const auto reached = [&](std::int64_t rating) {
      if (summary["max_rating"].Int() < rating * 100) summary["max_rating"] = rating * 100;
    };
    reached(guild["rating"].Int());
    // The bests since the founding hold every battle that the histories keep.
    for (const Row& battle : fought) {
      for (const auto& [best, of] : {std::pair{"max_gained_bp", "battle_p"}, std::pair{"max_damage", "max_damage"}}) {
        if (summary[best].Int() < battle[of].Int()) summary[best] = battle[of].Int();
      }
    }
    if (fought.empty()) continue;
    // The rating now is the one after the last battle; each battle before moved it by the same step.
    std::int64_t after = guild["rating"].Int();
    const std::int64_t last = RatingChange(fought.back().get()["judge"].Int());
    Keep(guild, "diff_rating", last);
    Keep(guild, "before_rating", after - last);
    for (auto battle = fought.rbegin(); battle != fought.rend(); ++battle) {
      Keep(*battle, "_rating", after);
      reached(after);
      after -= RatingChange(battle->get()["judge"].Int());
    }
  }
  // Each side's row names the other's rating after the battle as the other's row does.
  for (Row& history : world["guild_battle_histories"].All()) {
    const Row* other = world["guild_battle_histories"].FindBy(
        {{"guild_battle_id", history["guild_battle_id"]}, {"guild_id", history["enemy_guild_id"]}});
    if (other) Keep(history, "_enemy_rating", (*other)["_rating"]);
  }
  // Places in the ranking of ratings: a guild whose rating is still provisional has none.
  const Rows guilds = world["guilds"].All();
  for (Row& guild : guilds) {
    if (guild["apply_dummy_rating"].Bool()) continue;
    std::int64_t place = 1;
    for (const Row& other : guilds) {
      if (!other["apply_dummy_rating"].Bool() && other["rating"].Int() > guild["rating"].Int()) ++place;
    }
    Keep(guild, "rank", place);
    if (Row* ranked = world["guild_ratings"].FindBy({{"guild_id", guild.Id()}})) {
      Keep(*ranked, "rating", guild["rating"]);
      Keep(*ranked, "before_rating", guild["before_rating"]);
      Keep(*ranked, "rank", place);
    }
  }
}

// The result is known as the loss time ends, so that a member who leaves the battle then finds it on the top page, and
// its rewards at home.
void TotalEnded(World& world) {
  for (Row& battle : world["guild_battles"].Where({{"totaled", false}})) {
    if (world.Now() >= EndWithLossTime(battle)) Total(world, battle);
  }
  FollowTheBattles(world);
}

// The next start of a daily slot after `after`, and its end; none without slots.
std::optional<std::pair<Time, Time>> NextSlotAfter(World& world, Time after, const Row** which = nullptr) {
  std::optional<std::pair<Time, Time>> next;
  for (const Row& slot : world["guild_battle_schedules"].All()) {
    const Time from = slot["start_at_time"].Int(), to = slot["end_at_time"].Int();
    Time at = StartOfDay(after) + (from - StartOfDay(from));
    if (at <= after) at += kDaySeconds;
    if (!next || at < next->first) {
      next = std::pair{at, at + (to - from)};
      if (which) *which = &slot;
    }
  }
  return next;
}

// The union that a guild fights for in a region battle running at `at`, or null outside one.
Value UnionAt(World& world, Time at, const Value& guildId) {
  for (const Row& event : world["guild_region_battles"].All()) {
    if (at < event["start_at"].Int() || at >= event["end_at"].Int()) continue;
    const Row* score = world["guild_region_battle_guild_scores"].FindBy({{"guild_id", guildId}});
    return score ? (*score)["union_id"] : Value();
  }
  return {};
}

// A guild in which someone plays gets an enemy for every daily slot, decided as joining closes before it, so that
// the battle its header counts to is fought. Its enemy is the free guild nearest to it in rating; through a region
// battle, the nearest of another union, as the unions contest the regions by these battles. Through a term of the
// kings or the tournament those events make the battles.
void MatchTheNextSlot(World& world) {
  if (king::InKingTerm(world) || world.Current("guild_tournament_battles", "open_at", "close_at")) return;
  const Time pre = world["global_settings"].First()["guild_battle_pre_seconds"].Int();
  const Row* slot = nullptr;
  // The slot whose joining has closed and which has not begun.
  const auto next = NextSlotAfter(world, world.Now(), &slot);
  if (!next || !slot || world.Now() < next->first - pre) return;
  const auto freeGuild = [&](const Row& guild) {
    return guild["users_count"].Int() > 0 && world["guild_users"].Count({{"guild_id", guild.Id()}}) > 0 &&
           !CurrentBattleOf(world, guild.Id());
  };
  for (const Row& guild : world["guilds"].All()) {
    if (!freeGuild(guild)) continue;
    const bool played = std::ranges::any_of(MembersOf(world, guild.Id()), [&](const Row& member) {
      const Row* user = world["users"].Find(member["user_id"]);
      return user && (*user)["_plays"].Bool();
    });
    if (!played) continue;
    const Row* enemy = nullptr;
    const Value fightsFor = UnionAt(world, next->first, guild.Id());
    for (const Row& other : world["guilds"].All()) {
      if (other.Id() == guild.Id() || !freeGuild(other)) continue;
      if (!fightsFor.IsNull() && UnionAt(world, next->first, other.Id()) == fightsFor) continue;
      const auto gap = [&](const Row& g) { return std::abs(g["rating"].Int() - guild["rating"].Int()); };
      if (!enemy || gap(other) < gap(*enemy)) enemy = &other;
    }
    if (!enemy) continue;
    Row& battle = world["guild_battles"].Insert({{"guild_battle_schedule_id", slot->Id()},
                                                 {"label", (*slot)["label"]},
                                                 {"start_at", next->first},
                                                 {"end_at", next->second},
                                                 {"loss_time", 60},
                                                 {"front_count", kFrontCount},
                                                 {"totaled", false},
                                                 {"cancelled", false},
                                                 {"extra_balloon_text", ""}});
    std::int64_t side = 1;
    for (const Value& guildId : {guild.Id(), enemy->Id()}) {
      Row& match = world["guild_battle_matches"].Insert({{"guild_battle_id", battle.Id()},
                                                         {"guild_id", guildId},
                                                         {"side", side++},
                                                         {"battle_p", 0},
                                                         {"max_assault_combo", 0},
                                                         {"max_yell_combo", 0},
                                                         {"max_shoot_combo", 0}});
      battle::SeatsOf(world, match);
    }
  }
}

}  // namespace

ON_TICK {
  TotalEnded(world);
  MatchTheNextSlot(world);
}

// The player record tells when the guild fights next, which the header and the battle buttons follow. Without a
// battle to come the columns keep what they last said.
BEFORE_ANSWER {
  if (!user["_plays"].Bool()) user["_plays"] = true;
  // Every answer gives the guilds' records as their battles make them, also one that comes before the first tick.
  FollowTheBattles(world);
  const Row* member = MembershipOf(world, user.Id());
  const Row* battle = member ? CurrentBattleOf(world, (*member)["guild_id"]) : nullptr;
  if (!battle) return;
  // A battle called off is not fought: the guild's next is that of the slot after it, which the header counts to.
  Time start = (*battle)["start_at"].Int(), end = (*battle)["end_at"].Int();
  if ((*battle)["cancelled"].Bool()) {
    const Time calledOff = start;
    start = 0;
    for (const Row& slot : world["guild_battle_schedules"].All()) {
      const Time from = slot["start_at_time"].Int(), to = slot["end_at_time"].Int();
      Time at = StartOfDay(calledOff) + (from - StartOfDay(from));
      if (at <= calledOff) at += kDaySeconds;
      if (start == 0 || at < start) start = at, end = at + (to - from);
    }
    if (start == 0) return;
  }
  user["battle_start_at"] = start;
  user["battle_end_at"] = end;
  user["battle_loss_time"] = (*battle)["loss_time"];
}

// The league of the running league event that the guild's grade puts it in.
Value LeagueGradeOf(World& world, const Row& guild) {
  for (const Row& league : world["guild_battle_event_leagues"].All()) {
    if (league["start_at"].Int() >= world.Now() || world.Now() >= league["end_at"].Int()) continue;
    for (const Row& grade : world["league_grades"].Where({{"guild_battle_event_league_id", league.Id()}})) {
      const std::int64_t id = guild["grade_id"].Int();
      if (grade["guild_grade_from"].Int() <= id && id <= grade["guild_grade_to"].Int()) return grade.Id();
    }
  }
  return {};
}

ROUTE("guild_battles/match") {
  // The clock may not have ticked since the battle ended.
  TotalEnded(world);
  const Row& me = MemberOf(world, request);
  answer["ranks"] = Ranks(world, me);
  answer["league_grade_id"] = LeagueGradeOf(world, world["guilds"].At(me["guild_id"]));
  // Through a term against the kings the page tells what the guild's last battle came to, where that battle left
  // the player.
  if (king::InKingTerm(world)) {
    const Row last = king::LastResultOf(world, me["guild_id"], request.userId);
    if (!last.Columns().empty()) answer["king_battle_result"] = last;
  }
  Row* battle = CurrentBattleOf(world, me["guild_id"]);
  if (!battle) return;
  if ((*battle)["cancelled"].Bool()) {
    answer["_cancel_guild_battle"] = true;
    return;
  }
  Row* own = MatchOf(world, battle->Id(), me["guild_id"]);
  Row* enemy = own ? EnemyMatchOf(world, *own) : nullptr;
  if (!own || !enemy) return;
  answer["guild_battle_schedule_id"] = (*battle)["guild_battle_schedule_id"];
  if ((*battle)["extra_balloon_text"].Text() != "") answer["extra_balloon_text"] = (*battle)["extra_balloon_text"];
  // The enemy is known from the moment that joining closes.
  const Time decided = (*battle)["start_at"].Int() - world["global_settings"].First()["guild_battle_pre_seconds"].Int();
  Row match = DescribeMatch(world, *battle, *own);
  if (world.Now() < decided) {
    match["users_count"] = 0;
    match["guild_battle_members"] = List{};
    answer["guild_battle"] = match;
    return;
  }
  match["enemy_match"] = DescribeMatch(world, *battle, *enemy);
  answer["guild_battle"] = match;
  // With its record, which the enemy's card shows.
  Row enemyGuild = DescribeGuild(world, (*enemy)["guild_id"]);
  enemyGuild["guild_summary"] = world["guild_summaries"].FindBy({{"guild_id", (*enemy)["guild_id"]}});
  answer["enemy_guild"] = enemyGuild;
  answer["enemy_guild_users"] =
      Grid(world["guild_users"].Where({{"guild_id", (*enemy)["guild_id"]}}),
           {"id", "user_id", "guild_id", "label", "level", "atk_dfn_sum", "leader_card_id", "is_rookie", "login_at"});
}

ROUTE("my_guilds/histories") {
  TotalEnded(world);
  const std::int64_t rows = std::clamp<std::int64_t>(request.Int("rows"), 1, 50);
  const Value guildId = request.Int("guild_id");
  Require(world["guilds"].Find(guildId) != nullptr, "ギルドが見つかりません。");
  const Rows all = world["guild_battle_histories"].Where({{"guild_id", guildId}}).SortByDescending("start_at");
  const Rows page = all.Page(std::max<std::int64_t>(request.Int("page"), 1), rows);
  const std::int64_t total = static_cast<std::int64_t>(all.size());
  answer["histories"] =
      Row{{"list", page.Map([&](const Row& history) { return Value(DescribeHistory(world, history)); })},
          {"current_page", std::max<std::int64_t>(request.Int("page"), 1)},
          {"total_pages", (total + rows - 1) / rows},
          {"total_count", total}};
  answer["history_reward_set"] = page.Map([&](const Row& history) {
    return Value(Row{{"history_id", history.Id()}, {"reward_ids", RewardSetsFor(world, history)}});
  });
  answer["history_rating_list"] = page.Pluck("_rating");
  // Today's battles, the earliest first, numbered as the prepare page's grid numbers its rows.
  Row daily;
  int number = 0;
  for (const Row& history : all.SortBy("start_at")) {
    if (StartOfDay(history["start_at"].Int()) != world.Today()) continue;
    daily[std::to_string(++number)] = Row{{"ally", history["_rating"]}, {"enemy", history["_enemy_rating"]}};
  }
  answer["daily_rating_hash"] = daily;
}

ROUTE("my_guilds/register_want_back") {
  const std::int64_t number = request.Int("number");
  Require(number >= 1 && number <= kSlots, "不正なバトルです。");
  Row& me = MemberOf(world, request);
  me[fmt::format("want_back_side{}", number)] = request.Flag("want_back");
}

ROUTE("my_guilds/register_daily_want_back") {
  const std::int64_t number = request.Int("number");
  const std::int64_t at = request.Int("at");
  Require(number >= 1 && number <= kSlots && (at == 0 || at == 1), "不正なバトルです。");
  Row& me = MemberOf(world, request);
  const Time day = world.Today() + at * kDay;
  Row* daily = world["daily_want_backs"].FindBy({{"guild_user_id", me.Id()}, {"at", day}});
  if (!daily) {
    daily = &world["daily_want_backs"].Insert({{"guild_user_id", me.Id()},
                                               {"guild_id", me["guild_id"]},
                                               {"at", day},
                                               {"want_back_side1", me["want_back_side1"]},
                                               {"want_back_side2", me["want_back_side2"]},
                                               {"want_back_side3", me["want_back_side3"]}});
  }
  (*daily)[fmt::format("want_back_side{}", number)] = request.Flag("want_back");
  answer["ranks"] = Ranks(world, me);
}

ROUTE("my_guilds/member_rank") {
  const std::int64_t number = request.Int("guild_battle_schedule_id");
  const std::int64_t days = request.Int("days");
  Require(number >= 1 && number <= kSlots && (days == 0 || days == 1), "不正なバトルです。");
  const Row& me = MemberOf(world, request);
  const Time day = world.Today() + days * kDay;
  if (const Row* battle = CurrentBattleOf(world, me["guild_id"])) {
    const Time decided =
        (*battle)["start_at"].Int() - world["global_settings"].First()["guild_battle_pre_seconds"].Int();
    if ((*battle)["guild_battle_schedule_id"].Int() == number && days == 0 && world.Now() >= decided) {
      answer["fixed"] = true;
      return;
    }
  }
  Rows members = world["guild_users"].Where({{"guild_id", me["guild_id"]}}).SortByDescending("atk_dfn_sum");
  std::stable_partition(members.begin(), members.end(),
                        [&](const Row& member) { return !WantsBack(world, member, day, static_cast<int>(number)); });
  answer["fixed"] = false;
  answer["guild_users"] = members.Map([&](const Row& member) { return Value(DescribeMember(world, member)); });
}

ROUTE("guild_battles/filtered_logs") {
  const Row& me = MemberOf(world, request);
  const Value battleId = request.Int("guild_battle_id");
  Require(MatchOf(world, battleId, me["guild_id"]) != nullptr, "このバトルの戦況は見られません。");
  const std::int64_t rows = std::clamp<std::int64_t>(request.Int("rows"), 1, 50);
  const std::int64_t page = std::max<std::int64_t>(request.Int("page"), 1);
  const Rows kept = world["guild_battle_logs"]
                        .Where({{"guild_battle_id", battleId}})
                        .Filter([&](const Row& log) { return Keeps(request, log, request.userId, me["guild_id"]); })
                        .SortByDescending("created_at");
  const std::int64_t total = static_cast<std::int64_t>(kept.size());
  // Each entry names the member who acted.
  const List list = kept.Page(page, rows).Map([&](const Row& log) {
    if (!world["users"].Find(log["user_id"])) return Value(log);
    return Value(log.With({{"user", DescribePlayer(world, log["user_id"])}}));
  });
  answer["logs"] =
      Row{{"list", list}, {"current_page", page}, {"total_pages", (total + rows - 1) / rows}, {"total_count", total}};
}

}  // namespace olvane::server
