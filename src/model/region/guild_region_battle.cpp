/*
 * Maps the region battle's terms to their table and tells where the present lies in them:
 * announced but not started, past the last battle, or ended but not yet closed.
 */
#include "model/region/guild_region_battle.h"

#include "model/core/table.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/user/user.h"

namespace olvane {

TABLE(GuildRegionBattle, "guild_region_battles", COLUMNS(ContestPRate, Id), MOMENTS(OpenAt, StartAt, EndAt, CloseAt),
      COLUMNS(RewardTimingAt, Label, Description, PrepareDate));

Rec<GuildRegionBattle> GuildRegionBattle::PrepareEvent() {
  return First([now = Times::Now()](const GuildRegionBattle& event) {
    // With a `PrepareDate` of 10 May 15:00 this holds from 10 May 00:00. An event without a start
    // never matches.
    return event.PrepareDate.Date() <= now && event.StartAt && now < *event.StartAt;
  });
}

bool GuildRegionBattle::IsLastBattleFinished() {
  const DateTime now = Times::Now();
  const auto event = CurrentEvent(now);
  const auto lastSlot = GuildBattleSchedule::Find(GuildBattleSchedule::THIRD_BATTLE);
  if (!event || !lastSlot) return true;
  if (now.Date() < event->EndAt.value().Date() || now < lastSlot->EndAt()) return false;
  // The slot's end is not enough: the player's own battle may still be running or closing.
  return !User::Me()->InBattle() && !User::Me()->BattleClosing;
}

bool GuildRegionBattle::InUnclosedTerm() const {
  const DateTime now = Times::Now();
  return Term::HasCome(EndAt, now, {.unset = Term::Unset::NeverHolds}) && Term::IsAhead(CloseAt, now);
}

int GuildRegionBattle::EventTermDays() const {
  // Whole days between the two moments, plus one: 1 May 12:00 to 3 May 23:00 is 2 days and 11
  // hours, so 3.
  return (EndAt.value_or(DateTime::MinValue()) - StartAt.value_or(DateTime::MinValue())).Days() + 1;
}

}  // namespace olvane
