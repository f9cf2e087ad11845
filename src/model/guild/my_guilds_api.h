#pragma once

#include <vector>

#include "model/core/pager.h"
#include "model/core/record.h"
#include "model/livebattle/guild_battles_api.h"
#include "net/api.h"

namespace olvane {

struct GuildMessage;
struct GuildUserRequest;

// The server's paths about the player's own guild.
struct MyGuildsApi {
  // The answer of `GuildMessages` and of `Message`: the newest messages of the guild's talk, and the stamps it may
  // send.
  struct GuildMessagesAnswer : Record<GuildMessagesAnswer> {
    RecList<GuildMessage> Messages;
    std::vector<int> GuildStampIds;
  };
  // The answer of `Requests`: a page of the players who wait to join.
  struct RequestsAnswer : Record<RequestsAnswer> {
    Pager<GuildUserRequest> Requests;
  };

  // The answer of `RegisterDailyWantBack`: the guild's rank before each of today's and tomorrow's battles.
  struct WantBackAnswer : Record<WantBackAnswer> {
    std::vector<int> Ranks;
  };

  // The answer of `MemberRank`. Once the battle's members are fixed it carries only `Fixed`.
  struct MemberRankAnswer : Record<MemberRankAnswer> {
    bool Fixed = false;
    Rec<GuildBattlesApi::MemberLists> Users;
  };

  // The player leaves their guild and founds a new one.
  static Request Standup(const std::string& label, OnSuccess ok = {});
  static Request Expel(std::int64_t targetUserId, OnSuccess ok = {});
  static Request PassLeader(std::int64_t userId, OnSuccess ok = {});
  static Request UpdateGuildTrophy(std::int64_t guildTrophyId, OnSuccess ok = {});
  static Request AttachPosition(std::int64_t userId, std::int64_t guildPositionId, OnSuccess ok = {},
                                OnError fail = {});
  static Request DetachPosition(std::int64_t userId, std::int64_t guildPositionId, OnSuccess ok = {},
                                OnError fail = {});

  static Request RegisterGuild(bool rookie, const std::string& appeal, std::int64_t gradeId, std::int64_t neededLevelId,
                               std::int64_t firstMoodId, std::int64_t secondMoodId, std::int64_t neededAtkDfnSumId,
                               std::int64_t neededBattlePositionId, std::int64_t stayTermId,
                               std::int64_t neededUsersCountId, OnSuccess ok = {});
  static Request DeleteRegistMyGuild();
  static Request Scout(std::int64_t userId, OnSuccess ok = {});
  // Whether the player's guild has scouted that player, by a scout that the server took in this run, from whichever
  // screen it was sent: every row and page that offers to scout them says so.
  static bool HasScouted(std::int64_t userId);
  static Request Requests(int page, OnSuccess ok = {});
  static Request UpdateApproval(bool autoApproval, OnSuccess ok = {});
  static Request UpdateApprovalAccept(bool autoApproval, bool acceptRequestAtTop, OnSuccess ok = {});

  // `number` is the battle slot, 1 to 3, and `at` is DailyWantBack::TODAY or TOMORROW.
  static Request RegisterWantBack(bool wantBack, int number, OnSuccess ok = {});
  static Request RegisterDailyWantBack(int at, bool wantBack, int number, OnSuccess ok = {});
  static Request MemberRank(int days, std::int64_t guildBattleScheduleId, OnSuccess ok = {}, OnError fail = {});
  static Request Histories(int page, std::int64_t guildId, int rows, OnSuccess ok = {});

  // The offset and limit choose the messages that come back.
  static Request Message(const std::string& text, std::optional<std::int64_t> stampId, std::optional<int> offset,
                         std::optional<int> limit, OnSuccess ok = {});
  static Request GuildMessages(std::optional<int> offset, std::optional<int> limit, OnSuccess ok = {});
  // One long poll of the guild's channel.
  static Request Sub(const std::string& secret, OnSuccess ok = {});
};

}  // namespace olvane
