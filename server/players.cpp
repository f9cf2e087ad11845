/*
 * Builds the copies of players, guilds and decks that answers carry, and keeps the figures derived
 * from them in step. The describing functions nest one row in another and return copies, so what
 * they add or blank does not reach the tables. Membership lives in "guild_users", whose rows
 * repeat some columns of "users"; the hooks at the end copy these over again and recompute what
 * depends on them. A change of members goes through `AddMember`, which counts the member, inserts
 * the row and only then refreshes the guild's search entry.
 */
#include "server/players.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "server/route.h"

namespace olvane::server {
namespace {

// The sign-in, or the last call since, whichever came later.
Value LastAccessOf(const Row& user) {
  // Either time may be null: the other is then returned, and null comes back only when both are.
  // Callers therefore test for null before they read the number.
  const Value& playedAt = user["_played_at"];
  return !playedAt.IsNull() && (user["access_at"].IsNull() || playedAt.Int() > user["access_at"].Int())
             ? playedAt
             : user["access_at"];
}

// The part of a "guild_users" row that is derived from "users". Joining and the hook before an
// answer both use it, so a change to one of these columns made only on the member's row is
// overwritten.
Row MemberColumnsOf(const Row& user) {
  return user.Only({"label", "level", "leader_card_id", "atk_dfn_sum", "is_rookie"})
      .With({{"user_id", user.Id()}, {"login_at", LastAccessOf(user)}});
}

// A member's 出席率, as his profile and his guild's page count it: the share of his marked battles, up to ten, that he
// joined, in whole percent.
std::int64_t AttendRateOf(const Row& member) {
  constexpr std::int64_t kMarked = 10;
  const std::int64_t battles = std::min(member["current_battles_count"].Int(), kMarked);
  std::int64_t attended = 0;
  for (std::int64_t at = 0; at < battles; ++at) attended += member[fmt::format("attend{}", at)].Bool() ? 1 : 0;
  // Whole-number division drops the fraction: 2 joined of 3 marked battles give 200 / 3 = 66. With
  // no battles the rate is 0 and nothing is divided.
  return battles > 0 ? attended * 100 / battles : 0;
}

// A guild's 参加率 on its card follows its members' marks: their 出席率, as its page lists them, averaged to a tenth,
// as members come and go. A guild of no members keeps what it said.
void FollowTheAttendance(World& world, const Value& guildId) {
  Row* guild = world["guilds"].Find(guildId);
  const Rows members = world["guild_users"].Where({{"guild_id", guildId}});
  // Leaving early also keeps the average below from dividing by zero. Rates of 66, 100 and 33 sum
  // to 199; 1990 / 3 rounds to 663, which is stored as 66.3.
  if (!guild || members.empty()) return;
  std::int64_t sum = 0;
  for (const Row& member : members) sum += AttendRateOf(member);
  (*guild)["attend_rate"] = std::round(static_cast<double>(sum) * 10 / static_cast<double>(std::ssize(members))) / 10;
}

// A slot of a deck, with the owned orb or dragon in it.
Row DescribeSlot(World& world, const Row& slot) {
  Row described = slot;
  if (const Row* card = world["user_cards"].Find(slot["user_card_id"])) {
    described["user_card"] =
        card->With({{"user_card_skills", world["user_card_skills"].Where({{"user_card_id", card->Id()}})}});
    const Rows boosts = world["user_deck_card_beasts"].Where({{"user_deck_card_id", slot.Id()}});
    // The beasts attached to a card are slots themselves and take the same path. Recursion happens
    // only inside this branch, so a row whose "user_card_id" finds no card ends it.
    described["user_deck_card_beasts"] = boosts.Map([&](const Row& boost) { return DescribeSlot(world, boost); });
  }
  if (const Row* beast = world["user_beasts"].Find(slot["user_beast_id"])) {
    const Row ofBeast{{"user_beast_id", beast->Id()}};
    described["user_beast"] = beast->With({{"user_beast_heart", world["user_beast_hearts"].FindBy(ofBeast)},
                                           {"user_beast_subbreak", world["user_beast_subbreaks"].FindBy(ofBeast)}});
  }
  return described;
}

// A player was there when they wrote: the world's own posts (the guild's talk, a union's) mark each poster seen no
// earlier than their last one, as a post written now does through `Acted`.
void SeenByTheirPosts(World& world, Row& row, const char* seenColumn, const Value& userId) {
  std::int64_t latest = row[seenColumn].IsNull() ? 0 : row[seenColumn].Int();
  for (const char* posts : {"guild_messages", "guild_region_battle_union_messages"}) {
    if (!world.Has(posts)) continue;
    for (const Row& post : world[posts].Where({{"user_id", userId}})) {
      // A post dated ahead of the clock counts as now: with the clock at 1000, one stamped 1200
      // yields 1000. Nobody is thus seen in the future on account of a post.
      if (!post["created_at"].IsNull()) latest = std::max(latest, std::min(post["created_at"].Int(), world.Now()));
    }
  }
  // Zero stands for "no time known", so a player with neither a time nor a dated post keeps a null
  // column.
  if (latest > 0) row[seenColumn] = latest;
}

ON_ROW_READ("users") { SeenByTheirPosts(world, row, "access_at", row.Id()); }
ON_ROW_READ("guild_users") { SeenByTheirPosts(world, row, "login_at", row["user_id"]); }

}  // namespace

Row DescribePlayer(World& world, const Value& userId) {
  const Row& user = world["users"].At(userId);
  // A list of what may be shown: a column added to "users" stays out of other players' answers
  // until it is named here. Working columns such as "_played_at" are left out this way.
  Row player = user.Only({"id",
                          "label",
                          "level",
                          "caption",
                          "searched_caption",
                          "invite_code",
                          "birthday",
                          "is_rookie",
                          "atk_dfn_sum",
                          "leader_card_id",
                          "deck_open_type",
                          "tutorial_finished_at",
                          "max_deck_cost",
                          "max_deck_cost_beast",
                          "max_deck_cost_sub_beast",
                          "max_skill_cost",
                          "max_deck_card_count",
                          "max_deck_beast_count",
                          "max_deck_sub_beast_count",
                          "max_ap",
                          "access_at"});
  player["access_at"] = player["login_at"] = LastAccessOf(user);
  if (const Row* member = MembershipOf(world, userId)) {
    // The guild is nested in the member, and the member in the player. Without a membership the
    // "guild_user" key is not set at all.
    player["guild_user"] =
        DescribeMember(world, *member).With({{"guild", DescribeGuild(world, (*member)["guild_id"])}});
  }
  return player;
}

// Writes "_played_at" and leaves the sign-in time alone; `LastAccessOf` picks the later of the
// two. An unknown player changes nothing.
void Acted(World& world, const Value& userId) {
  Row* user = world["users"].Find(userId);
  if (!user) return;
  (*user)["_played_at"] = world.Now();
  if (Row* member = MembershipOf(world, userId)) (*member)["login_at"] = world.Now();
}

// A member who is playing now was seen now: his row is not written on each call (its table's version would move), so
// his last access is read as it is described.
Row DescribeMember(World& world, const Row& member) {
  Row described = member.With({{"guild_position", world["guild_positions"].FindBy({{"guild_user_id", member.Id()}})}});
  if (const Row* user = world["users"].Find(member["user_id"])) {
    const Value seen = LastAccessOf(*user);
    // The time only moves forward: an older or missing access leaves the member's own "login_at"
    // in the description.
    if (!seen.IsNull() && (described["login_at"].IsNull() || seen.Int() > described["login_at"].Int())) {
      described["login_at"] = seen;
    }
  }
  return described;
}

Row DescribeGuild(World& world, const Value& guildId) {
  return world["guilds"].At(guildId).With({{"secret", nullptr}});
}

Row DescribeDeck(World& world, const Row& deck) {
  Row described = deck;
  for (const char* slots :
       {"user_deck_cards", "user_deck_beasts", "user_deck_skills", "user_deck_hearts", "user_deck_subbreaks"}) {
    // The table's name doubles as the key in the answer, so renaming one renames the other. Slots
    // without a card or beast pass through `DescribeSlot` unchanged.
    described[slots] = world[slots].Where({{"user_deck_id", deck.Id()}}).Map([&](const Row& slot) {
      return DescribeSlot(world, slot);
    });
  }
  return described;
}

Row* UsedDeckOf(World& world, const Value& userId) {
  return world["user_decks"].FindBy({{"user_id", userId}, {"used", true}});
}

bool IsInGuildBattle(World& world, const Value& userId) {
  const Row* user = world["users"].Find(userId);
  if (!user || (*user)["battle_start_at"].IsNull() || (*user)["battle_end_at"].IsNull()) return false;
  // Loss time extends the end, and both ends are included: a start of 1000, an end of 1600 and a
  // loss of 30 make the battle run from 1000 through 1630.
  const Time end = (*user)["battle_end_at"].Int() + (*user)["battle_loss_time"].Int();
  return (*user)["battle_start_at"].Int() <= world.Now() && world.Now() <= end;
}

Row* MembershipOf(World& world, const Value& userId) { return world["guild_users"].FindBy({{"user_id", userId}}); }

Row& FoundGuild(World& world, const Row& user, const std::string& label) {
  Row& guild = world["guilds"].Insert({{"label", label},
                                       {"birthday", world.Now()},
                                       {"secret", world.RandomToken()},
                                       {"leader_card_id", user["leader_card_id"]}});
  // The guild is inserted first because the summary, the master's row and the seats all refer to
  // its id. Its member count is left to `AddMember`, which counts the master.
  world["guild_summaries"].Insert({{"guild_id", guild.Id()}});
  Row& master = AddMember(world, guild, user).Set({{"leader", true}});
  for (const Row& position : world["positions"].Where({{"initial", true}})) {
    Row& seat = world["guild_positions"].Insert(
        {{"guild_id", guild.Id()}, {"position_id", position.Id()}, {"gain_day", world.Now()}});
    // Every initial position gets a seat, but only the leader's is filled here. `DescribeMember`
    // finds a seat by this "guild_user_id".
    if (position["name"] == "leader") seat["guild_user_id"] = master.Id();
  }
  return guild;
}

Row& AddMember(World& world, Row& guild, const Row& user) {
  guild["users_count"] += 1;
  Row& member =
      world["guild_users"].Insert(MemberColumnsOf(user).With({{"guild_id", guild.Id()}, {"joinday", world.Now()}}));
  // Must come after both the count and the insert: the refresh takes the size from the guild's
  // counter but the average level from the member rows.
  RefreshGuildSearch(world, guild.Id());
  return member;
}

void FillGuildSearch(World& world, const Row& guild, Row& search) {
  const Rows members = world["guild_users"].Where({{"guild_id", guild.Id()}});
  std::int64_t levels = 0;
  for (const Row& member : members) levels += member["level"].Int();
  search.Set({{"users_count", guild["users_count"]},
              {"avg_level", members.empty() ? 0 : levels / std::ssize(members)},
              {"full", guild["users_count"].Int() >= guild["capacity"].Int()},
              {"grade_id", guild["grade_id"]},
              {"auto_approval", guild["auto_approval"]}});
}

void RefreshGuildSearch(World& world, const Value& guildId) {
  // Done before the search entry is looked up, so a guild that has none still gets its attendance
  // rate updated.
  FollowTheAttendance(world, guildId);
  Row* search = world["guild_searches"].FindBy({{"guild_id", guildId}});
  const Row* guild = world["guilds"].Find(guildId);
  if (search && guild) FillGuildSearch(world, *guild, *search);
}

bool Blocks(World& world, const Value& userId, const Value& targetId) {
  return world["user_blocks"].Count({{"user_id", userId}, {"target_user_id", targetId}}) > 0;
}

bool Follows(World& world, const Value& userId, const Value& targetId) {
  // Silent follows count here, unlike in `UpdateMutual`.
  return world["user_favs"].Count({{"user_id", userId}, {"fav_user_id", targetId}}) > 0;
}

void Unfollow(World& world, Id userId, Id targetId) {
  world["user_favs"].EraseWhere({{"user_id", userId}, {"fav_user_id", targetId}});
  // Runs after the erase, so that the other player's follow, if there is one, loses its "mutual"
  // mark.
  UpdateMutual(world, userId, targetId);
}

void UpdateMutual(World& world, Id a, Id b) {
  Table& follows = world["user_favs"];
  for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)}) {
    Row* follow = follows.FindBy({{"user_id", from}, {"fav_user_id", to}});
    // Each direction is judged by the opposite row. If a follows b openly and b follows a
    // silently, a's row gets false and b's gets true. A missing follow is not created.
    if (follow) (*follow)["mutual"] = follows.Count({{"user_id", to}, {"fav_user_id", from}, {"silent", false}}) > 0;
  }
}

ON_NEW_PLAYER {
  world["user_settings"].Insert({{"user_id", user.Id()}});
  world["user_summaries"].Insert({{"user_id", user.Id()}});
}

ON_TICK {
  for (const Row& guild : world["guilds"].All()) FollowTheAttendance(world, guild.Id());
}

BEFORE_ANSWER {
  for (const Row& guild : world["guilds"].All()) FollowTheAttendance(world, guild.Id());
  if (Row* member = MembershipOf(world, user.Id())) {
    // The member's row is brought up to date before the refresh, which averages the levels stored
    // in those rows; the other way round, a level just gained would be missed.
    member->Set(MemberColumnsOf(user));
    RefreshGuildSearch(world, (*member)["guild_id"]);
  }
}

}  // namespace olvane::server
