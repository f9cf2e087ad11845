#pragma once

#include "model/core/record.h"

namespace olvane {

// The one row of numbers that tune the home field and the player's stamina.
struct HomeSetting : Record<HomeSetting> {
  int RecoverInterval = 0;  // seconds for each point of stamina
  int MaxStamina = 0;
  int MaxSlimeCount = 0;  // on the whole field, reserves included
  int MaxSlimeCountArea = 0;
  int MaxApSlimeCount = 0;
  int SlimeCountByPowder = 0;
  int SlimeCountByLevelup = 0;

  // The delay until the next slime is short, medium or long by weight; then from Min up to but not including Max.
  int SlimeAppointMediumWeight = 0;
  int SlimeAppointShortWeight = 0;
  int SlimeAppointLongWeight = 0;
  int SlimeAppointShortMin = 0;
  int SlimeAppointShortMax = 0;
  int SlimeAppointMediumMin = 0;
  int SlimeAppointMediumMax = 0;
  int SlimeAppointLongMin = 0;
  int SlimeAppointLongMax = 0;

  int SlimeGroup1Weight = 0;
  int SlimeGroup2Weight = 0;
  int SlimeGroup3Weight = 0;

  // Null until the table has arrived.
  static Rec<HomeSetting> instance() { return First(); }

  // Draws the seconds until the next slime is due.
  float MakeSlimeBornTime() const;
};

}  // namespace olvane
