#pragma once

#include "model/king/guild_battle_king.h"
#include "model/units/skill.h"
#include "net/api.h"
#include "net/asset_bundle_or_error.h"

namespace olvane {

// The requests of a guild battle, against a guild or a king dragon.
struct GuildBattlesApi {
  // The entries that a page of the log shows.
  struct LogFilter {
    bool magic = false;
    bool attack = false;
    bool heal = false;
    bool backup = false;
    bool yell = false;
    bool shoot = false;
    bool ownerSkill = false;
    bool allySkill = false;
    bool enemySkill = false;
    bool ownerHeart = false;
    bool allyHeart = false;
    bool enemyHeart = false;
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

  static Request Users(OnSuccess ok = {}, OnError fail = {});
  static Request Ally(OnSuccess ok = {}, OnError fail = {});
  static Request Cheer(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request NotifyBattleJoin(OnSuccess ok = {}, OnError fail = {});

  static Request Logs(std::int64_t guildBattleId, int page, int rows, OnSuccess ok = {}, OnError fail = {});
  static Request FilteredLogs(std::int64_t guildBattleId, int page, int rows, const LogFilter& filter,
                              OnSuccess ok = {}, OnError fail = {});

  // For development.
  static Request TurnActive(OnSuccess ok = {}, OnError fail = {});
  static Request RequestPublish(OnSuccess ok = {}, OnError fail = {});

  static Coroutine<AssetBundleOrError> GetSKillEffectAssetBundle(const Rec<Skill>& skill);
};

}  // namespace olvane
