/*
 * Sends the requests about the player's own guild. Nearly every method only names a path under
 * `my_guilds`, packs its arguments under the server's keys and returns the Request that `Post`
 * gives, with the caller's callbacks passed on. `Sub` goes through `PollGuildChannel` instead. Two
 * methods do more: `Message` first reports the day's first talk, and `Scout` wraps its callback to
 * note the scouted player in a set for the run, which `HasScouted` reads. Both sides of that set
 * look up the player's guild when they run, so an entry counts only for the guild it was noted
 * under.
 */
#include "model/guild/my_guilds_api.h"

#include <set>
#include <utility>

#include "base/per_run.h"
#include "framework/times.h"
#include "model/analytics/analytics_manager.h"
#include "model/core/table.h"
#include "model/guild/guild.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_user_request.h"
#include "model/preferences/setting.h"
#include "model/user/user.h"

namespace olvane {

// These answers are bound without a table name, unlike the rows bound with TABLE. Each column
// listed is a field of the struct in the header.
RECORD(MyGuildsApi::GuildMessagesAnswer, COLUMNS(Messages, GuildStampIds));
RECORD(MyGuildsApi::RequestsAnswer, COLUMNS(Requests));
RECORD(MyGuildsApi::WantBackAnswer, COLUMNS(Ranks));
RECORD(MyGuildsApi::MemberRankAnswer, COLUMNS(Fixed, Users));
namespace {

// Compares calendar dates and not elapsed hours: after a talk at 23:59, one at 00:01 is reported
// again, while a second on the same date is not. A stored date later than today also reports
// nothing.
void ReportFirstTalkOfTheDay() {
  const DateTime now = Times::Now();
  if (now.Date() <= Setting::Attribution::GuildChatLastSentDate().Date()) return;
  AnalyticsManager::TrackEvent(KsConst::Attribution::GUILD_TALK);
  Setting::Attribution::SetGuildChatLastSentDate(now);
}

// Each the scouting guild's id and the scouted player's.
PerRun<std::set<std::pair<std::int64_t, std::int64_t>>> scouts;

// None before the player is known.
std::int64_t MyGuildId() {
  // Either step may give null, the player or their guild, and both cases end as 0. A player
  // without a guild is therefore keyed as guild 0 in `scouts`.
  const Rec<User> me = User::Me();
  const Rec<Guild> guild = me ? me->JoinedGuild() : Rec<Guild>();
  return guild ? guild->Id : 0;
}

}  // namespace

Request MyGuildsApi::Standup(const std::string& label, OnSuccess ok) {
  return Post("my_guilds/standup", {{"label", label}}, ok);
}

Request MyGuildsApi::Expel(std::int64_t targetUserId, OnSuccess ok) {
  return Post("my_guilds/expel", {{"target_user_id", targetUserId}}, ok);
}

Request MyGuildsApi::PassLeader(std::int64_t userId, OnSuccess ok) {
  return Post("my_guilds/pass_leader", {{"user_id", userId}}, ok);
}

Request MyGuildsApi::UpdateGuildTrophy(std::int64_t guildTrophyId, OnSuccess ok) {
  return Post("my_guilds/update_guild_trophy", {{"guild_trophy_id", guildTrophyId}}, ok);
}

// This, `DetachPosition` and `MemberRank` also take a callback for failure; the other requests
// here leave failure to `Post`.
Request MyGuildsApi::AttachPosition(std::int64_t userId, std::int64_t guildPositionId, OnSuccess ok, OnError fail) {
  return Post("my_guilds/attach_position", {{"user_id", userId}, {"guild_position_id", guildPositionId}}, ok, fail);
}

Request MyGuildsApi::DetachPosition(std::int64_t userId, std::int64_t guildPositionId, OnSuccess ok, OnError fail) {
  return Post("my_guilds/detach_position", {{"user_id", userId}, {"guild_position_id", guildPositionId}}, ok, fail);
}

Request MyGuildsApi::RegisterGuild(bool rookie, const std::string& appeal, std::int64_t gradeId,
                                   std::int64_t neededLevelId, std::int64_t firstMoodId, std::int64_t secondMoodId,
                                   std::int64_t neededAtkDfnSumId, std::int64_t neededBattlePositionId,
                                   std::int64_t stayTermId, std::int64_t neededUsersCountId, OnSuccess ok) {
  return Post("my_guilds/register_guild",
              {{"rookie", rookie},
               {"appeal", appeal},
               {"grade_id", gradeId},
               {"needed_level_id", neededLevelId},
               {"first_mood_id", firstMoodId},
               {"second_mood_id", secondMoodId},
               {"needed_atk_dfn_sum_id", neededAtkDfnSumId},
               {"needed_battle_position_id", neededBattlePositionId},
               {"stay_term_id", stayTermId},
               {"needed_users_count_id", neededUsersCountId}},
              ok);
}

// Posts to `hide_guild` despite the method's name, with no parameters and no callback, so a caller
// has just the returned Request to follow.
Request MyGuildsApi::DeleteRegistMyGuild() { return Post("my_guilds/hide_guild"); }

Request MyGuildsApi::Scout(std::int64_t userId, OnSuccess ok) {
  // Kept before the caller runs, so that what it shows next already knows.
  const auto taken = [userId, ok = std::move(ok)](const Data& answer) {
    // The guild is read when the answer comes, not when the scout is sent. As the set holds each
    // pair once, scouting the same player again adds nothing.
    scouts->emplace(MyGuildId(), userId);
    return ok(answer);
  };
  // `ok` has been moved into `taken` and must not be used from here on. Passing `taken` as the
  // success callback keeps a refused scout out of the set.
  return Post("my_guilds/scout", {{"user_id", userId}}, taken);
}

// A scout of player 7 from guild 3 is kept as {3, 7}. If the player then moves to guild 5, the
// lookup is for {5, 7} and gives false.
bool MyGuildsApi::HasScouted(std::int64_t userId) { return scouts->contains({MyGuildId(), userId}); }

Request MyGuildsApi::Requests(int page, OnSuccess ok) { return Post("my_guilds/requests", {{"page", page}}, ok); }

Request MyGuildsApi::UpdateApproval(bool autoApproval, OnSuccess ok) {
  return Post("my_guilds/update_approval", {{"auto_approval", autoApproval}}, ok);
}

// Sends both settings together on a path of its own; `UpdateApproval` sends the first one alone.
Request MyGuildsApi::UpdateApprovalAccept(bool autoApproval, bool acceptRequestAtTop, OnSuccess ok) {
  return Post("my_guilds/update_approval_accept",
              {{"auto_approval", autoApproval}, {"accept_request_at_top", acceptRequestAtTop}}, ok);
}

Request MyGuildsApi::RegisterWantBack(bool wantBack, int number, OnSuccess ok) {
  return Post("my_guilds/register_want_back", {{"want_back", wantBack}, {"number", number}}, ok);
}

// Unlike `RegisterWantBack`, this also says which day is meant. Neither method checks `at` or
// `number`, which go out as given.
Request MyGuildsApi::RegisterDailyWantBack(int at, bool wantBack, int number, OnSuccess ok) {
  return Post("my_guilds/register_daily_want_back", {{"at", at}, {"want_back", wantBack}, {"number", number}}, ok);
}

// The one request here that passes options: it asks for the small loading display.
Request MyGuildsApi::MemberRank(int days, std::int64_t guildBattleScheduleId, OnSuccess ok, OnError fail) {
  return Post("my_guilds/member_rank", {{"days", days}, {"guild_battle_schedule_id", guildBattleScheduleId}}, ok, fail,
              {.loading = LoadingType::LoadingSmall});
}

// The callback gets the raw answer, from which a `HistoryBattleDataContainer` can be built.
Request MyGuildsApi::Histories(int page, std::int64_t guildId, int rows, OnSuccess ok) {
  return Post("my_guilds/histories", {{"page", page}, {"guild_id", guildId}, {"rows", rows}}, ok);
}

Request MyGuildsApi::Message(const std::string& text, std::optional<std::int64_t> stampId, std::optional<int> offset,
                             std::optional<int> limit, OnSuccess ok) {
  // Runs before the request is sent, so the day is marked whatever the server answers.
  ReportFirstTalkOfTheDay();
  return Post("my_guilds/message", {{"text", text}, {"stamp_id", stampId}, {"offset", offset}, {"limit", limit}}, ok);
}

// Takes the same offset and limit as `Message` and is answered in the same form, so one reader
// serves both.
Request MyGuildsApi::GuildMessages(std::optional<int> offset, std::optional<int> limit, OnSuccess ok) {
  return Post("my_guilds/guild_messages", {{"offset", offset}, {"limit", limit}}, ok);
}

Request MyGuildsApi::Sub(const std::string& secret, OnSuccess ok) { return PollGuildChannel(secret, ok); }

}  // namespace olvane
