#pragma once

#include "net/api.h"

namespace olvane {

// The requests of the dragon battle: its map, the chase, the battle's outcome and the egg drop rates.
struct DragonBattleApi {
  // These two report the guerrilla appearances: see `ApiCommon::GetGuerrillaInfos`.
  static Request Init(OnSuccess ok = {}, OnError fail = {});
  static Request ActiveDragons(std::int64_t mapId, OnSuccess ok = {}, OnError fail = {});
  // Only refreshes the tables.
  static Request Sync(OnSuccess ok = {}, OnError fail = {});

  static Request PrepareChase(OnSuccess ok = {}, OnError fail = {});
  static Request CancelChase(OnSuccess ok = {}, OnError fail = {});
  static Request SeekDragon(std::int64_t mapId, OnSuccess ok = {}, OnError fail = {});
  // Shows no alert for a failed connection: the caller offers to send the outcome again.
  static Request AttackDragon(const std::string& encryptedToken, OnSuccess ok = {}, OnError fail = {});

  static Request RaiseDropRate(std::int64_t dragonId, int upCount, OnSuccess ok = {}, OnError fail = {});
  static Request ActivateAutoRaiseDropRate(bool active, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
