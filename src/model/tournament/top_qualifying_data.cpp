/*
 * Reads the server's answer about the qualifying top eight, then gives each guild its badge and
 * recognises the battle that closes the qualifying.
 */
#include "model/tournament/top_qualifying_data.h"

#include "model/core/table.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/tournament/data_name.h"
#include "model/tournament/guild_tournament_battle.h"

namespace olvane {

using namespace TournamentBattle;
using TournamentEnum::RANK_STATUS_BADGE;

RECORD(TopQualifyingGuildInfos, COLUMNS(Id, RankStatus, Label, DecimalRatingForDisplay, DecimalBeforeRatingForDisplay));
RECORD(TopQualifyingScheduleInfo, COLUMNS(GuildBattleScheduleId, GuildBattleDate));

RANK_STATUS_BADGE TopQualifyingGuildInfos::RankStatusBadge() const {
  if (RankStatus == DataName::DATA_RANK_UP) return RANK_STATUS_BADGE::UP;
  if (RankStatus == DataName::DATA_RANK_STAY) return RANK_STATUS_BADGE::STAY;
  if (RankStatus == DataName::DATA_RANK_DOWN) return RANK_STATUS_BADGE::DOWN;
  // "new" has no test of its own, so an empty or unknown status also ends up here.
  return RANK_STATUS_BADGE::NEW;
}

// Only the dates are compared, so the hour of the battle does not matter. Without a current event
// the answer is false.
bool TopQualifyingScheduleInfo::IsLastBattleResult() const {
  const auto event = GuildTournamentBattle::CurrentEvent();
  return event && GuildBattleDate.Date() == event->QualifyingEndAt.Date() &&
         GuildBattleScheduleId == GuildBattleSchedule::THIRD_BATTLE;
}

// The two guild lists sit under their own keys, but the schedule's fields are read from the top
// level of the answer. The type is qualified because the member of the same name hides it in here.
TopQualifyingData::TopQualifyingData(const Data& answer)
    : EventChanged(answer[DataName::DATA_EVENT_CHANGED].ToBool()),
      CurrentGuildInfos(answer[DataName::DATA_CURRENT_TOP8_GUILDS].AsList<TopQualifyingGuildInfos>()),
      LastGuildInfos(answer[DataName::DATA_LAST_TOP8_GUILDS].AsList<TopQualifyingGuildInfos>()),
      TopQualifyingScheduleInfo(answer.As<TournamentBattle::TopQualifyingScheduleInfo>()) {}

}  // namespace olvane
