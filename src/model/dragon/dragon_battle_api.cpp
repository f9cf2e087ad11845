/*
 * Sends the dragon battle's requests and declares the columns of their answers. Each method only
 * names a path and its parameters and passes both callbacks to Post, which returns the Request.
 * SeekDragon's answer brings the token of a battle, and AttackDragon later reports the outcome of
 * that battle.
 */
#include "model/dragon/dragon_battle_api.h"

#include "model/core/table.h"
#include "model/dragon/dragon_battle_result.h"
#include "model/user/user.h"

namespace olvane {

namespace {

// Sent only with AttackDragon and RaiseDropRate.
constexpr int API_VERSION = 2;

}  // namespace

RECORD(DragonBattleApi::PrepareChaseAnswer, COLUMNS(CoMembers));
RECORD(DragonBattleApi::SeekAnswer, COLUMNS(Token, UnitedCount));
// Processed is optional, so a handler should test it before reading the winnings: an outcome the
// server had already counted fills it instead.
RECORD(DragonBattleApi::AttackAnswer,
       COLUMNS(Processed, UpCount, DefeatRewards, Drops, IsPerfectDefeated, RewardPenny, RewardGachaP, MissionPoint,
               AchievedMonthlyRewardIds, ClearedDailyMissionIds));

Request DragonBattleApi::Init(OnSuccess ok, OnError fail) { return Post("dragon_battles/init", {}, ok, fail); }

Request DragonBattleApi::ActiveDragons(std::int64_t mapId, OnSuccess ok, OnError fail) {
  return Post("dragon_battles/active_dragons", {{"map_id", mapId}}, ok, fail);
}

Request DragonBattleApi::Sync(OnSuccess ok, OnError fail) { return Post("dragon_battles/sync", {}, ok, fail); }

Request DragonBattleApi::PrepareChase(OnSuccess ok, OnError fail) {
  return Post("dragon_battles/prepare_chase", {}, ok, fail);
}

Request DragonBattleApi::CancelChase(OnSuccess ok, OnError fail) {
  return Post("dragon_battles/cancel_chase", {}, ok, fail);
}

Request DragonBattleApi::SeekDragon(std::int64_t mapId, OnSuccess ok, OnError fail) {
  return Post("dragon_battles/seek_dragon", {{"map_id", mapId}}, ok, fail);
}

Request DragonBattleApi::AttackDragon(const std::string& encryptedToken, OnSuccess ok, OnError fail) {
  // Since ignoreAlert is set, the fail callback is where the caller learns of a lost connection
  // and can offer another try.
  return Post("dragon_battles/attack_dragon", {{"encrypted_token", encryptedToken}, {"api_version", API_VERSION}}, ok,
              fail, {.loading = LoadingType::LoadingSmall, .ignoreAlert = true});
}

Request DragonBattleApi::RaiseDropRate(std::int64_t dragonId, int upCount, OnSuccess ok, OnError fail) {
  return Post("dragon_battles/raise_drop_rate",
              {{"dragon_id", dragonId}, {"up_count", upCount}, {"api_version", API_VERSION}}, ok, fail);
}

Request DragonBattleApi::ActivateAutoRaiseDropRate(bool active, OnSuccess ok, OnError fail) {
  // Sends the wanted state, not a toggle, so repeating the request asks for the same result.
  return Post("dragon_battles/activate_auto_raise_drop_rate", {{"active", active}}, ok, fail);
}

}  // namespace olvane
