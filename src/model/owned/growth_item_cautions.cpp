#include "model/owned/growth_item_cautions.h"

#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/units/beast.h"
#include "model/units/boost_setting.h"

namespace olvane {
namespace {

constexpr char AT_MAX_LEVEL[] = "レベルが最大に到達しています。";
constexpr char AT_MAX_SKILL_LEVEL[] = "スキルレベルが最大に到達しています。";
constexpr char AT_MAX_SKILL_CAP[] = "スキルレベル上限が最大に到達しています。";
constexpr char NO_SKILL[] = "強化できるスキルを持っていません。";
constexpr char NO_SKILL_FOR_CAP[] = "上限解放できるスキルを持っていません。";

std::optional<std::string> SkillLevelCaution(const UserCard& orb, const Item& item) {
  const auto forItsKind = [&](bool front, bool back, bool reactive) {
    return (item.IsSkillupFront() && front) || (item.IsSkillupBack() && back) || (item.IsSkillupReactive() && reactive);
  };
  if (forItsKind(orb.IsNotSetFrontSkill(), orb.IsNotSetBackSkill(), orb.IsNotSetReactiveSkill())) return NO_SKILL;
  if (forItsKind(orb.IsSetFrontSkillMax(), orb.IsSetBackSkillMax(), orb.IsSetReactiveSkillMax())) {
    return AT_MAX_SKILL_LEVEL;
  }
  if (orb.IsMaxAllSkillLevel()) return orb.HasSkill() ? AT_MAX_SKILL_LEVEL : NO_SKILL;
  return std::nullopt;
}

std::optional<std::string> SkillCapCaution(const UserCard& orb, const Item& item) {
  const auto forItsKind = [&](bool front, bool back, bool reactive) {
    return (item.IsLimitSkillUpFrontItem() && front) || (item.IsLimitSkillUpBackItem() && back) ||
           (item.IsLimitSkillUpReactiveItem() && reactive);
  };
  if (forItsKind(orb.IsNotSetFrontSkill(), orb.IsNotSetBackSkill(), orb.IsNotSetReactiveSkill())) {
    return NO_SKILL_FOR_CAP;
  }
  if (forItsKind(orb.IsSetFrontSkillLimitMax(), orb.IsSetBackSkillLimitMax(), orb.IsSetReactiveSkillLimitMax())) {
    return AT_MAX_SKILL_CAP;
  }
  if (item.IsLimitAllSkillUpItem() && orb.IsMaxAllSkillLimitLevel()) {
    return orb.HasSkill() ? AT_MAX_SKILL_CAP : NO_SKILL_FOR_CAP;
  }
  return std::nullopt;
}

std::optional<std::string> AwakeningCaution(const UserBeast& dragon, const Item& item) {
  if (dragon.BurstPotential == 0) return "最終覚醒に到達しています。";
  const int line = item.BurstForUnitEvolOrigin();
  if (line != 0 && line != dragon.EvolOrigin()) {
    return fmt::format("{0}専用の覚醒アイテムです。", item.GetBurstForBeastLabel().value_or(""));
  }
  const Rec<Beast> origin = dragon.BoostOriginBeast();
  if (!origin || item.BurstRarity() != origin->Rarity) return "選択中のドラゴンのレアリティと異なります。";
  if (item.IsCostLimitBurstItem() && !item.IsBurstItemCostOverBeastCost(dragon.Cost())) {
    return "選択中のドラゴンのコストでは使用できません。";
  }
  return std::nullopt;
}

std::optional<std::string> BoostCaution(const UserBeast& dragon) {
  if (dragon.Boosts().empty()) return "ドラゴンブーストを所持していません。";
  const Rec<BoostSetting> setting = BoostSetting::First();
  if (setting && dragon.BoostLevel == setting->MaxBoostLevel) return "ドラゴンブーストレベルが最大に達しています。";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ItemCaution(const UserCard& orb, const Item& item) {
  if (item.IsPowerup() && orb.IsMaxLevel()) return AT_MAX_LEVEL;
  if (item.IsSkillup()) return SkillLevelCaution(orb, item);
  if (item.IsLimitSkillUpItem()) return SkillCapCaution(orb, item);
  return std::nullopt;
}

std::optional<std::string> ItemCaution(const UserBeast& dragon, const Item& item) {
  if (item.IsBeastup() && dragon.IsMaxLevel()) return AT_MAX_LEVEL;
  if (item.IsSkillup() && dragon.IsMaxAllSkillLevel()) return AT_MAX_SKILL_LEVEL;
  if (item.IsEvolup() && dragon.IsMaxEvol()) return "最終進化に到達しています。";
  if (item.IsBurstBeast()) return AwakeningCaution(dragon, item);
  if (item.IsBoostup()) return BoostCaution(dragon);
  return std::nullopt;
}

}  // namespace olvane
