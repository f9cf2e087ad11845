/*
 * Registers a match's columns and derives its stage and its phase in the bracket from its number
 * alone.
 */
#include "model/tournament/tournament_battle_infos.h"

#include "model/core/table.h"
#include "model/tournament/data_name.h"

namespace olvane {

using namespace TournamentBattle;
using TournamentEnum::BATTLE_PHASE;

namespace {

using enum BATTLE_PHASE;

// By match number, from 1.
constexpr std::array BRACKET{
    FIRST,       FIRST, FIRST, FIRST, SECOND, SECOND, FIRST_LOSE, FIRST_LOSE, FIRST_SECOND_LOSE, FIRST_LOSE_SECOND_WIN,
    SECOND_LOSE, THIRD,
};

// Guards the index into BRACKET, so a number of 0 or 13 never reaches the array.
bool InBracket(int no) { return no >= 1 && no <= std::ssize(BRACKET); }

}  // namespace

RECORD(TournamentBattleInfos,
       COLUMNS(No, SideAGuildId, SideBGuildId, WinGuildId, LoseGuildId, SideAGuildBattleP, SideBGuildBattleP));

// Matches 1 to 4 give stage 1, 5 to 8 stage 2 and 9 to 12 stage 3.
int TournamentBattleInfos::BattleNum() const { return InBracket(No) ? (No - 1) / DataName::BATTLE_COUNT + 1 : 0; }

BATTLE_PHASE TournamentBattleInfos::BattlePhase() const { return InBracket(No) ? BRACKET[No - 1] : START; }

}  // namespace olvane
