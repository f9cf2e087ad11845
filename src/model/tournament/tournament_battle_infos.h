#pragma once

#include "model/core/record.h"
#include "model/tournament/tournament_enum.h"

namespace olvane::TournamentBattle {

// One of the bracket's twelve matches.
struct TournamentBattleInfos : Record<TournamentBattleInfos> {
  int No = 0;  // 1 to 12
  std::int64_t SideAGuildId = 0;
  std::int64_t SideBGuildId = 0;
  // 0 until the match is decided.
  std::int64_t WinGuildId = 0;
  std::int64_t LoseGuildId = 0;
  std::int64_t SideAGuildBattleP = 0;
  std::int64_t SideBGuildBattleP = 0;

  bool IsEndBattle() const { return WinGuildId > 0; }
  // The stage, 1 to 3; 0 for a number outside the bracket.
  int BattleNum() const;
  TournamentEnum::BATTLE_PHASE BattlePhase() const;
};

}  // namespace olvane::TournamentBattle
