#pragma once

#include "model/core/record.h"

namespace olvane {

struct ScoutCardCountReward;

// The orb met in a scout encounter, as each answer reports it anew.
struct UserScoutCard : Record<UserScoutCard> {
  OptionalId UserId;
  OptionalId UserScoutId;
  OptionalId ScoutCardId;
  std::string Text;  // its line in the talk
  int Level = 0;
  int Hp = 0;  // what is left to negotiate
  int MaxHp = 0;
  std::optional<DateTime> AppearedAt;
  int EscapeSecs = 0;  // from AppearedAt

  int ScoutCount = 0;  // how often this orb has been won
  std::optional<int> ContinueCount;
  int CardRewardCount = 0;
  std::optional<int> FailedCount;
  std::optional<int> NormalSuccessCount;
  bool BestScout = false;
  bool Stalking = false;
  int StalkPenny = 0;  // the price of the information offered after a failure

  One<struct ScoutCard> ScoutCard;
  One<struct UserScout> UserScout;

  bool IsSuccess() const { return Hp == 0; }

  // A fixed reward is still ahead.
  bool isOnceReward() const;
  // The reward that lies exactly at `ScoutCount`.
  Rec<ScoutCardCountReward> GotReward() const;
  Rec<ScoutCardCountReward> GotLoopReward() const;
  Rec<ScoutCardCountReward> NextReward() const;
  // The scouts still needed.
  int NextRewardCount() const;
  // The count at which the reward last passed was reached.
  int PrevRewardCount() const;

 private:
  RecList<ScoutCardCountReward> Rewards() const;
};

}  // namespace olvane
