#pragma once

#include "model/core/pager.h"
#include "model/core/record.h"
#include "net/api.h"

namespace olvane {

struct Guild;
struct OtherGuild;
struct RecruitConditions;
struct User;
struct UserRookieSearch;
struct UserSearch;

// The server's paths about any guild.
struct GuildsApi {
  // The answer of a guild search, of the recommended guild and of the guilds that invited the player.
  struct GuildsAnswer : Record<GuildsAnswer> {
    Pager<Guild> Guilds;
  };
  // The answer of `Join`. While the application waits for the master, it names the master.
  struct JoinAnswer : Record<JoinAnswer> {
    Rec<User> LeaderUser;
  };
  // The answer of `SearchUsers`.
  struct UserSearchesAnswer : Record<UserSearchesAnswer> {
    Pager<UserSearch> UserSearches;
  };
  // The answer of `SearchRookieUsers`.
  struct RookieSearchesAnswer : Record<RookieSearchesAnswer> {
    Pager<UserRookieSearch> RookieSearches;
  };

  // The answer of `Show`: the guild, with the latest messages of its talk, or none.
  struct ShowAnswer : Record<ShowAnswer> {
    Rec<OtherGuild> Guild;
  };
  // Without an id, the player's own guild.
  static Request Show(std::optional<std::int64_t> guildId, OnSuccess ok = {});
  static Request Histories(int page, std::int64_t guildId, OnSuccess ok = {});
  static Request UpdateTactics(const std::string& text, OnSuccess ok = {});
  static Request UpdateLabel(const std::string& text, OnSuccess ok = {}, OnError fail = {});

  static Request SearchGuilds(int page, int rookie, std::optional<std::int64_t> neededLevelId,
                              std::optional<std::int64_t> firstMoodId, std::optional<std::int64_t> secondMoodId,
                              std::int64_t guildSearchOrderId, std::int64_t grade, std::int64_t neededRatingId,
                              int autoApproval, int limit, std::int64_t neededUsersCountId,
                              std::int64_t neededAtkDfnSumId, std::int64_t neededBattlePositionId,
                              std::int64_t stayTermId, OnSuccess ok = {}, OnError fail = {});
  static Request SearchUsers(int page, std::int64_t neededLevelId, std::int64_t userSearchOrderId, int limit,
                             const RecruitConditions& conditions, OnSuccess ok = {}, OnError fail = {});
  static Request SearchRookieUsers(int page, int limit, int level, int attendCount, int maxAtkDfnSum, int maxDamage,
                                   int maxYell, int maxYellCount, const std::string& order, OnSuccess ok = {},
                                   OnError fail = {});
  static Request RecommendedGuild(int page, OnSuccess ok = {}, OnError fail = {});

  // Without a target the player joins or applies; with one, a master approves that player's request.
  static Request Join(std::int64_t guildId, std::optional<std::int64_t> targetUserId, OnSuccess ok = {});
  static Request JoinForTutorial(std::int64_t guildId, OnSuccess ok = {}, OnError fail = {});
  static Request RefuseRequest(std::int64_t guildId, std::int64_t targetUserId, OnSuccess ok = {});
  // The guilds that have invited the player.
  static Request Scouted(int page, OnSuccess ok = {});
  static Request DenyScout(std::int64_t guildId, OnSuccess ok = {});
};

}  // namespace olvane
