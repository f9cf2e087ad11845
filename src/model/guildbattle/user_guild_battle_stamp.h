#pragma once

#include "model/core/record.h"

namespace olvane {

// The player's progress on a stamp card.
struct UserGuildBattleStamp : Record<UserGuildBattleStamp> {
  std::int64_t UserId = 0;
  std::int64_t GuildBattleStampId = 0;
  int Counter = 0;  // battles joined during the card's term

  One<struct GuildBattleStamp> GuildBattleStamp;

  // Null until the player has joined a battle in the card's term.
  static Rec<UserGuildBattleStamp> TargetUserGuildBattleStamp(const Rec<struct GuildBattleStamp>& card);

  // The reward that the latest battle earned, or null.
  Rec<struct GuildBattleStampReward> CurrentGuildBattleStampReward() const;
};

}  // namespace olvane
