#pragma once

#include "model/core/record.h"

namespace olvane {

// What a king does within a band of its remaining HP.
struct KingHpAction : Record<KingHpAction> {
  std::int64_t KingId = 0;
  int PatternKind = 0;  // applies while it equals GuildBattleKing::AiPattern
  int HpRateFrom = 0;   // the upper edge, in percent
  int HpRateTo = 0;
  int CommandKind = 0;  // GuildBattleLog::KING_COMMANDS

  One<struct King> King;

  // For the king's HP in whole percent. Both edges lie outside the band.
  bool IsInBand(int hpRate) const { return HpRateTo < hpRate && hpRate < HpRateFrom; }
};

}  // namespace olvane
