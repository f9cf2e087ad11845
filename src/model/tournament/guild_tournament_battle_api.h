#pragma once

#include "net/api.h"

namespace olvane::TournamentBattle {

// The server's paths of the guild tournament.
struct GuildTournamentBattleApi {
  static Request Index(OnSuccess ok = {}, OnError fail = {});
  static Request Qualifying(OnSuccess ok = {}, OnError fail = {});
  // The eight guilds in the predicted order, the winner first.
  static Request PostBet(const std::vector<std::int64_t>& guildIds, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane::TournamentBattle
