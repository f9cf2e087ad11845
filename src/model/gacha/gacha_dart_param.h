#pragma once

#include <vector>

#include "model/core/record.h"
#include "model/gacha/gacha_group_dart_effect.h"
#include "net/data.h"

namespace olvane {

// The darts variant of a draw: each throw adds an effect to the player's card.
struct GachaDartParam {
  // One field of the board.
  struct BoardEffect : Record<BoardEffect> {
    int Rarity = 0;
    int EffectId = 0;
    int SortOrder = 0;

    Rec<GachaGroupDartEffect> DartEffect() const { return GachaGroupDartEffect::Find(EffectId); }
  };

  int MaxStep = 0;
  std::int64_t HitEffectId = 0;
  std::vector<std::int64_t> StockEffectIds;  // one for each step passed
  RecList<BoardEffect> BoardEffects;
  bool IsPremiumDarts = false;

  void setParseData(const Data& answer);

  int CurrentStep() const { return static_cast<int>(StockEffectIds.size()) + 1; }
};

}  // namespace olvane
