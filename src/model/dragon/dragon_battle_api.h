#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/core/record.h"
#include "net/api.h"

namespace olvane {

struct User;

namespace DragonBattle {
struct DefeatReward;
struct DragonDrop;
}  // namespace DragonBattle

// The requests of the dragon battle: its map, the chase, the battle's outcome and the egg drop rates.
struct DragonBattleApi {
  // These two report the guerrilla appearances: see `ApiCommon::GetGuerrillaInfos`.
  static Request Init(OnSuccess ok = {}, OnError fail = {});
  static Request ActiveDragons(std::int64_t mapId, OnSuccess ok = {}, OnError fail = {});
  // Only refreshes the tables.
  static Request Sync(OnSuccess ok = {}, OnError fail = {});

  // The answer of `PrepareChase`.
  struct PrepareChaseAnswer : Record<PrepareChaseAnswer> {
    // Those whose recent battles add to the player's damage.
    RecList<User> CoMembers;
  };
  static Request PrepareChase(OnSuccess ok = {}, OnError fail = {});
  static Request CancelChase(OnSuccess ok = {}, OnError fail = {});
  // The answer of `SeekDragon`: the battle's token, which its result echoes, and how many mates add to its damage.
  struct SeekAnswer : Record<SeekAnswer> {
    std::string Token;
    int UnitedCount = 0;
  };
  static Request SeekDragon(std::int64_t mapId, OnSuccess ok = {}, OnError fail = {});
  // The answer of `AttackDragon`: what the battle won. One for a battle that the server had already counted carries
  // "processed" instead.
  struct AttackAnswer : Record<AttackAnswer> {
    std::optional<Data> Processed;
    double UpCount = 0;  // the egg drop rate's automatic rises
    RecList<DragonBattle::DefeatReward> DefeatRewards;
    RecList<DragonBattle::DragonDrop> Drops;
    bool IsPerfectDefeated = false;
    int RewardPenny = 0;
    int RewardGachaP = 0;
    int MissionPoint = 0;
    std::vector<std::int64_t> AchievedMonthlyRewardIds;
    std::vector<std::int64_t> ClearedDailyMissionIds;
  };

  // Shows no alert for a failed connection: the caller offers to send the outcome again.
  static Request AttackDragon(const std::string& encryptedToken, OnSuccess ok = {}, OnError fail = {});

  static Request RaiseDropRate(std::int64_t dragonId, int upCount, OnSuccess ok = {}, OnError fail = {});
  static Request ActivateAutoRaiseDropRate(bool active, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
