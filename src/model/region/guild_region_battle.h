#pragma once

#include "model/masters/event_term_record.h"

namespace olvane {

// A term of the region battle, in which unions of guilds contest a map.
struct GuildRegionBattle : EventTermRecord<GuildRegionBattle> {
  float ContestPRate = 0;
  std::string Label;
  std::string Description;
  DateTime PrepareDate;

  // The event that is announced, from the midnight before its `PrepareDate`, but has not started.
  static Rec<GuildRegionBattle> PrepareEvent();
  // The third battle of the running event's last day is over and settled. True when no event runs.
  static bool IsLastBattleFinished();

  // The battles have ended, but the results can still be viewed.
  bool InUnclosedTerm() const;
  int EventTermDays() const;
};

}  // namespace olvane
