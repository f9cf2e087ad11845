/*
 * Registers the columns of a bracket guild and its members, and finds the member who leads it.
 */
#include "model/tournament/guild_info.h"

#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

using namespace TournamentBattle;

RECORD(GuildMember, COLUMNS(GuildUserId, Label, Ap, MaxAp, TotalAtkDfn, IsRookie, ServeP, LeaderCardId));
RECORD(GuildInfo, COLUMNS(GuildId, Label, QualifyingRank, DecimalRatingForDisplay, EventRanks, TotalBattleP,
                          LeaderLabel, LeaderCardId, GuildMembers));

Rec<GuildMember> GuildInfo::LeaderMember() const {
  // The guild's record has no GuildUserId for its leader, so the name is the only link used. Of
  // two members with the same name, the earlier in the list is taken.
  return Seq::FirstOrNull(GuildMembers, [&](const auto& member) { return member->Label == LeaderLabel; });
}

}  // namespace olvane
