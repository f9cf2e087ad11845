#pragma once

#include "model/core/record.h"
#include "model/units/beast_boost.h"
#include "model/units/beast_heart.h"
#include "model/units/beast_limitbreak_heart.h"
#include "model/units/beast_limitbreak_subbreak.h"
#include "model/units/beast_subbreak.h"
#include "model/units/iunit.h"
#include "model/units/limitbreak_pattern.h"

namespace olvane {

// One form of a dragon. Forms are chained into evolution lines.
struct Beast : Record<Beast, IUnit> {
  NESTED_ENUM(BeastEvolState, Child = 0, Adult = 1, Perfect = 2);

  struct LimitbreakEffectInfo {
    // The two records only tell that the step brings one: they are always the line's first. The n-th such step
    // brings the n-th row of `BeastLimitbreakHearts` or `BeastLimitbreakSubbreaks`.
    struct LimitbreakEffect : LimitbreakStepEffect {
      Rec<Heart> ExchangeHeart;
      Rec<Subbreak> ExchangeSubbreak;
    };

    std::vector<LimitbreakEffect> Effects;
  };

  std::int64_t NextBeastId = 0;
  bool ImageIgnoreReverse = false;  // has pictures of its own for the enemy side
  std::optional<int> Mark;          // the code of its BoostMarks

  One<Beast> NextBeast;
  One<Beast> PrevBeast;
  One<Beast> Origin;
  Many<Beast> EvolBeasts;
  Many<struct BeastHeart> BeastHearts;
  Many<struct BeastSubbreak> BeastSubbreaks;
  Many<struct BeastBoost> BeastBoosts;
  One<struct BeastIllust> BeastIllust;
  Many<struct BeastLimitbreakPattern> BeastLimitbreakPatterns;
  Many<struct BeastLimitbreakHeart> BeastLimitbreakHearts;
  Many<struct BeastLimitbreakSubbreak> BeastLimitbreakSubbreaks;

  static RecList<Beast> PublishingBeasts();
  static std::vector<RARITY> AllRarities() { return {RARITY::R, RARITY::SR, RARITY::UR, RARITY::LG}; }

  bool IsBeast() const override { return true; }
  int LowestRarity() const override { return static_cast<int>(RARITY::R); }
  Unit::UnitStandViewScale StandViewScale() const override;
  bool CanEvolution() const override { return NextBeast.Any(); }
  bool CanLimitbreak() const override { return BeastLimitbreakPatterns.Any(); }
  Rec<IUnit> EvolOriginUnit() const override { return Origin(); }
  std::string IllustratorName() const override;

  // From the first form up to this one.
  RecList<Beast> PrevBeasts() const;
  BeastEvolState EvolState() const;

  // Nothing keeps a form from being both, or neither.
  bool IsMainBeast() const { return BeastHearts.Any(); }
  bool IsSubBeast() const { return BeastSubbreaks.Any(); }

  // The orb marks (`Card::MARK_KIND`) that this dragon's boost matches; a lone 0 when there is none.
  std::vector<int> BoostMarks() const;
  bool HaveBoostMark(const std::vector<int>& marks) const;

  // The steps that this form can reach. Built once for each record.
  LimitbreakEffectInfo LimitbreakInfo() const;

 private:
  RecList<IUnit> FormsUpToThis() const override { return ListOf<IUnit>(PrevBeasts()); }
  LimitbreakEffectInfo::LimitbreakEffect EffectOf(const Rec<LimitbreakPattern>& pattern) const;

  mutable std::optional<LimitbreakEffectInfo> limitbreakInfo;
};

}  // namespace olvane
