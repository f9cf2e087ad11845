#pragma once

#include "model/core/record.h"
#include "model/events/event_term.h"

namespace olvane {

// A dragon that can be met, chased and fought. Its name, rarity and pictures are those of its `Beast`.
struct Dragon : Record<Dragon>, IEventTerm {
  OptionalId OriginBeastId;
  std::int64_t ParameterSetId = 0;
  std::int64_t RewardSetId = 0;
  bool Guerrilla = false;
  int DropRate = 0;  // of its egg, in percent, for a player who has not met it
  int MaxDropRate = 0;
  int DropRateUpCost = 0;
  int DropRateUpCostV2 = 0;  // the fangs that one step costs
  int RewardPenny = 0;
  int RewardGachaP = 0;

  One<struct Beast> Beast;

  static RecList<Dragon> GetDragonsByDateTime(DateTime time);

  bool IsHighCostSr() const;
};

// The strength and the points of the dragons of one parameter set at one level.
struct DragonParameter : Record<DragonParameter> {
  std::int64_t ParameterSetId = 0;
  int Level = 0;
  int Hp = 0;
  int DragonMissionP = 0;
};

// What a win over a dragon of one reward set can give, for a range of levels.
struct DragonReward : Record<DragonReward> {
  NESTED_ENUM(KIND, Win = 1, WinWithChase = 2);

  std::int64_t RewardSetId = 0;
  int LevelFrom = 0;
  int LevelTo = 0;
  int Kind = 0;
  OptionalId ItemId;
  int AmountFrom = 0;
  int AmountTo = 0;
  std::optional<int> Level;
  int Rate = 0;
  int Rarity = 0;

  One<struct Item> Item;

  ENUM_COLUMN(Kind, KIND, Win, WinWithChase);
};

}  // namespace olvane
