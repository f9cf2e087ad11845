#pragma once

#include "model/items/ireward.h"
#include "model/raid/user_raid_boss_battle.h"

namespace olvane::Raid {

// The live state of the battle on screen.
struct BattleData : Record<BattleData, UserRaidBossBattle> {
  static constexpr int RESCUE_INTERVAL_SECONDS = 300;

  std::string BattleSecret;  // opens the battle's channel
  DateTime CreatedAt;
  DateTime LastRescueAt;

  // The wait before the owner may call for help again.
  TimeSpan GetRescueSpan() const;
};

// One attack in a battle's log. A later one has a greater id.
struct BattleLogData : Record<BattleLogData> {
  // A list names each attack once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  NESTED_ENUM(ATTACK_KIND, NORMAL = 1, FULL = 2);

  std::int64_t UserRaidBossBattleId = 0;
  std::int64_t UserId = 0;
  PlayerText UserLabel;
  std::int64_t LeaderCardId = 0;
  int RaidBattleSkillId = 0;  // an ATTACK_KIND
  int UseRp = 0;
  int Damage = 0;
  int GainPoint = 0;
  int Combo = 0;
  bool ComboChained = false;
  bool Critical = false;
  bool Defeated = false;
  DateTime CreatedAt;
};

// One participant of a battle.
struct MemberData : Record<MemberData> {
  // A list names each player once.
  std::optional<std::int64_t> ListKey() const override { return UserId; }

  std::int64_t UserId = 0;
  PlayerText UserLabel;
  int UserLevel = 0;
  std::int64_t LeaderCardId = 0;
  int AtkDfnSum = 0;
  bool RookieBonus = false;

  int UseRp = 0;
  int Point = 0;
  int RescuePoint = 0;
  int GivenDamage = 0;
  int MaxDamage = 0;
  int ComboCount = 0;
  bool Defeated = false;
  int DefaultAttackCount = 0;  // the attacks that count against the event's bonus attacks
  DateTime FullAttackAt;
  DateTime CreatedAt;

  // The bonus attacks left, which may be negative. Outside an event none are allowed.
  int SupportAttackAmount() const;
  bool IsSupportAttack() const { return SupportAttackAmount() > 0; }
  // The full attack is still to be had.
  bool IsFullAttack() const { return FullAttackAt == DateTime::MinValue(); }
};

// The player's own share in a battle of the rescue list.
struct RescueDataInMe : Record<RescueDataInMe> {
  int DefaultAttackCount = 0;
};

// A battle that asks for help.
struct RescueData : Record<RescueData, UserRaidBossBattle> {
  std::int64_t OwnerLeaderCardId = 0;
  PlayerText OwnerLabel;
  bool HasGuildUser = false;
  bool HasFollowerUser = false;
  Rec<RescueDataInMe> Me;
  bool isJoined = false;  // not in the answer: a list marks its copies with `With`
};

// A battle of the list of defeated bosses.
struct DefeatedData : Record<DefeatedData, UserRaidBossBattle> {
  std::int64_t OwnerLeaderCardId = 0;
  PlayerText OwnerLabel;
  bool HasGuildUser = false;
  DateTime DefeatedAt;
};

// One reward for a defeated boss.
struct DefeatReward : Record<DefeatReward, IReward> {
  int Amount = 0;
  int Rarity = 0;
};

}  // namespace olvane::Raid
