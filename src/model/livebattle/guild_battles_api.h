#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/core/pager.h"
#include "model/core/record.h"
#include "model/king/guild_battle_king.h"
#include "model/units/skill.h"
#include "net/api.h"
#include "net/asset_bundle_or_error.h"

namespace olvane {

struct Guild;
struct GuildBattle;
struct GuildBattleLog;
struct GuildBattleStatus;
namespace RegionBattle {
struct GuildRegionBattleGuildScore;
}  // namespace RegionBattle

// The requests of a guild battle, against a guild or a king dragon.
struct GuildBattlesApi {
  // The entries that a page of the log shows, as the player chose them: skills by whose and by kind, dragon breaks by
  // whose. Everything at first.
  struct LogFilter {
    bool OwnSkill = true;
    bool AllySkill = true;
    bool EnemySkill = true;
    bool FrontMagic = true;
    bool FrontAssault = true;
    bool FrontHeal = true;
    bool BackAssault = true;
    bool BackYell = true;
    bool BackShoot = true;
    bool OwnHeart = true;
    bool AllyHeart = true;
    bool EnemyHeart = true;
  };

  // What the last battle against the kings came to, as the preparation page shows it. Each value is shown only when
  // it is of its kind: a figure that is no number shows as 0.
  struct KingBattleResult : Record<KingBattleResult> {
    Data King;  // the king's name
    Data Joined;
    Data Levels;
    Data LevelReached;
    Data Damage;
    Data MyDamage;
    Data MyMeteors;
    Data Scales;
  };

  // The answer of `Match`: the guild's battle of today, once one is set, and where the guild stands.
  struct MatchAnswer : Record<MatchAnswer> {
    std::vector<int> Ranks;  // the guild's rank before each of the day's battles
    Rec<Guild> EnemyGuild;
    Rec<olvane::GuildBattle> GuildBattle;
    Data EnemyGuildUsers;  // the table of the enemy's members
    std::int64_t GuildBattleScheduleId = 0;
    std::optional<std::string> ExtraBalloonText;
    std::optional<std::int64_t> LeagueGradeId;
    std::optional<std::string> Rank;
    std::optional<std::string> EnemyRank;
    Rec<RegionBattle::GuildRegionBattleGuildScore> GuildRegionBattleGuildScore;
    Rec<RegionBattle::GuildRegionBattleGuildScore> EnemyGuildRegionBattleGuildScore;
    // Only one that is a record at all: anything else shows no result.
    Rec<olvane::GuildBattlesApi::KingBattleResult> KingBattleResult;

    void SetKingBattleResult(const Data& value);
  };

  // The answer of `Logs` and `FilteredLogs`.
  struct LogsAnswer : Record<LogsAnswer> {
    Pager<GuildBattleLog> Logs;
  };

  // The members of both guilds, as lists of `GuildMemberListItem` that a screen reads only as far as it shows them.
  struct MemberLists : Record<MemberLists> {
    Data Ally;
    Data Enemy;
  };

  // The answer of `Init`, as far as the battle's pages read it; the battle's state takes the rest.
  struct InitAnswer : Record<InitAnswer> {
    struct Battle : Record<Battle> {
      Rec<GuildBattleKing> EnemyKing;
    };

    // Null when the guild has no battle now. One that is no record fails the read.
    Rec<olvane::GuildBattlesApi::InitAnswer::Battle> GuildBattle;
    bool IsFirst = false;  // the player's first look at this battle
    Data EnemyGuildUsers;  // the table of the enemy's members
  };

  // The answer of an action, as far as its effect reads it; the battle's state takes the statuses.
  struct ActionAnswer : Record<ActionAnswer> {
    Rec<GuildBattleLog> Log;
    std::optional<std::int64_t> SendedAt;
    Rec<GuildBattleStatus> Status;
    Rec<GuildBattleStatus> EnemyStatus;
  };

  // The answer of `Users`: the members of both guilds, and the cheers that the player has left.
  struct UsersAnswer : Record<UsersAnswer> {
    std::optional<int> RemainCheers;
    Rec<MemberLists> Users;
    bool Notified = false;  // the player has told the guild that they have joined
  };

  static Request Init(OnSuccess ok = {}, OnError fail = {});
  static Request Match(OnSuccess ok = {}, OnError fail = {});

  static Request Action(Skill::KIND kind, std::int64_t skillId, OnSuccess ok = {}, OnError fail = {});
  static Request ActionHeart(std::int64_t heartId, OnSuccess ok = {}, OnError fail = {});
  static Request ActionSubbreak(std::int64_t subbreakId, OnSuccess ok = {}, OnError fail = {});
  static Request RecoverApDaily(OnSuccess ok = {}, OnError fail = {});
  static Request RecoverApBattle(OnSuccess ok = {}, OnError fail = {});

  static Request ActionForGuildBattleEventKing(Skill::KIND kind, std::int64_t skillId,
                                               GuildBattleKing::BATTLE_PHASE battlePhase, OnSuccess ok = {},
                                               OnError fail = {});
  static Request ActionHeartForGuildBattleEventKing(std::int64_t heartId, OnSuccess ok = {}, OnError fail = {});
  static Request ActionSubbreakForGuildBattleEventKing(std::int64_t subbreakId, OnSuccess ok = {}, OnError fail = {});
  static Request ActionSpecialForGuildBattleEventKing(OnSuccess ok = {}, OnError fail = {});

  // `unasked` for a list that asks again while it stands open: no blocker, no indicator, and nothing said of a failure.
  static Request Users(OnSuccess ok = {}, OnError fail = {}, bool unasked = false);
  static Request Ally(OnSuccess ok = {}, OnError fail = {}, bool unasked = false);
  static Request Cheer(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request NotifyBattleJoin(OnSuccess ok = {}, OnError fail = {});

  static Request Logs(std::int64_t guildBattleId, int page, int rows, OnSuccess ok = {}, OnError fail = {});
  static Request FilteredLogs(std::int64_t guildBattleId, int page, int rows, const LogFilter& filter,
                              OnSuccess ok = {}, OnError fail = {});

  // For development.
  // The answer of `TurnActive`: the object of the battle's scene that a developer turns on or off.
  struct TurnActiveAnswer : Record<TurnActiveAnswer> {
    std::string Path;
  };
  static Request TurnActive(OnSuccess ok = {}, OnError fail = {});
  static Request RequestPublish(OnSuccess ok = {}, OnError fail = {});

  static Coroutine<AssetBundleOrError> GetSKillEffectAssetBundle(const Rec<Skill>& skill);
};

}  // namespace olvane
