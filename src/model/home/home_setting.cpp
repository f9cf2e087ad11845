/*
 * Binds the home settings to their table and draws the delay until the next slime in two steps,
 * first the band by weight and then the seconds within it.
 */
#include "model/home/home_setting.h"

#include "base/random.h"
#include "model/core/table.h"

namespace olvane {

TABLE(HomeSetting, "home_settings",
      COLUMNS(Id, RecoverInterval, MaxStamina, MaxSlimeCount, MaxSlimeCountArea, MaxApSlimeCount, SlimeCountByPowder,
              SlimeCountByLevelup, SlimeAppointMediumWeight, SlimeAppointShortWeight, SlimeAppointLongWeight,
              SlimeAppointShortMin, SlimeAppointShortMax, SlimeAppointMediumMin, SlimeAppointMediumMax,
              SlimeAppointLongMin, SlimeAppointLongMax, SlimeGroup1Weight, SlimeGroup2Weight, SlimeGroup3Weight));

float HomeSetting::MakeSlimeBornTime() const {
  const auto seconds = [](int min, int max) { return static_cast<float>(Random::Range(min, max)); };
  // For example, with weights of 50 for short, 30 for medium and 20 for long, a draw of 0 to 49 is
  // short, 50 to 79 medium and 80 to 99 long.
  const int drawn = Random::Range(0, SlimeAppointShortWeight + SlimeAppointMediumWeight + SlimeAppointLongWeight);
  if (drawn < SlimeAppointShortWeight) return seconds(SlimeAppointShortMin, SlimeAppointShortMax);
  if (drawn < SlimeAppointShortWeight + SlimeAppointMediumWeight) {
    return seconds(SlimeAppointMediumMin, SlimeAppointMediumMax);
  }
  return seconds(SlimeAppointLongMin, SlimeAppointLongMax);
}

}  // namespace olvane
