#pragma once

#include <optional>
#include <vector>

#include "model/core/record.h"
#include "net/api.h"

namespace olvane {

namespace Raid {
struct BattleData;
struct BattleLogData;
struct DefeatReward;
struct DefeatedData;
struct MemberData;
struct RescueData;

// The answer of `RaidApi::GetRescueList`: the battles that the player has joined, and those that call for help.
struct RescueListAnswer : Record<RescueListAnswer> {
  RecList<RescueData> JoinedBattles;
  RecList<RescueData> RescueBattles;
};

// The answer of `RaidApi::GetDefeatedList`: the battles whose bosses have fallen.
struct DefeatedListAnswer : Record<DefeatedListAnswer> {
  RecList<DefeatedData> DefeatedBattles;
};
}  // namespace Raid

enum class RAID_ATTACK_KIND { NORMAL = 1, FULL = 2 };

// The requests of a raid battle. Their answers hold the records of `battle_data.h` under the keys of `data_name.h`.
struct RaidApi {
  // What the player takes into a battle.
  struct Party {
    std::vector<std::int64_t> userCardIds;
    std::vector<std::int64_t> userBeastIds;
    std::vector<std::int64_t> subUserBeastIds;
    std::int64_t referenceAtkDfnSum = 0;
  };

  // What an answer or a push of the battle's channel brings, each part only where it has one.
  struct BattleAnswer : Record<BattleAnswer> {
    Rec<Raid::BattleData> Battle;
    Rec<Raid::BattleLogData> AttackLog;  // the player's own attack
    RecList<Raid::DefeatReward> Rewards;
    Rec<Raid::MemberData> MyData;
    std::optional<RecList<Raid::MemberData>> Members;  // the ranking's
    std::optional<RecList<Raid::BattleLogData>> Logs;  // the latest attacks
    int BaseDamage = 0;
  };

  static Request Summon(const Party& party, OnSuccess ok = {}, OnError fail = {});
  static Request Entry(std::int64_t battleId, const Party& party, OnSuccess ok = {}, OnError fail = {});
  static Request Attack(std::int64_t battleId, RAID_ATTACK_KIND kind, int usePowderCount, OnSuccess ok = {},
                        OnError fail = {});
  static Request BattleResult(std::int64_t battleId, LoadingType loading, OnSuccess ok = {}, OnError fail = {});
  // `rescueType` is a `UserRaidBossBattle::RESCUE_TYPE`: the sum of the chosen audiences.
  static Request SendSupport(std::int64_t battleId, int rescueType, OnSuccess ok = {}, OnError fail = {});
  // Answers with a `Raid::RescueListAnswer`.
  static Request GetRescueList(OnSuccess ok = {}, OnError fail = {});
  // Answers with a `Raid::DefeatedListAnswer`.
  static Request GetDefeatedList(OnSuccess ok = {}, OnError fail = {});
  static Request ItemFever(OnSuccess ok = {}, OnError fail = {});

  // Waits for the battle's next message.
  static Request Sub(const std::string& battleSecret, OnSuccess ok = {});
};

}  // namespace olvane
