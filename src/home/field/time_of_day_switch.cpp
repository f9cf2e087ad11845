/*
 * Picks the time zone once on load, falling back to Noon without a GlobalSetting record, and
 * switches each of the three children on or off, skipping those not found.
 */
#include "home/field/time_of_day_switch.h"

#include "assets/background_util.h"
#include "model/masters/global_setting.h"

namespace olvane {

DEFINE_COMPONENT(TimeOfDaySwitch);

void TimeOfDaySwitch::OnLoaded() {
  const TimeZoneType now = GlobalSetting::First() ? BackGroundUtil::TimeZone() : TimeZoneType::Noon;
  for (const TimeZoneType zone : {TimeZoneType::Noon, TimeZoneType::Evening, TimeZoneType::Night}) {
    if (const Ref<SceneObject> child = Object()->Find(EnumName(zone))) child->SetActive(zone == now);
  }
}

}  // namespace olvane
