#pragma once

#include "model/core/record.h"

namespace olvane {

// A stamp card that rewards taking part in guild battles during its term.
struct GuildBattleStamp : Record<GuildBattleStamp> {
  std::string Label;
  DateTime StartAt;
  DateTime EndAt;

  Many<struct GuildBattleStampReward> GuildBattleStampRewards;

  // The running card, or null. Neither end of a term counts.
  static Rec<GuildBattleStamp> CurrentGuildBattleStamp();
};

}  // namespace olvane
