#pragma once

#include "model/core/record.h"
#include "model/raid/raid_event_reward.h"

namespace olvane {

// The player's record in one raid event: RP, raid orbs and the place on each reward ladder of that event.
struct UserRaid : Record<UserRaid> {
  using KIND = RaidEventReward::KIND;

  OptionalId RaidEventId;
  OptionalId UserId;
  int Rp = 0;  // as of RpUpdatedAt
  int MaxRp = 0;
  std::optional<DateTime> RpUpdatedAt;
  std::int64_t Point = 0;
  int DefeatedCount = 0;
  int CheckedDefeatedCount = 0;
  int SummonCount = 0;
  int RaidOrbRed = 0;
  int RaidOrbYellow = 0;
  int RaidOrbGreen = 0;
  int RaidOrbBlue = 0;

  One<struct RaidEvent> RaidEvent;
  One<struct User> User;

  // Nothing is regained without an event that names an interval.
  int GetRPWithRegain() const;
  // Until the next RP; zero when none is coming.
  TimeSpan GetRegainRPSpan() const;

  // What the ladder of that kind measures.
  std::int64_t SelectedKindPont(KIND kind) const;
  Rec<RaidEventReward> NextReward(KIND kind) const;
  std::int64_t NextRewardNeedPoint(const Rec<RaidEventReward>& nextReward) const;
  Rec<RaidEventReward> PrevReward(KIND kind) const;
  // The reward that the last `getPoint` of the measure reached.
  Rec<RaidEventReward> GotReward(KIND kind, std::int64_t getPoint) const;
  Rec<RaidEventReward> GotLoopReward(KIND kind, std::int64_t getPoint) const;
  Rec<RaidEventReward> GetLastReward(KIND kind) const;

 private:
  int RegainInterval() const;
  RecList<RaidEventReward> FixedRewards(KIND kind) const;
  Rec<RaidEventReward> LoopReward(KIND kind) const;
};

}  // namespace olvane
