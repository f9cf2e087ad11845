/*
 * Holds the table of owned dragons and computes their skill limit, limit-break price, slider
 * positions and boost strength. The boost methods build on each other: `Boosts` collects them from
 * the first form of the line, `BoostPower` computes one, `BoostPowerFloor` rounds it and
 * `BoostPowerMax` takes the highest.
 */
#include "model/owned/user_beast.h"

#include <set>

#include "base/numbers.h"
#include "framework/collections.h"
#include "model/core/table.h"
#include "model/units/beast_boost.h"
#include "model/units/boost.h"
#include "model/units/boost_setting.h"

namespace olvane {

TABLE(UserBeast, "user_beasts",
      COLUMNS(PrevLevelBoostExp, NextLevelBoostExp, Id, Level, AddonLevel, Exp, EvolStepExp, AssaultAtk, AssaultDfn,
              MagicAtk, MagicDfn, Rarity, EvolStep, PrevLevelExp, NextLevelExp, MaxLevelExp, PrevEvolStepExp,
              NextEvolStepExp, PowerupExp, PowerupPenny, EvolExp, EvolPenny, BurstPenny, BurstPotential, SellPenny,
              LimitbreakStep, Locked, UserId, BeastId, HasBurstBonus, BoostLevel, BoostExp, Deleted, DeletedReason),
      LINK(Beast, BeastId), LINK(User, UserId), LINK_BY(UserBeastHeart, UserBeastId),
      LINK_BY(UserBeastSubbreak, UserBeastId));

RecList<UserBeast> UserBeast::FindByIds(const std::vector<std::int64_t>& ids) {
  const std::set<std::int64_t> wanted(ids.begin(), ids.end());  // an answer's list, which may be long
  return Where([&](const UserBeast& dragon) { return wanted.contains(dragon.Id); });
}

bool UserBeast::IsMaxAllSkillLevel() const {
  if (IsMainBeast()) return UserBeastHeart()->IsMaxLevel();
  // A dragon with neither kind of break has nothing to raise and so counts as full.
  return !IsSubBeast() || UserBeastSubbreak()->IsMaxLevel();
}

int UserBeast::LimitBreakPenny() const {
  switch (MemberOrZero<IUnit::RARITY>(Rarity)) {
    case IUnit::RARITY::UR: return LIMITBREAK_PENNY_BEAST_UR;
    case IUnit::RARITY::LG: return LIMITBREAK_PENNY_BEAST_LG;
    // Every rarity other than UR and LG pays the SR price.
    default: return LIMITBREAK_PENNY_BEAST_SR;
  }
}

float UserBeast::EvolStepExpSliderValue() const {
  return IsMaxEvol() ? 1.0f : Ratio(EvolStepExp - PrevEvolStepExp, NextEvolStepExp - PrevEvolStepExp);
}

float UserBeast::BoostExpSliderValue() const {
  const Rec<BoostSetting> rules = BoostSetting::instance();
  // At the cap the slider stays full and the experience columns are not read.
  if (rules && BoostLevel >= rules->MaxBoostLevel) return 1.0f;
  return Ratio(BoostExp - PrevLevelBoostExp, NextLevelBoostExp - PrevLevelBoostExp);
}

RecList<Boost> UserBeast::Boosts() const {
  const auto origin = BoostOriginBeast();
  if (!origin) return {};
  // `BoostPower` dereferences its boost unchecked, so no null link may leave this list.
  return Extentions::Compact(Seq::Select(origin->BeastBoosts(), [](const auto& link) { return link->Boost(); }));
}

float UserBeast::BoostPower(const Rec<Boost>& boost, bool sameMark) const {
  // The settings record must exist when `sameMark` is true.
  const float markFactor = sameMark ? BoostSetting::instance()->SameMarkFactor : 1.0f;
  // Level 1 adds nothing to the default. With default 10, level factor 0.5, level 5, limit-break
  // factor 2, step 3 and mark factor 1.5, this is 12, and the result is (12 + 6) * 1.5 = 27.
  const float byLevel = boost->DefaultFactor + boost->LevelFactor * static_cast<float>(BoostLevel - 1);
  return markFactor * (byLevel + boost->LimitbreakFactor * static_cast<float>(LimitbreakStep));
}

float UserBeast::BoostPowerFloor(const Rec<Boost>& boost, bool sameMark) const {
  // 12.37 becomes 123.7, then 123, then 12.3.
  return std::floor(BoostPower(boost, sameMark) * 10.0f) * 0.1f;
}

float UserBeast::BoostPowerMax() const {
  return Seq::Max(Boosts(), [&](const auto& boost) { return BoostPowerFloor(boost, false); }).value_or(0.0f);
}

}  // namespace olvane
