/*
 * Binds the kinds of slime to their table and draws what a drop is, in proportion to three rates.
 */
#include "model/home/slime.h"

#include "base/random.h"
#include "model/core/table.h"

namespace olvane {

TABLE(Slime, "slimes",
      COLUMNS(Id, Label, ExpBase, ExpFactor, InitialPointCost, PointCostBase, PointCostFactor, InitialPennyCost,
              PennyCostBase, PennyCostFactor, SlimeGroupId, MaxLevel, WeightBase, WeightFactor, GachapBase,
              GachapFactor, PennyBase, PennyFactor, ApBase, ApFactor, GachapRate, PennyRate, ApRate, FlavorText));

HOME_ITEM_TYPE Slime::ChooseItemType() const {
  const int total = ApRate + PennyRate + GachapRate;
  // For example, with rates of 20 for AP, 30 for penny and 50 for gachap, 0 to 19 gives AP, 20 to
  // 49 PENNY and 50 to 99 GACHA_P.
  const int drawn = Random::Range(0, total);
  if (drawn < ApRate) return HOME_ITEM_TYPE::AP;
  if (drawn < ApRate + PennyRate) return HOME_ITEM_TYPE::PENNY;
  return drawn < total ? HOME_ITEM_TYPE::GACHA_P : HOME_ITEM_TYPE::NO_ITEM;
}

}  // namespace olvane
