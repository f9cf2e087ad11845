#pragma once

#include "model/tournament/guild_info.h"
#include "model/tournament/odds_data.h"
#include "model/tournament/tournament_battle_infos.h"
#include "net/data.h"

namespace olvane::TournamentBattle {

// The bracket, the odds and the player's prediction, as the tournament's page receives them.
struct TournamentData {
  explicit TournamentData(const Data& answer);

  bool EventChanged = false;
  std::int64_t GetOdds = 0;               // the number of items that the prediction earned
  std::vector<std::int64_t> BetGuildIds;  // the winner first; zeros without a prediction
  RecList<GuildInfo> GuildInfos;
  RecList<OddsData> OddsDatas;
  RecList<PredictResult> PredictResults;
  RecList<TournamentBattleInfos> BattleInfos;
  int MaxReward = 0;

  bool IsMyGuildJoinTournament() const;
  // START also while a stage is only partly decided.
  TournamentEnum::BATTLE_END_COUNT CurrentBattlePhase() const;
  // The guild's match in the stage that is played next; null after the final or for a guild outside the bracket.
  Rec<TournamentBattleInfos> GetNextBattle(std::int64_t guildId) const;
  // Places 1 to 8; empty until the final is decided.
  std::vector<std::int64_t> FinalResultGuildIds() const;

  bool IsBet() const;
  // The prediction, or else the order of qualifying.
  std::vector<std::int64_t> BetGuildIdsDefault() const;
  bool IsOddsEmpty() const { return OddsData::IsEmpty(OddsDatas); }
};

}  // namespace olvane::TournamentBattle
