/*
 * Sends the requests about guilds. Each method packs its arguments under the server's key names
 * and hands them, with the callbacks, to Post, whose Request it returns. The answers are described
 * as records at the top, and the caller's callback receives the outcome. The keys are plain text
 * that the compiler cannot check, so a renamed parameter must leave its key as it is.
 */
#include "model/guild/guilds_api.h"

#include "model/core/table.h"
#include "model/guild/guild.h"
#include "model/guild/other_guild.h"
#include "model/search/recruit_conditions.h"
#include "model/search/user_rookie_search.h"
#include "model/search/user_search.h"
#include "model/user/user.h"

namespace olvane {

RECORD(GuildsApi::GuildsAnswer, COLUMNS(Guilds));
// The guild here is an OtherGuild, while GuildsAnswer pages through Guild records.
RECORD(GuildsApi::ShowAnswer, COLUMNS(Guild));
RECORD(GuildsApi::JoinAnswer, COLUMNS(LeaderUser));
RECORD(GuildsApi::UserSearchesAnswer, COLUMNS(UserSearches));
RECORD(GuildsApi::RookieSearchesAnswer, COLUMNS(RookieSearches));

// The guild_id entry is handed to Post even without a value; it is not left out here.
Request GuildsApi::Show(std::optional<std::int64_t> guildId, OnSuccess ok) {
  return Post("guilds/show", {{"guild_id", guildId}}, ok);
}

// There is no error callback to pass, unlike in the searches, so a caller cannot attach its own
// handling of a failure.
Request GuildsApi::Histories(int page, std::int64_t guildId, OnSuccess ok) {
  return Post("guilds/histories", {{"page", page}, {"guild_id", guildId}}, ok);
}

// Carries only the text: neither this request nor UpdateLabel names the guild that it changes.
Request GuildsApi::UpdateTactics(const std::string& text, OnSuccess ok) {
  return Post("guilds/update_tactics", {{"text", text}}, ok);
}

Request GuildsApi::UpdateLabel(const std::string& text, OnSuccess ok, OnError fail) {
  return Post("guilds/update_label", {{"text", text}}, ok, fail);
}

// The level and the two moods may be empty; the other arguments need a value. Nearly all are whole
// numbers passed by position, so two swapped ones would still compile and only change what is
// searched for.
Request GuildsApi::SearchGuilds(int page, int rookie, std::optional<std::int64_t> neededLevelId,
                                std::optional<std::int64_t> firstMoodId, std::optional<std::int64_t> secondMoodId,
                                std::int64_t guildSearchOrderId, std::int64_t grade, std::int64_t neededRatingId,
                                int autoApproval, int limit, std::int64_t neededUsersCountId,
                                std::int64_t neededAtkDfnSumId, std::int64_t neededBattlePositionId,
                                std::int64_t stayTermId, OnSuccess ok, OnError fail) {
  // Each value is paired with its key by name, so the order of these entries need not follow that
  // of the parameters.
  return Post("guilds/search_guilds",
              {{"page", page},
               {"rookie", rookie},
               {"needed_level_id", neededLevelId},
               {"first_mood_id", firstMoodId},
               {"second_mood_id", secondMoodId},
               {"guild_search_order_id", guildSearchOrderId},
               {"grade", grade},
               {"needed_rating_id", neededRatingId},
               {"auto_approval", autoApproval},
               {"limit", limit},
               {"needed_users_count_id", neededUsersCountId},
               {"needed_atk_dfn_sum_id", neededAtkDfnSumId},
               {"needed_battle_position_id", neededBattlePositionId},
               {"stay_term_id", stayTermId}},
              ok, fail);
}

// The level, the order and the paging are arguments of their own; the rest comes from the
// conditions. The appeal ids and the three attendance values are sent here but not by
// SearchGuilds.
Request GuildsApi::SearchUsers(int page, std::int64_t neededLevelId, std::int64_t userSearchOrderId, int limit,
                               const RecruitConditions& conditions, OnSuccess ok, OnError fail) {
  // A short name for the same object, not a copy.
  const RecruitConditions& c = conditions;
  return Post("guilds/search_users",
              {{"page", page},
               {"needed_level_id", neededLevelId},
               {"user_search_order_id", userSearchOrderId},
               {"limit", limit},
               {"first_mood_id", c.firstMoodId},
               {"second_mood_id", c.secondMoodId},
               {"first_appeal_id", c.firstAppealId},
               {"second_appeal_id", c.secondAppealId},
               {"needed_users_count_id", c.neededUsersCountId},
               {"needed_atk_dfn_sum_id", c.neededAtkDfnSumId},
               {"needed_battle_position_id", c.neededBattlePositionId},
               {"stay_term_id", c.stayTermId},
               {"high_attend1", c.highAttend1},
               {"high_attend2", c.highAttend2},
               {"high_attend3", c.highAttend3}},
              ok, fail);
}

// The order is sent as text here, whereas the other two searches send the id of an order. The
// numbers in a row are all int, so maxYell and maxYellCount in particular are easily swapped
// without an error.
Request GuildsApi::SearchRookieUsers(int page, int limit, int level, int attendCount, int maxAtkDfnSum, int maxDamage,
                                     int maxYell, int maxYellCount, const std::string& order, OnSuccess ok,
                                     OnError fail) {
  return Post("guilds/search_rookies",
              {{"page", page},
               {"limit", limit},
               {"level", level},
               {"attend_count", attendCount},
               {"max_atk_dfn_sum", maxAtkDfnSum},
               {"max_damage", maxDamage},
               {"max_yell", maxYell},
               {"max_yell_count", maxYellCount},
               {"order", order}},
              ok, fail);
}

// Despite the singular name it takes a page, since the answer is a paged list of guilds.
Request GuildsApi::RecommendedGuild(int page, OnSuccess ok, OnError fail) {
  return Post("guilds/recommended_guild", {{"page", page}}, ok, fail);
}

// One path serves both uses, and only target_user_id tells them apart. The target has no default,
// so a caller who joins for themselves must pass an empty value on purpose.
Request GuildsApi::Join(std::int64_t guildId, std::optional<std::int64_t> targetUserId, OnSuccess ok) {
  return Post("guilds/join", {{"guild_id", guildId}, {"target_user_id", targetUserId}}, ok);
}

// A path of its own, with no target and with the error callback that Join does not offer.
Request GuildsApi::JoinForTutorial(std::int64_t guildId, OnSuccess ok, OnError fail) {
  return Post("guilds/join_for_tutorial", {{"guild_id", guildId}}, ok, fail);
}

// The counterpart of Join with a target: the keys are the same, but here the target is required.
Request GuildsApi::RefuseRequest(std::int64_t guildId, std::int64_t targetUserId, OnSuccess ok) {
  return Post("guilds/refuse_request", {{"guild_id", guildId}, {"target_user_id", targetUserId}}, ok);
}

// The answer comes in pages, so one call does not promise the full list of invitations.
Request GuildsApi::Scouted(int page, OnSuccess ok) { return Post("guilds/scouted", {{"page", page}}, ok); }

// Names only the guild whose invitation is turned down; the invited player is not among the values
// sent.
Request GuildsApi::DenyScout(std::int64_t guildId, OnSuccess ok) {
  return Post("guilds/deny_scout", {{"guild_id", guildId}}, ok);
}

}  // namespace olvane
