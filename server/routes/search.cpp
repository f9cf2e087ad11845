// The recruiting board: guilds and players who look for each other, registrations, invitations and join requests.

#include <algorithm>

#include "server/guild_battle_sim.h"
#include "server/players.h"
#include "server/route.h"
#include "server/text.h"

namespace olvane::server {
namespace {

// Page size of the two listings that take only a page number from the request: invitations
// received and recommended guilds. The search routes pass the client's own limit instead.
constexpr int kScoutedPerPage = 10;
// A seat with either of these two position ids gives its holder the master's rights in
// HasMasterRole, even without the leader flag.
constexpr Id kLeaderPosition = 1;
constexpr Id kSubLeaderPosition = 2;

// Of a condition that the client sends with every search, 0 asks for nothing.
std::int64_t Condition(const Request& request, std::string_view field) {
  // A field that is absent and one that is sent without a value both come out as 0, so callers
  // need no separate test for a condition left out.
  return request.Has(field) ? request.OptionalInt(field).value_or(0) : 0;
}

// Cuts one page out of an already filtered and sorted list, and bends out-of-range requests into
// range instead of refusing them. With 21 rows at 10 a page there are (21 + 9) / 10 = 3 pages, so
// a request for page 7 gets page 3. An empty list still reports one page, with a total count of 0.
Row PageOf(const Rows& rows, std::int64_t page, std::int64_t perPage,
           const std::function<Value(const Row&)>& describe) {
  const std::int64_t count = std::ssize(rows);
  // The limit can come straight from the client; a 0 would divide by zero in the page count below.
  perPage = std::max<std::int64_t>(1, perPage);
  const std::int64_t pages = std::max<std::int64_t>(1, (count + perPage - 1) / perPage);
  page = std::clamp<std::int64_t>(page, 1, pages);
  return {{"list", rows.Page(page, perPage).Map(describe)},
          {"total_pages", pages},
          {"total_count", count},
          {"current_page", page}};
}

// Rows with equal keys keep the order they came in, whichever the direction, because descending
// flips the comparison and not the finished list. The key is worked out anew for both rows at each
// comparison, so it should stay a cheap lookup.
template <class Key>
void SortRows(Rows& rows, Key key, bool descending) {
  std::ranges::stable_sort(rows, [&](const Row& a, const Row& b) {
    const auto order = key(a) <=> key(b);
    return descending ? order > 0 : order < 0;
  });
}

// The leader flag on the membership is enough by itself; otherwise the member must hold a seat
// whose position is one of the two constants above.
bool HasMasterRole(World& world, const Row& member) {
  if (member["leader"].Bool()) return true;
  const Row* seat = world["guild_positions"].FindBy({{"guild_user_id", member.Id()}});
  return seat && ((*seat)["position_id"] == kLeaderPosition || (*seat)["position_id"] == kSubLeaderPosition);
}

// The reference points at the stored membership row, which Leave erases, so it must not be used
// once that member has been moved out of the guild.
Row& MyMembership(Request& request) {
  Row* member = MembershipOf(request.world, request.userId);
  Require(member != nullptr, "ギルドに所属していません。");
  return *member;
}

Row DescribeListedGuild(World& world, const Value& guildId) {
  Row guild = DescribeGuild(world, guildId);
  if (Row* search = world["guild_searches"].FindBy({{"guild_id", guildId}})) {
    // Runs before the row is copied into the answer, so that the copy carries what is filled in
    // here. A guild without a registration, which can still turn up among a player's invitations,
    // skips this block.
    FillGuildSearch(world, world["guilds"].At(guildId), *search);
    guild["guild_search"] = *search;
  }
  guild["guild_summary"] = world["guild_summaries"].FindBy({{"guild_id", guildId}});
  return guild;
}

// The two mood slots have no rank: a registration with moods 3 and 5 matches a search for 5,
// whether the client sent it as first or second mood. A search that names both needs both to be
// present.
bool HasMood(const Row& registration, std::int64_t mood) {
  return mood == 0 || registration["first_mood_id"] == mood || registration["second_mood_id"] == mood;
}

bool Matches(const Row& registration, std::string_view column, std::int64_t wanted) {
  return wanted == 0 || registration[column] == wanted;
}

// The yes/no conditions have three states: 0 asks for nothing, 1 wants the flag set, and any other
// number wants it clear. With rookie = 2, for example, the test becomes search["rookie"] == false.
bool MatchesGuildConditions(World& world, const Request& request, const Row& search) {
  // The guild has to exist by now; the search route tests for it with Find before it calls this
  // function.
  const Row& guild = world["guilds"].At(search["guild_id"]);
  const std::int64_t rookie = Condition(request, "rookie");
  const std::int64_t approval = Condition(request, "auto_approval");
  // An id that finds no row leaves the pointer null, and the rating condition is then dropped
  // rather than failing every guild. Only the lower bound, rating_from, is compared.
  const Row* rating = world["needed_ratings"].Find(Condition(request, "needed_rating_id"));
  return (rookie == 0 || search["rookie"].Bool() == (rookie == 1)) &&
         (approval == 0 || guild["auto_approval"].Bool() == (approval == 1)) &&
         HasMood(search, Condition(request, "first_mood_id")) &&
         HasMood(search, Condition(request, "second_mood_id")) &&
         (Condition(request, "grade") == 0 || guild["grade_id"] == Condition(request, "grade")) &&
         (!rating || guild["rating"] >= (*rating)["rating_from"]) &&
         Matches(search, "needed_users_count_id", Condition(request, "needed_users_count_id")) &&
         Matches(search, "needed_atk_dfn_sum_id", Condition(request, "needed_atk_dfn_sum_id")) &&
         Matches(search, "needed_battle_position_id", Condition(request, "needed_battle_position_id")) &&
         Matches(search, "stay_term_id", Condition(request, "stay_term_id"));
}

// Ids 1 and 2 are by registration, newest first; then by rank, average level and member count, each high and low.
void OrderGuildSearches(World& world, Rows& searches, std::int64_t order) {
  const bool descending = order % 2 == 1;
  // Two neighbouring ids share one key, the odd one descending: 3 and 4 both give case 2, while 5
  // and 6 give case 3. Id 0 gives 0 and lands in the default along with 1 and 2.
  switch ((order + 1) / 2) {
    case 2:  // A lower grade id is a higher rank.
      // The sign is turned so that descending means best rank first: grades 1 and 5 become -1 and
      // -5, and -1 sorts to the top.
      return SortRows(
          searches, [&](const Row& row) { return -world["guilds"].At(row["guild_id"])["grade_id"].Int(); }, descending);
    // This key and the next are read from the search row itself, so the rows must have gone
    // through FillGuildSearch before they are sorted.
    case 3: return SortRows(searches, [](const Row& row) { return row["avg_level"].Int(); }, descending);
    case 4: return SortRows(searches, [](const Row& row) { return row["users_count"].Int(); }, descending);
    // Without a chosen order the list is newest first, the same as id 1; only the test for 0 makes
    // that so, since 0 is even.
    default: return SortRows(searches, [](const Row& row) { return row.Id(); }, descending || order == 0);
  }
}

// Recounts the invitations instead of adding or subtracting one, so it has to be called after the
// insert or erase it is to reflect. A user id without a row is passed over.
void UpdateScoutCount(World& world, const Value& userId) {
  if (Row* user = world["users"].Find(userId)) {
    (*user)["guild_user_scouts_count"] = world["guild_user_scouts"].Count({{"scouted_user_id", userId}});
  }
}

// A player may leave their guild for another unless they are its master and others would stay behind without one; the
// master of a guild of one takes the guild's close along.
bool IsMoveable(World& world, const Row* member) {
  // A player without a guild passes at the first test, and a member who is not the leader at the
  // second. A leader passes only while the guild has fewer than two membership rows, that is, when
  // nobody else is left in it.
  return !member || !(*member)["leader"].Bool() ||
         world["guild_users"].Count({{"guild_id", (*member)["guild_id"]}}) < 2;
}

// A guild whose last member leaves is closed.
void Leave(World& world, Row& member) {
  // Copied out first because the member row is erased below while the guild's id is still needed.
  const Id guildId = member["guild_id"].Int();
  // The seats are emptied, not erased, so the positions stay with the guild for someone else to
  // take.
  for (Row& seat : world["guild_positions"].Where({{"guild_user_id", member.Id()}})) seat["guild_user_id"] = nullptr;
  // Needs the membership row, so it must come before the erase.
  battle::KeepLeaver(world, member);
  world["guild_users"].Erase(member.Id());
  Row& guild = world["guilds"].At(guildId);
  guild["users_count"] -= 1;
  RefreshGuildSearch(world, guildId);
  // The closing depends on the stored users_count, not on a count of membership rows, so whatever
  // adds or removes members has to keep that number in step.
  if (guild["users_count"].Int() > 0) return;
  world["guild_searches"].EraseWhere({{"guild_id", guildId}});
  world["guild_positions"].EraseWhere({{"guild_id", guildId}});
  world["guild_user_scouts"].EraseWhere({{"guild_id", guildId}});
  world["guilds"].Erase(guildId);
}

// Into the guild at once; whatever the player asked of other guilds lapses.
void MoveInto(World& world, Row& guild, Id userId) {
  // Checks nothing itself: callers must already have made sure that the guild has room and that
  // the player is moveable. The old membership goes first so that the player is not in two guilds
  // at once; if that guild was theirs alone, it closes here.
  if (Row* member = MembershipOf(world, userId)) Leave(world, *member);
  AddMember(world, guild, world["users"].At(userId));
  world["guild_user_requests"].EraseWhere({{"user_id", userId}});
  world["guild_user_scouts"].EraseWhere({{"scouted_user_id", userId}});
  // A hidden registration no longer shows in the player search, so other guilds stop seeing
  // someone who has just found a place.
  for (Row& registration : world["user_searches"].Where({{"user_id", userId}})) registration["hide"] = true;
  // Comes after the erase of the player's invitations, so the stored number drops to 0.
  UpdateScoutCount(world, userId);
}

// Gives an empty row when no member of the guild carries the leader flag.
Row LeaderOf(World& world, const Value& guildId) {
  const Row* leader = world["guild_users"].FindBy({{"guild_id", guildId}, {"leader", true}});
  return leader ? DescribePlayer(world, (*leader)["user_id"]) : Row{};
}

// The master's side of a join request: checks the right to approve, the request itself, the room
// left and the applicant's own ties before anything is changed.
void Admit(Request& request, Row& guild, Id targetId) {
  World& world = request.world;
  const Row& master = MyMembership(request);
  // The role must be held in the very guild that the request names; being master of another guild
  // does not count.
  Require(master["guild_id"] == guild.Id() && HasMasterRole(world, master), "承認する権限がありません。");
  // Without a standing request a master could pull in players who never asked to join.
  Require(world["guild_user_requests"].Count({{"guild_id", guild.Id()}, {"user_id", targetId}}) > 0,
          "加入申請が見つかりませんでした。");
  Require(guild["users_count"] < guild["capacity"], "ギルドの定員に達しています。");
  // The rule that the applicant met in asking still holds as the request is taken: a master whose guild has gained
  // members since waits until the seat is handed over.
  Require(IsMoveable(world, MembershipOf(world, targetId)),
          fmt::format("{}はギルドマスターのため、マスターを引き継ぐまで加入できません。",
                      MarkupSafe(world["users"].At(targetId)["label"].Text())));
  MoveInto(world, guild, targetId);
  // Counted only after the move, which erases the applicant's requests, the one just approved
  // included.
  guild["requests_count"] = world["guild_user_requests"].Count({{"guild_id", guild.Id()}});
  request.Say("承認しました。");
}

// The player's side of joining. It ends either in membership at once or in a request that waits
// for Admit, and the answer names the guild's leader in both cases.
void Apply(Request& request, Row& guild) {
  World& world = request.world;
  const Row* member = MembershipOf(world, request.userId);
  Require(!member || (*member)["guild_id"] != guild.Id(), "すでにこのギルドに所属しています。");
  Require(IsMoveable(world, member), "マスターを引き継がないと他のギルドに加入できません。");
  Require(guild["users_count"] < guild["capacity"], "ギルドの定員に達しています。");
  request.answer["leader_user"] = LeaderOf(world, guild.Id());
  // An invitation stands in for the master's approval, so an invited player enters even a guild
  // that does not take newcomers automatically. The capacity test above still applies to them.
  const bool invited =
      world["guild_user_scouts"].Count({{"guild_id", guild.Id()}, {"scouted_user_id", request.userId}}) > 0;
  if (guild["auto_approval"].Bool() || invited) {
    MoveInto(world, guild, request.userId);
    return request.Say(fmt::format("{}に加入しました。", MarkupSafe(guild["label"].Text())));
  }
  // Asking again finds the earlier request and only renews its time, so a player is counted once
  // per guild.
  world["guild_user_requests"].FindOrInsert({{"guild_id", guild.Id()}, {"user_id", request.userId}})["at"] =
      world.Now();
  guild["requests_count"] = world["guild_user_requests"].Count({{"guild_id", guild.Id()}});
  request.Say(fmt::format("{}に加入申請しました。", MarkupSafe(guild["label"].Text())));
}

bool HasAppeal(const Row& registration, std::int64_t appeal) {
  return appeal == 0 || registration["first_appeal_id"] == appeal || registration["second_appeal_id"] == appeal;
}

bool MatchesUserConditions(const Request& request, const Row& registration) {
  const std::int64_t count = Condition(request, "needed_users_count_id");
  bool attends = true;
  for (const char* slot : {"high_attend1", "high_attend2", "high_attend3"}) {
    // Each attendance slot that the search asks for must be set in the registration; slots not
    // asked for are ignored, so a player who attends more often than asked still matches.
    if (Condition(request, slot) != 0) attends = attends && registration[slot].Bool();
  }
  return attends && HasMood(registration, Condition(request, "first_mood_id")) &&
         HasMood(registration, Condition(request, "second_mood_id")) &&
         HasAppeal(registration, Condition(request, "first_appeal_id")) &&
         HasAppeal(registration, Condition(request, "second_appeal_id")) &&
         (count == 0 ||
          (!registration["needed_users_count_id"].IsNull() && registration["needed_users_count_id"].Int() <= count)) &&
         Matches(registration, "needed_atk_dfn_sum_id", Condition(request, "needed_atk_dfn_sum_id")) &&
         Matches(registration, "needed_battle_position_id", Condition(request, "needed_battle_position_id")) &&
         Matches(registration, "stay_term_id", Condition(request, "stay_term_id"));
}

// By registration (1, 2), power (3, 4) and days of play (7, 8); odd ids list from the top.
void OrderUserSearches(World& world, Rows& registrations, std::int64_t order) {
  const bool descending = order % 2 == 1;
  // Relies on the user's existence, which the search route has tested while filtering.
  const auto user = [&](const Row& row) -> const Row& { return world["users"].At(row["user_id"]); };
  if (order == 3 || order == 4) {
    return SortRows(registrations, [&](const Row& row) { return user(row)["atk_dfn_sum"].Int(); }, descending);
  }
  if (order == 7 || order == 8) {  // An earlier start is more days of play.
    // Turned in sign like the guild rank: starts at 100 and 500 become -100 and -500, so
    // descending puts the earlier start, with more days of play, on top.
    return SortRows(
        registrations, [&](const Row& row) { return -user(row)["tutorial_finished_at"].Int(); }, descending);
  }
  // Every other id ends here, 0 included, and only 2 lists the oldest registration first.
  SortRows(registrations, [](const Row& row) { return row["start_at"].Int(); }, order != 2);
}

Row RecommendedGuilds(Request& request, std::int64_t page) {
  World& world = request.world;
  const Row* member = MembershipOf(world, request.userId);
  // A player without a guild gets an empty value, which is meant to differ from every guild id so
  // that no guild is left out on this account.
  const Value myGuild = member ? (*member)["guild_id"] : Value();
  // Automatic approval and free room are the terms under which Apply lets a player in at once, so
  // a recommended guild does not leave a newcomer waiting for a master.
  const Rows open = world["guild_searches"].Where({{"hide", false}}).Filter([&](const Row& search) {
    const Row* guild = world["guilds"].Find(search["guild_id"]);
    return guild && search["guild_id"] != myGuild && (*guild)["auto_approval"].Bool() &&
           (*guild)["users_count"] < (*guild)["capacity"];
  });
  return PageOf(open, page, kScoutedPerPage,
                [&](const Row& search) { return DescribeListedGuild(world, search["guild_id"]); });
}

Value WithPlayer(World& world, const Row& row) { return row.With({{"user", DescribePlayer(world, row["user_id"])}}); }

}  // namespace

ROUTE("guilds/search_guilds") {
  const Value myGuild =
      MembershipOf(world, request.userId) ? (*MembershipOf(world, request.userId))["guild_id"] : Value();
  Rows found = world["guild_searches"].Where({{"hide", false}}).Filter([&](const Row& search) {
    return search["guild_id"] != myGuild && world["guilds"].Find(search["guild_id"]) &&
           MatchesGuildConditions(world, request, search);
  });
  // Has to be done for all the rows found, not just the page shown, because average level and
  // member count are sort keys and the order is settled before the page is cut.
  for (Row& search : found) FillGuildSearch(world, world["guilds"].At(search["guild_id"]), search);
  OrderGuildSearches(world, found, Condition(request, "guild_search_order_id"));
  answer["guilds"] = PageOf(found, request.Int("page"), request.Int("limit"),
                            [&](const Row& search) { return DescribeListedGuild(world, search["guild_id"]); });
}

// Guilds with room that take newcomers at once; the client shows one of them.
ROUTE("guilds/recommended_guild") { answer["guilds"] = RecommendedGuilds(request, request.Int("page")); }

// A new player's first guild, chosen at the end of the tutorial; the answer lists the guilds that are still open.
ROUTE("guilds/join_for_tutorial") {
  // The join comes first, so the list that follows leaves out the guild just entered and any guild
  // that this join has filled.
  Apply(request, world["guilds"].At(request.Int("guild_id")));
  answer["guilds"] = RecommendedGuilds(request, 1);
}

ROUTE("guilds/scouted") {
  // The latest invitation comes first.
  const Rows scouts = world["guild_user_scouts"].Where({{"scouted_user_id", request.userId}}).SortByDescending("id");
  answer["guilds"] = PageOf(scouts, request.Int("page"), kScoutedPerPage,
                            [&](const Row& scout) { return DescribeListedGuild(world, scout["guild_id"]); });
}

ROUTE("guilds/deny_scout") {
  const Id guildId = world["guilds"].At(request.Int("guild_id")).Id();
  // Only invitations addressed to the caller are touched. Denying one that is already gone erases
  // nothing and gets the same answer.
  world["guild_user_scouts"].EraseWhere({{"guild_id", guildId}, {"scouted_user_id", request.userId}});
  UpdateScoutCount(world, request.userId);
  request.Say("勧誘を否認しました。");
}

ROUTE("guilds/join") {
  Row& guild = world["guilds"].At(request.Int("guild_id"));
  // One route serves both sides: with a target the caller is a master letting that player in,
  // without one the caller is asking for a place.
  if (request.Has("target_user_id"))
    return Admit(request, guild, world["users"].At(request.Int("target_user_id")).Id());
  Apply(request, guild);
}

ROUTE("guilds/search_users") {
  Rows found = world["user_searches"].Where({{"hide", false}}).Filter([&](const Row& registration) {
    return registration["user_id"] != request.userId && world["users"].Find(registration["user_id"]) &&
           MatchesUserConditions(request, registration);
  });
  OrderUserSearches(world, found, Condition(request, "user_search_order_id"));
  answer["user_searches"] = PageOf(found, request.Int("page"), request.Int("limit"),
                                   [&](const Row& registration) { return WithPlayer(world, registration); });
}

ROUTE("guilds/search_rookies") {
  const auto user = [&](const Row& row) -> const Row& { return world["users"].At(row["user_id"]); };
  // The order of the tests matters: user() needs an existing row, so the Find must stand before
  // the tests on the rookie flag and the level. The numbers sent are all minimums.
  Rows found = world["user_rookie_searches"].All().Filter([&](const Row& row) {
    return row["user_id"] != request.userId && world["users"].Find(row["user_id"]) && user(row)["is_rookie"].Bool() &&
           user(row)["level"] >= request.Int("level") && row["attend_count"] >= request.Int("attend_count") &&
           row["max_atk_dfn_sum"] >= request.Int("max_atk_dfn_sum") && row["max_damage"] >= request.Int("max_damage") &&
           row["max_yell"] >= request.Int("max_yell") && row["max_yell_count"] >= request.Int("max_yell_count");
  });
  const std::string order = request.Field("order");
  if (order == "level") {
    // The level is kept on the user's row, not on the rookie row, and so needs a key of its own.
    SortRows(found, [&](const Row& row) { return user(row)["level"].Int(); }, true);
  } else if (!order.empty()) {
    SortRows(found, [&](const Row& row) { return row[order].Int(); }, true);
  }
  answer["rookie_searches"] =
      PageOf(found, request.Int("page"), request.Int("limit"), [&](const Row& row) { return WithPlayer(world, row); });
}

ROUTE("my_guilds/register_guild") {
  const Row& member = MyMembership(request);
  Require(HasMasterRole(world, member), "メンバー募集はマスターとサブマスターだけが登録できます。");
  const std::string appeal = request.TypedText("appeal");
  Require(appeal.size() <= 400, "アピールポイントが長すぎます。");
  Row& guild = world["guilds"].At(member["guild_id"]);
  // A guild has one registration, which is reused: registering again overwrites the earlier
  // choices and brings a hidden entry back into the search.
  Row& search = world["guild_searches"].FindOrInsert({{"guild_id", guild.Id()}});
  search.Set({{"rookie", request.Flag("rookie")}, {"appeal", appeal}, {"hide", false}});
  for (const char* choice : {"needed_level_id", "first_mood_id", "second_mood_id", "needed_atk_dfn_sum_id",
                             "needed_battle_position_id", "stay_term_id", "needed_users_count_id"}) {
    search[choice] = request.OptionalInt(choice);
  }
  // Comes last, once the new choices are in the row.
  FillGuildSearch(world, guild, search);
}

ROUTE("my_guilds/hide_guild") {
  const Row& member = MyMembership(request);
  Require(HasMasterRole(world, member), "メンバー募集はマスターとサブマスターだけが取り消せます。");
  // The row is kept and only flagged, so a later registration finds it again.
  for (Row& search : world["guild_searches"].Where({{"guild_id", member["guild_id"]}})) search["hide"] = true;
}

ROUTE("my_guilds/scout") {
  const Row& member = MyMembership(request);
  const Id targetId = world["users"].At(request.Int("user_id")).Id();
  const Row* target = MembershipOf(world, targetId);
  // A target without a guild passes, and so does a member of another guild.
  Require(!target || (*target)["guild_id"] != member["guild_id"], "すでに同じギルドに所属しています。");
  const Row& guild = world["guilds"].At(member["guild_id"]);
  Require(guild["users_count"] < guild["capacity"], "ギルドの定員に達しているため、\n勧誘できませんでした。");
  // The refusal is worded generally, so the inviter does not learn that a block is the cause.
  Require(!Blocks(world, targetId, request.userId), "勧誘できませんでした。");
  // One invitation of a guild waits for its answer; a second would only say the same again.
  Require(world["guild_user_scouts"].Count({{"guild_id", guild.Id()}, {"scouted_user_id", targetId}}) == 0,
          "すでに勧誘しています。\n承認されるまでお待ちください。");
  world["guild_user_scouts"].Insert(
      {{"guild_id", guild.Id()}, {"scouted_user_id", targetId}, {"user_id", request.userId}, {"at", world.Now()}});
  // After the insert, so that the new invitation is counted.
  UpdateScoutCount(world, targetId);
}

// Counted from the invitations themselves, so the number is right even where rows went without
// UpdateScoutCount, as when Leave closes a guild and erases the invitations it had sent.
BEFORE_ANSWER { user["guild_user_scouts_count"] = world["guild_user_scouts"].Count({{"scouted_user_id", user.Id()}}); }

}  // namespace olvane::server
