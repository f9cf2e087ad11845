/*
 * Posts the guild tournament's three requests and passes the callbacks on to Post. Only the bet
 * carries a body: the guild ids, whose order is the prediction itself.
 */
#include "model/tournament/guild_tournament_battle_api.h"

namespace olvane::TournamentBattle {

Request GuildTournamentBattleApi::Index(OnSuccess ok, OnError fail) { return Post("tournament/index", {}, ok, fail); }

Request GuildTournamentBattleApi::Qualifying(OnSuccess ok, OnError fail) {
  return Post("tournament/qualifying", {}, ok, fail);
}

Request GuildTournamentBattleApi::PostBet(const std::vector<std::int64_t>& guildIds, OnSuccess ok, OnError fail) {
  return Post("tournament/bet", {{"guild_ids", guildIds}}, ok, fail);
}

}  // namespace olvane::TournamentBattle
