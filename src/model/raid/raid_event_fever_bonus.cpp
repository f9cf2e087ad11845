/*
 * Finds the daily fever window that is open now, by placing the stored times of day on today's
 * date.
 */
#include "model/raid/raid_event_fever_bonus.h"

#include "framework/times.h"
#include "model/core/table.h"
#include "model/user/user.h"

namespace olvane {

namespace {

std::optional<DateTime> TodayAt(std::optional<DateTime> time) {
  if (!time) return std::nullopt;
  return Times::TodayAt(*time);
}

}  // namespace

TABLE(RaidEventFeverBonus, "raid_event_fever_bonuses",
      COLUMNS(Id, Kind, StartAtTime, EndAtTime, PointUpRate, RpReduceRate, DamageUpRate, CriticalUpRate,
              SlimeWeightUpRate));

Rec<RaidEventFeverBonus> RaidEventFeverBonus::GetTimeFever() {
  // Without a player the battle check is skipped and the windows are still searched.
  if (const auto me = User::Me(); me && me->InBattle()) return nullptr;
  return First([now = Times::Now()](const RaidEventFeverBonus& fever) {
    // Both times must be present before they are compared: an empty optional sorts below a value,
    // so a missing start would pass as already begun.
    return fever.IsTime() && fever.StartAtTime && fever.EndAtTime && fever.StartAt() < now && now < fever.EndAt();
  });
}

std::optional<DateTime> RaidEventFeverBonus::StartAt() const { return TodayAt(StartAtTime); }
std::optional<DateTime> RaidEventFeverBonus::EndAt() const { return TodayAt(EndAtTime); }

}  // namespace olvane
