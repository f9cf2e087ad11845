#pragma once

#include "model/core/record.h"

namespace olvane {

// The player's progress in one event mission.
struct UserEventMission : Record<UserEventMission> {
  NESTED_ENUM(STATE, Started = 0, Cleared = 10, Rewarded = 20);
  NESTED_ENUM(KIND, CaptureNormal = 10, CaptureRare = 11, FeverCombo = 12, RaidSummon = 100, RaidRareAttend = 101,
              RaidRescueAttend = 102, RaidOrb = 103);

  std::int64_t UserId = 0;
  std::int64_t EventMissionId = 0;
  int State = 0;
  int Kind = 0;
  int Amount = 0;
  DateTime EndAt;

  One<struct User> User;
  One<struct EventMission> EventMission;

  // The newest row for the kind of event that owns the home screen, even if it is left from an earlier event.
  static Rec<UserEventMission> NowUserEventMission();

  ENUM_COLUMN(State, STATE, Started, Cleared, Rewarded);
  ENUM_COLUMN(Kind, KIND, CaptureNormal, CaptureRare, FeverCombo, RaidSummon, RaidRareAttend, RaidRescueAttend,
              RaidOrb);
};

}  // namespace olvane
