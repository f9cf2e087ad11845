#pragma once

#include "base/player_text.h"
#include "model/core/record.h"
#include "model/tournament/tournament_enum.h"
#include "net/data.h"

namespace olvane::TournamentBattle {

// A guild of the qualifying top eight.
struct TopQualifyingGuildInfos : Record<TopQualifyingGuildInfos> {
  std::string RankStatus;
  PlayerText Label;
  std::string DecimalRatingForDisplay;
  std::string DecimalBeforeRatingForDisplay;

  TournamentEnum::RANK_STATUS_BADGE RankStatusBadge() const;
};

// Names the latest qualifying battle.
struct TopQualifyingScheduleInfo : Record<TopQualifyingScheduleInfo> {
  int GuildBattleScheduleId = 0;
  DateTime GuildBattleDate;

  // It was the third battle of the last day of the running event's qualifying.
  bool IsLastBattleResult() const;
};

// The top eight after the latest qualifying battle, and before it.
struct TopQualifyingData {
  explicit TopQualifyingData(const Data& answer);

  bool EventChanged = false;
  RecList<TopQualifyingGuildInfos> CurrentGuildInfos;
  RecList<TopQualifyingGuildInfos> LastGuildInfos;
  Rec<TournamentBattle::TopQualifyingScheduleInfo> TopQualifyingScheduleInfo;
};

}  // namespace olvane::TournamentBattle
