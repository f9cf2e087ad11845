#pragma once

#include <algorithm>

#include "model/core/record.h"

namespace olvane {

// A battle against a summoned raid boss. Its id is the "raid_battle_id" of the requests.
struct UserRaidBossBattle : Record<UserRaidBossBattle> {
  // Whom the owner asked for help, one decimal digit for each audience.
  NESTED_ENUM(RESCUE_TYPE, None = 0, Guild = 1, Followers = 10, GuildAndFollowers = 11, Other = 100,
              OtherAndGuild = 101, OtherAndFollowers = 110, All = 111);

  std::int64_t RaidBossId = 0;
  OptionalId UserId;  // who summoned the boss
  std::int64_t Hp = 0;
  std::int64_t MaxHp = 0;
  bool Rare = false;
  int Level = 0;
  int Combo = 0;
  OptionalId LastComboUserId;
  int RescueType = 0;
  bool RareRateUpReserved = false;  // its defeat starts the guild's rare-boss fever
  bool Defeated = false;
  int AttendCount = 0;
  OptionalId MvpUserId;
  OptionalId LastAttackUserId;
  std::optional<float> RescuePointFactor;

  One<struct User> User;

  // The HP that the screens show and count down through: the server's, never below nothing nor above its most. A push
  // that brought -5 read -5/1,000,000, and one at the far end of the type went round while the bar counted to it.
  std::int64_t HpLeft() const { return std::clamp<std::int64_t>(Hp, 0, std::max<std::int64_t>(MaxHp, 0)); }

  // By the boss's kind, not by `Rare`.
  bool IsRareBattle() const;

  ENUM_COLUMN(RescueType, RESCUE_TYPE, None, Guild, Followers, GuildAndFollowers, Other, OtherAndGuild,
              OtherAndFollowers, All);
  bool IsGuildMemberRescue() const { return IsGuild() || IsGuildAndFollowers() || IsOtherAndGuild() || IsAll(); }
  bool IsFollowMemberRescue() const {
    return IsFollowers() || IsGuildAndFollowers() || IsOtherAndFollowers() || IsAll();
  }
};

}  // namespace olvane
