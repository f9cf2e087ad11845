// What the answers of a guild battle nest: the sides, their live status, the logs and the member lists.

#include <fmt/format.h>

#include <algorithm>

#include "server/guild_battle_sim.h"
#include "server/players.h"
#include "server/population.h"
#include "server/refusal.h"

namespace olvane::server::battle {
namespace {

constexpr int kSlotCount = 31;
constexpr int kLogsOnEntry = 30;
constexpr int kMessagesOnEntry = 30;

// Flattens one column of the seats into numbered keys, such as hp_0 to hp_30. Each key first gets
// `none`, so a place that no one holds still has a value. The seat's own index picks its key, not
// its position in the list.
Row Slots(const Rows& seats, std::string_view column, const char* key, Value none) {
  Row slots;
  for (int at = 0; at < kSlotCount; ++at) slots[fmt::format("{}_{}", key, at)] = none;
  for (const Row& seat : seats) slots[fmt::format("{}_{}", key, seat["index"].Int())] = seat[column];
  return slots;
}

}  // namespace

// While _heart_reaction_told_at is set, the length of the effect is withheld and
// kUnknownReactionSecs goes out in its place. Advance clears the mark when its time comes and
// publishes the status again, which then carries the real length.
std::int64_t ToldReactionSecs(const Row& match) {
  return match["_heart_reaction_told_at"].IsNull() ? match["heart_reaction_secs"].Int() : kUnknownReactionSecs;
}

Row DescribeStatus(World& world, Row& match) {
  // SeatsOf seats the guild's members if the match has no seats yet, so even describing a match
  // may insert rows.
  const Rows seats = SeatsOf(world, match);
  Row status = match.Only({"battle_p", "heart_id", "heart_start_at", "heart_latency_secs", "heart_boot_guild_user_id",
                           "heart_boot_beast_id", "heart_reaction_secs", "heart_level", "subbreak_id",
                           "subbreak_start_at", "subbreak_limit_at", "subbreak_boot_guild_user_id", "subbreak_beast_id",
                           "subbreak_level", "magic_chain_count"});
  // These are the kinds that CountCombo keeps a running count for; heals and backups have none.
  for (const char* word : {"assault", "magic", "yell", "shoot"}) {
    status[fmt::format("{}_combos", word)] = match[fmt::format("{}_combos", word)].Int();
    status[fmt::format("{}_combo_at", word)] = match[fmt::format("{}_combo_at", word)];
    status[fmt::format("{}_combo_guild_user_id", word)] = match[fmt::format("{}_combo_guild_user_id", word)];
  }
  status["id"] = match.Id();
  status["battle_p"] = match["battle_p"].Int();
  status["heart_latency_secs"] = match["heart_latency_secs"].Int();
  // Only has copied the true length above, so this must come after it, or a length still withheld
  // would reach the players.
  status["heart_reaction_secs"] = ToldReactionSecs(match);
  status["heart_boot_guild_user_id"] = match["heart_boot_guild_user_id"].Int();
  status["heart_boot_beast_id"] = match["heart_boot_beast_id"].Int();
  status["subbreak_boot_guild_user_id"] = match["subbreak_boot_guild_user_id"].Int();
  status["subbreak_beast_id"] = match["subbreak_beast_id"].Int();
  // A sub break that acts during the wait makes the dragon break act before it goes off.
  const Row* subbreak = match["subbreak_id"].IsNull() ? nullptr : world["subbreaks"].Find(match["subbreak_id"]);
  // The pointer is null both when no sub break has joined and when its id names no row; either way
  // this is false.
  status["heart_effective_waiting"] = subbreak && (*subbreak)["effective_waiting"].Bool();
  // Spread into the status as flat keys. An empty place shows 0 for both columns, while a stun
  // sets only hp to 0 and leaves max_hp as it was.
  for (const char* column : {"hp", "max_hp"}) {
    const Row slots = Slots(seats, column, column, 0);
    for (const auto& [key, value] : slots.Columns()) status[key] = value;
  }
  return status;
}

// Copies a row without its hidden columns and leaves the stored one untouched. DescribeMatch
// passes seats through it as well as logs, so a change here alters the member rows too.
Row DescribeLog(const Row& log) {
  Row shown;
  for (const auto& [column, value] : log.Columns()) {
    if (!IsHiddenColumn(column)) shown[column] = value;
  }
  return shown;
}

namespace {

Row DescribeMatch(World& world, Row& match) {
  // Writes the battle's AP rates into the match, so it has to run before the loop below copies the
  // columns.
  ApplyApRules(world, match);
  Row shown;
  for (const auto& [column, value] : match.Columns()) {
    // The running combos are dropped by the end of their names: assault_combos and
    // assault_combo_at go, while max_assault_combo doesn't match either ending. DescribeStatus
    // gives the running ones.
    if (!IsHiddenColumn(column) && !column.ends_with("combos") && !column.ends_with("combo_at")) shown[column] = value;
  }
  // Replaces the true length that the loop has just copied.
  shown["heart_reaction_secs"] = ToldReactionSecs(match);
  const Row& battle = BattleOf(world, match);
  // Written after the match's own columns, so that the battle's values win where both have the
  // same name.
  for (const char* column : {"label", "start_at", "end_at", "loss_time"}) shown[column] = battle[column];
  // Taken through FrontCountOf and not from the battle's column, because a special rule can put
  // all seats in front.
  shown["front_count"] = FrontCountOf(world, match);
  const Rows seats = SeatsOf(world, match);
  shown["users_count"] = static_cast<std::int64_t>(seats.size());
  shown["guild_battle_members"] = seats.Map([](const Row& seat) { return DescribeLog(seat); });
  shown["guild"] = DescribeGuild(world, match["guild_id"]);
  return shown;
}

}  // namespace

Row DescribeBattle(World& world, Row& match) {
  Row battle = DescribeMatch(world, match);
  Row* enemy = EnemyMatchOf(world, match);
  // The enemy is dereferenced from here on, so a match without one is refused. DescribeMemberLists
  // gives an empty list in that case instead.
  Require(enemy != nullptr, "相手のギルドが決まっていません。");
  battle["enemy_match"] = DescribeMatch(world, *enemy);
  battle["status"] = DescribeStatus(world, match);
  battle["enemy_status"] = DescribeStatus(world, *enemy);
  const Rows logs = world["guild_battle_logs"].Where({{"guild_battle_id", match["guild_battle_id"]}});
  // Sorted down to cut off the newest, then up again so that they read oldest first: of ids 1 to
  // 100, 71 to 100 remain. The rows of both guilds count towards the limit.
  battle["logs"] = logs.SortByDescending("id").Slice(0, kLogsOnEntry).SortBy("id").Map(DescribeLog);
  // Filtered from the whole log, not from the newest rows above, so a dragon break early in a long
  // battle is still told. Only this guild's own breaks are in it.
  battle["heart_logs"] = logs.Filter([&](const Row& log) {
                               return log["kind"].Int() == kKindHeart && log["guild_id"] == match["guild_id"];
                             })
                             .Map(DescribeLog);
  const Rows messages = world["guild_messages"].Where({{"guild_id", match["guild_id"]}});
  battle["messages"] = messages.SortByDescending("id").Slice(0, kMessagesOnEntry).SortBy("id");
  return battle;
}

// The first row holds the column names and each later row one member's values in that same order.
// Both are built from kColumns, so a column added or moved there stays in step.
List EnemyGuildUsersGrid(World& world, const Row& enemyMatch) {
  static constexpr std::string_view kColumns[] = {"id",
                                                  "user_id",
                                                  "guild_id",
                                                  "label",
                                                  "level",
                                                  "atk_dfn_sum",
                                                  "leader_card_id",
                                                  "is_rookie",
                                                  "login_at",
                                                  "last_hearted_at",
                                                  "last_subbreak_boot_at"};
  List header;
  for (std::string_view column : kColumns) header.push_back(std::string(column));
  List grid{Value(header)};
  for (const Row& member : MembersOf(world, enemyMatch["guild_id"])) {
    List cells;
    for (std::string_view column : kColumns) cells.push_back(member[column]);
    grid.push_back(Value(cells));
  }
  return grid;
}

namespace {

// One entry for each heart slot of the user's used deck, or an empty list without such a deck.
// LevelOf gives level 1 for a heart that the user doesn't own, so a slot isn't left out for that.
List HeartsOf(World& world, const Value& userId) {
  const Row* deck = UsedDeckOf(world, userId);
  if (!deck) return {};
  return world["user_deck_hearts"].Where({{"user_deck_id", deck->Id()}}).Map([&](const Row& slot) {
    // May be null: an id without a row is shown with 60 and 0 seconds instead of failing the whole
    // answer.
    const Row* heart = world["hearts"].Find(slot["heart_id"]);
    return Row{{"level", LevelOf(world, "user_beast_hearts", "heart_id", userId, slot["heart_id"])},
               {"user_id", userId},
               {"user_beast_id", slot["user_beast_id"]},
               {"heart_id", slot["heart_id"]},
               {"actual_latency_secs", heart ? (*heart)["latency_secs"] : Value(60)},
               {"actual_reaction_secs", heart ? (*heart)["reaction_secs"] : Value(0)},
               {"beast_id", BeastOf(world, "user_beast_hearts", "beast_hearts", "heart_id", userId, slot["heart_id"])}};
  });
}

// Walks the used deck as HeartsOf does. The dragon is the one that the user's own sub break
// belongs to; failing that, BeastOf turns to the link table and then to the limit breaks.
List SubbreaksOf(World& world, const Value& userId) {
  const Row* deck = UsedDeckOf(world, userId);
  if (!deck) return {};
  return world["user_deck_subbreaks"].Where({{"user_deck_id", deck->Id()}}).Map([&](const Row& slot) {
    return Row{{"level", LevelOf(world, "user_beast_subbreaks", "subbreak_id", userId, slot["subbreak_id"])},
               {"user_beast_id", slot["user_beast_id"]},
               {"subbreak_id", slot["subbreak_id"]},
               {"beast_id",
                BeastOf(world, "user_beast_subbreaks", "beast_subbreaks", "subbreak_id", userId, slot["subbreak_id"])}};
  });
}

// `userId` is the player who asks, not the owner of the match: the same player is passed for the
// enemy's list, where none of the seats need be his.
List ListOf(World& world, Row& match, Id userId) {
  return SeatsOf(world, match).Map([&](const Row& seat) {
    // Finds those who have left the guild too, from the row kept of them, so their seats still
    // show a name.
    const Row& member = MemberOf(world, seat);
    // True if the asking player has cheered this member in this battle; cheers from others don't
    // count.
    const bool cheered = world["guild_battle_cheers"].Count({{"guild_battle_id", match["guild_battle_id"]},
                                                             {"user_id", userId},
                                                             {"target_user_id", seat["user_id"]}}) > 0;
    const Row& mine = world["users"].At(userId);
    // The asking player's AP is read from his own users row, everyone else's from the seat.
    const bool isMe = seat["user_id"].Int() == userId;
    return Row{{"guild_user_id", member.Id()},
               {"leader_card_id", member["leader_card_id"]},
               {"label", member["label"]},
               {"access_at", member["login_at"]},
               {"ap", isMe ? mine["ap"] : seat["ap"]},
               {"max_ap", kMaxAp},
               {"total_atk_dfn", member["atk_dfn_sum"]},
               {"joined", !seat["joined_at"].IsNull()},
               {"hearted", seat["_hearted"].Bool()},
               {"subbreaked", seat["_subbreaked"].Bool()},
               {"cheered", cheered},
               {"index", seat["index"]},
               {"is_rookie", member["is_rookie"]},
               {"want_back", member["want_back_side1"]},
               {"hearts", HeartsOf(world, seat["user_id"])},
               {"subbreaks", SubbreaksOf(world, seat["user_id"])}};
  });
}

}  // namespace

Row DescribeMemberLists(World& world, Row& match, Id userId) {
  Row* enemy = EnemyMatchOf(world, match);
  // Counts the player's cheers in this battle whoever they went to, as the allowance is for the
  // battle and not for each member.
  const std::int64_t given =
      world["guild_battle_cheers"].Count({{"guild_battle_id", match["guild_battle_id"]}, {"user_id", userId}});
  // The remainder stops at 0: two cheers over the allowance would otherwise show as -2.
  return {
      {"users", Row{{"ally", ListOf(world, match, userId)}, {"enemy", enemy ? ListOf(world, *enemy, userId) : List{}}}},
      {"remain_cheers", std::max<std::int64_t>(0, kCheersPerBattle - given)},
      {"notified", match["_notified"].Bool()}};
}

}  // namespace olvane::server::battle
