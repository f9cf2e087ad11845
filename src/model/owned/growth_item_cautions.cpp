/*
 * Finds the first reason why a growth item is of no use to an orb or a dragon and returns its
 * text, or nothing when no test objects. The two `ItemCaution` overloads pick the tests by the
 * item's kind and leave skills, awakening and boosts to the helpers above them. The order of the
 * tests matters, since only the first match is shown.
 */
#include "model/owned/growth_item_cautions.h"

#include "framework/ks_strings.h"
#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/units/beast.h"
#include "model/units/boost_setting.h"

namespace olvane {
namespace {

std::optional<std::string> SkillLevelCaution(const UserCard& orb, const Item& item) {
  // Pairs each kind of skill with the item's own kind, so a front item is judged by the front
  // skill alone. A full back skill does not stop it.
  const auto forItsKind = [&](bool front, bool back, bool reactive) {
    return (item.IsSkillupFront() && front) || (item.IsSkillupBack() && back) || (item.IsSkillupReactive() && reactive);
  };
  if (forItsKind(orb.IsNotSetFrontSkill(), orb.IsNotSetBackSkill(), orb.IsNotSetReactiveSkill()))
    return KsStrings::CARD_NO_POWERUP_SKILL;
  if (forItsKind(orb.IsSetFrontSkillMax(), orb.IsSetBackSkillMax(), orb.IsSetReactiveSkillMax())) {
    return KsStrings::CARD_SKILL_MAX;
  }
  // Reached when no test by kind objected, whatever the item's kind. An orb can count as full
  // because it has no skill to raise, so `HasSkill` chooses between the two texts.
  if (orb.IsMaxAllSkillLevel()) return orb.HasSkill() ? KsStrings::CARD_SKILL_MAX : KsStrings::CARD_NO_POWERUP_SKILL;
  return std::nullopt;
}

std::optional<std::string> SkillCapCaution(const UserCard& orb, const Item& item) {
  const auto forItsKind = [&](bool front, bool back, bool reactive) {
    return (item.IsLimitSkillUpFrontItem() && front) || (item.IsLimitSkillUpBackItem() && back) ||
           (item.IsLimitSkillUpReactiveItem() && reactive);
  };
  if (forItsKind(orb.IsNotSetFrontSkill(), orb.IsNotSetBackSkill(), orb.IsNotSetReactiveSkill())) {
    return KsStrings::CARD_NO_POWERUP_LIMIT_SKILL;
  }
  if (forItsKind(orb.IsSetFrontSkillLimitMax(), orb.IsSetBackSkillLimitMax(), orb.IsSetReactiveSkillLimitMax())) {
    return KsStrings::CARD_LIMIT_SKILL_LV_MAX;
  }
  // Here the look at all skills together is limited to items that raise every cap; an item for one
  // kind has been settled above.
  if (item.IsLimitAllSkillUpItem() && orb.IsMaxAllSkillLimitLevel()) {
    return orb.HasSkill() ? KsStrings::CARD_LIMIT_SKILL_LV_MAX : KsStrings::CARD_NO_POWERUP_LIMIT_SKILL;
  }
  return std::nullopt;
}

std::optional<std::string> AwakeningCaution(const UserBeast& dragon, const Item& item) {
  if (dragon.BurstPotential == 0) return KsStrings::CARD_BURST_MAX;
  const int line = item.BurstForUnitEvolOrigin();
  if (line != 0 && line != dragon.EvolOrigin()) {
    return fmt::format(KsStrings::CARD_BURST_NOT_MATCH_NAME, item.GetBurstForBeastLabel().value_or(""));
  }
  const Rec<Beast> origin = dragon.BoostOriginBeast();
  // The rarity compared is that of the first form of the line, not the dragon's present one. A
  // dragon without a known first form gets the same caution.
  if (!origin || item.BurstRarity() != origin->Rarity) return KsStrings::CARD_BURST_NOT_MATCH_RARE;
  if (item.IsCostLimitBurstItem() && !item.IsBurstItemCostOverBeastCost(dragon.Cost())) {
    return KsStrings::CARD_BURST_NOT_MATCH_COST;
  }
  return std::nullopt;
}

std::optional<std::string> BoostCaution(const UserBeast& dragon) {
  if (dragon.Boosts().empty()) return KsStrings::CARD_BOOST_NOT_HAVE;
  const Rec<BoostSetting> setting = BoostSetting::First();
  // Without a settings record there is no cap to compare with, so no caution follows.
  if (setting && dragon.BoostLevel == setting->MaxBoostLevel) return KsStrings::CARD_BOOST_LEVEL_MAX;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ItemCaution(const UserCard& orb, const Item& item) {
  if (item.IsPowerup() && orb.IsMaxLevel()) return KsStrings::CARD_LV_MAX;
  if (item.IsSkillup()) return SkillLevelCaution(orb, item);
  if (item.IsLimitSkillUpItem()) return SkillCapCaution(orb, item);
  return std::nullopt;
}

std::optional<std::string> ItemCaution(const UserBeast& dragon, const Item& item) {
  // The first three tests return only when the dragon is at its limit; otherwise the item goes on
  // to the tests below.
  if (item.IsBeastup() && dragon.IsMaxLevel()) return KsStrings::CARD_LV_MAX;
  if (item.IsSkillup() && dragon.IsMaxAllSkillLevel()) return KsStrings::CARD_SKILL_MAX;
  if (item.IsEvolup() && dragon.IsMaxEvol()) return KsStrings::CARD_EVOL_MAX;
  if (item.IsBurstBeast()) return AwakeningCaution(dragon, item);
  if (item.IsBoostup()) return BoostCaution(dragon);
  return std::nullopt;
}

}  // namespace olvane
