#pragma once

#include "model/core/record_enum.h"

namespace olvane {

// Whom an effect of a skill or a dragon break reaches, and how strongly. Only the server computes with these.
struct EffectTargeting {
  NESTED_ENUM(SELF_FLAG, WithMe = 0, WithoutMe = 1, OnlyMe = 2);

  int TargetAlly = 0;
  int TargetEnemy = 0;
  int TargetFront = 0;
  int TargetBack = 0;
  int TargetAlive = 0;
  int TargetStun = 0;
  float LevelFactorMin = 0;
  float LevelFactorMax = 0;
  float RaceFactorMin = 0;
  float RaceFactorMax = 0;
  float FireRateMin = 0;
  float FireRateMax = 0;
  int TargetFrom = 0;
  int TargetTo = 0;
  bool TargetCanExtend = false;
  int SelfFlag = 0;
  int SameTargetAsMain = 0;

  ENUM_COLUMN(SelfFlag, SELF_FLAG, WithMe, WithoutMe, OnlyMe);
};

}  // namespace olvane

#define EFFECT_TARGETING_COLUMNS                                                                                     \
  COLUMNS(TargetAlly, TargetEnemy, TargetFront, TargetBack, TargetAlive, TargetStun, LevelFactorMin, LevelFactorMax, \
          RaceFactorMin, RaceFactorMax, FireRateMin, FireRateMax, TargetFrom, TargetTo, TargetCanExtend, SelfFlag,   \
          SameTargetAsMain)
