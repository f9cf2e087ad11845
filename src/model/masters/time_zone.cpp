/*
 * Picks the time of day by comparing the current hour with three start hours, which must ascend
 * because the first one above the hour decides.
 */
#include "model/masters/time_zone.h"

#include "framework/times.h"
#include "model/masters/global_setting.h"

namespace olvane {

TimeZoneType CurrentTimeZone() {
  const int hour = Times::Now().Hour();
  const Rec<GlobalSetting> setting = GlobalSetting::First();
  // With starts of 5, 16 and 19, hour 4 is Night, 5 is Noon, 16 is Evening and 19 is Night again.
  if (hour < setting->GuildBattleBackground1StartHour) return TimeZoneType::Night;
  if (hour < setting->GuildBattleBackground2StartHour) return TimeZoneType::Noon;
  if (hour < setting->GuildBattleBackground3StartHour) return TimeZoneType::Evening;
  return TimeZoneType::Night;
}

}  // namespace olvane
