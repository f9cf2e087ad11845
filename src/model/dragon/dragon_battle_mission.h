#pragma once

#include "model/core/record.h"
#include "model/events/event_term.h"
#include "model/items/ireward.h"

namespace olvane {

// A day mission: to defeat a number of dragons within its period.
struct DragonBattleMission : Record<DragonBattleMission>, IEventTerm {
  NESTED_ENUM(KIND, DefeatSpecificDragon = 1, DefeatRDragon = 2, DefeatSrDragon = 3);

  std::string Label;
  int Kind = 0;
  std::int64_t DragonId = 0;
  int Goal = 0;

  Many<struct DragonBattleMissionReward> DragonBattleMissionRewards;
  One<struct Dragon> Dragon;

  static RecList<DragonBattleMission> GetMissionsByDateTime(DateTime time);
  static RecList<DragonBattleMission> CurrentMissions();

  ENUM_COLUMN(Kind, KIND, DefeatSpecificDragon, DefeatRDragon, DefeatSrDragon);
};

// What a day mission gives.
struct DragonBattleMissionReward : Record<DragonBattleMissionReward, IReward> {
  std::int64_t DragonBattleMissionId = 0;
  int Amount = 0;
  int Level = 0;

  One<struct DragonBattleMission> DragonBattleMission;
};

// The player's progress on a day mission. A mission without such a row has been achieved.
struct UserDragonBattleMission : Record<UserDragonBattleMission> {
  using KIND = olvane::DragonBattleMission::KIND;

  std::int64_t UserId = 0;
  std::int64_t DragonBattleMissionId = 0;
  int Kind = 0;
  int Goal = 0;
  int Amount = 0;
  std::optional<DateTime> DeletedAt;
  std::optional<DateTime> ExpiredAt;

  One<struct User> User;
  One<struct DragonBattleMission> DragonBattleMission;

  // The unfinished ones.
  static RecList<UserDragonBattleMission> GetCurrentMissions();
  static Rec<UserDragonBattleMission> GetMissionInProgress();

  ENUM_COLUMN(Kind, KIND, DefeatSpecificDragon, DefeatRDragon, DefeatSrDragon);
  bool IsGoaled() const { return Amount >= Goal; }
  bool IsDeleted() const { return DeletedAt.has_value(); }
};

}  // namespace olvane
