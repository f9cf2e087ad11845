#pragma once

#include "model/masters/event_term_record.h"

namespace olvane {

// A term of the bravery event, which ranks players by the damage that they deal.
struct GuildBattleEventBravery : EventTermRecord<GuildBattleEventBravery> {};

// A range of ranks in that event. The server sends no table of these.
struct BraveryGrade : Record<BraveryGrade> {
  int Kind = 0;
  int RankFrom = 0;
  std::optional<int> RankTo;  // unset for the last, open-ended grade
};

}  // namespace olvane
