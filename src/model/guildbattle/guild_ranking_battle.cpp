/*
 * Maps the ranking battle's terms and fetches its stories by this battle's Id together with the
 * ranking battle's story name. The king event is found through its own GuildRankingBattleId.
 */
#include "model/guildbattle/guild_ranking_battle.h"

#include "model/core/table.h"
#include "model/events/event_story.h"

namespace olvane {

TABLE(GuildRankingBattle, "guild_ranking_battles", COLUMNS(Id), MOMENTS(OpenAt, StartAt, EndAt, CloseAt),
      COLUMNS(RewardTimingAt, GuildBattleEventKingId, Label, Description, Kind, Factor),
      LINK_BY(GuildBattleEventKing, GuildRankingBattleId));

RecList<EventStory> GuildRankingBattle::Stories() const {
  return EventStory::Lines(Id, EventStory::StoryNameEnum::Guild_Ranking_Battle);
}

}  // namespace olvane
