/*
 * Packs what a growth effect needs to show, with one Init method per kind of growth. Each sets the
 * type, the unit that grew, what was spent on it and the values from before. Fields that an Init
 * does not mention keep what they held, so an object is meant to be filled by one Init. The two
 * Take methods copy the level and evolution groups that several kinds share.
 */
#include "units/growth/powerup_effect_param.h"

#include "model/owned/user_beast.h"

namespace olvane {

PowerupStatus PowerupStatus::Of(const IUserUnit& unit) {
  // Filled by position, so the order must follow the declaration of the fields.
  return {unit.AssaultAtk, unit.AssaultDfn, unit.MagicAtk, unit.MagicDfn};
}

// The level group: the number of levels gained, the gauge before, and the stats on both sides of
// the change.
void PowerupEffectParam::Take(const LevelGain& gain) {
  levelupCount = gain.levelupCount;
  beforeExpSliderValue = gain.beforeExpSliderValue;
  stBefore = gain.stBefore;
  stAfter = gain.stAfter;
}

// Touches no field of the level group, so the two can be taken in either order.
void PowerupEffectParam::Take(const EvolGain& evolution) {
  beastBefore = evolution.beastBefore;
  beastAfter = evolution.beastAfter;
  dragonEvolCount = evolution.dragonEvolCount;
  beforeEvolSliderValue = evolution.beforeEvolSliderValue;
}

// Feeding orbs can raise skills and bring medals, so both are passed along with the level gain.
void PowerupEffectParam::InitPowerupByCard(Rec<UserCard> orb, RecList<Card> feeds, bool bigSuccess,
                                           const LevelGain& gain, SkillUps skills, int medals) {
  powerupType = POWERUP_TYPE::PowerupByCard;
  powerupCard = std::move(orb);
  feedCards = std::move(feeds);
  isBigSuccess = bigSuccess;
  Take(gain);
  skillUps = std::move(skills);
  medalCount = medals;
}

// Takes no skill gains or medals, unlike feeding orbs.
void PowerupEffectParam::InitPowerupByItem(Rec<UserCard> orb, Rec<Item> item, bool bigSuccess, const LevelGain& gain) {
  powerupType = POWERUP_TYPE::PowerupByItem;
  powerupCard = std::move(orb);
  feedItem = std::move(item);
  isBigSuccess = bigSuccess;
  Take(gain);
}

void PowerupEffectParam::InitSkillup(Rec<UserCard> orb, Rec<Item> item, SkillUps skills) {
  powerupType = POWERUP_TYPE::SkillupItem;
  powerupCard = std::move(orb);
  feedItem = std::move(item);
  skillUps = std::move(skills);
}

// The raised caps go into `skillUps`, the field that InitSkillup uses for levels. Only the type
// tells a reader which of the two it holds.
void PowerupEffectParam::InitSkillLimitup(Rec<UserCard> orb, Rec<Item> item, SkillUps caps) {
  powerupType = POWERUP_TYPE::SkillupLimitItem;
  powerupCard = std::move(orb);
  feedItem = std::move(item);
  skillUps = std::move(caps);
}

// There is no level gain here; the gauge is passed alone so that it can be drawn as it stood.
void PowerupEffectParam::InitInherit(Rec<UserCard> orb, Rec<Item> item, Rec<Skill> skill, float expGauge, int medals) {
  powerupType = POWERUP_TYPE::Inherit;
  powerupCard = std::move(orb);
  feedItem = std::move(item);
  inheritSkill = std::move(skill);
  beforeExpSliderValue = expGauge;
  medalCount = medals;
}

// Uses a different skill field from InitInherit and takes no medals, so readers must pick the
// field by type.
void PowerupEffectParam::InitReInherit(Rec<UserCard> orb, Rec<Item> item, Rec<Skill> skill, float expGauge) {
  powerupType = POWERUP_TYPE::ReInherit;
  powerupCard = std::move(orb);
  feedItem = std::move(item);
  reInheritSkill = std::move(skill);
  beforeExpSliderValue = expGauge;
}

// The orb record holds the state after evolving, so the two forms are passed separately.
void PowerupEffectParam::InitEvol(Rec<UserCard> orb, Rec<Card> before, Rec<Card> after, RecList<Card> feeds,
                                  const LevelGain& gain, SkillUps skills, int medals) {
  powerupType = POWERUP_TYPE::Evol;
  powerupCard = std::move(orb);
  evolCardBefore = std::move(before);
  evolCardAfter = std::move(after);
  feedCards = std::move(feeds);
  Take(gain);
  skillUps = std::move(skills);
  medalCount = medals;
}

// Only the old maximum level is stored; the new one has to come from the orb itself.
void PowerupEffectParam::InitBurstCard(Rec<UserCard> orb, int oldMaxLevel, float expGauge) {
  powerupType = POWERUP_TYPE::BurstCard;
  powerupCard = std::move(orb);
  maxLevelBefore = oldMaxLevel;
  beforeExpSliderValue = expGauge;
}

// Here levels and caps can rise together, so the caps get a field of their own instead of sharing
// `skillUps`.
void PowerupEffectParam::InitLimitBreakCard(Rec<UserCard> orb, RecList<Card> feeds, int oldStep, const LevelGain& gain,
                                            SkillUps skills, SkillUps caps, int medals) {
  powerupType = POWERUP_TYPE::LimitBreakCard;
  powerupCard = std::move(orb);
  feedCards = std::move(feeds);
  limitBreakStepBefore = oldStep;
  Take(gain);
  skillUps = std::move(skills);
  skillLimitUps = std::move(caps);
  medalCount = medals;
  // Read from the member, as the parameter has been moved from by now.
  isSkillLimitUp = !skillLimitUps.empty();
}

// A dragon can gain levels and evolve from the same feeding, so both groups are taken. An empty
// `heart` means there is no heart gain to show.
void PowerupEffectParam::InitDragonByDragon(Rec<UserBeast> dragon, RecList<Beast> feeds, bool bigSuccess,
                                            const EvolGain& evolution, const LevelGain& gain,
                                            std::optional<HeartUp> heart, int medals) {
  powerupType = POWERUP_TYPE::DragonByDragon;
  powerupBeast = std::move(dragon);
  feedBeasts = std::move(feeds);
  isBigSuccess = bigSuccess;
  Take(evolution);
  Take(gain);
  heartUp = std::move(heart);
  medalCount = medals;
}

// The same as feeding dragons, but with one item as the feed and no medals.
void PowerupEffectParam::InitDragonByItem(Rec<UserBeast> dragon, Rec<Item> item, bool bigSuccess,
                                          const EvolGain& evolution, const LevelGain& gain,
                                          std::optional<HeartUp> heart) {
  powerupType = POWERUP_TYPE::DragonByItem;
  powerupBeast = std::move(dragon);
  feedItem = std::move(item);
  isBigSuccess = bigSuccess;
  Take(evolution);
  Take(gain);
  heartUp = std::move(heart);
}

// Only the form before is set, since no evolution gain is taken.
void PowerupEffectParam::InitDragonHeartUp(Rec<UserBeast> dragon, Rec<Beast> before, Rec<Item> item,
                                           std::optional<HeartUp> heart) {
  powerupType = POWERUP_TYPE::DragonHeartUp;
  powerupBeast = std::move(dragon);
  beastBefore = std::move(before);
  feedItem = std::move(item);
  heartUp = std::move(heart);
}

void PowerupEffectParam::InitDragonBoostUp(Rec<UserBeast> dragon, const Rec<UserBeast>& before, Rec<Item> item) {
  powerupType = POWERUP_TYPE::DragonBoostUpByItem;
  powerupBeast = std::move(dragon);
  // `dragon` has been moved from, so the new level is read from the member. Going from boost level
  // 3 to 5 gives 2.
  levelupCount = powerupBeast->BoostLevel - before->BoostLevel;
  // The shared gauge field carries the boost gauge for this type, not the normal experience.
  beforeExpSliderValue = before->BoostExpSliderValue();
  beastBefore = before->Beast();
  feedItem = std::move(item);
}

// Dragons have an evolution gauge besides the experience one, so a burst stores both.
void PowerupEffectParam::InitBurstDragon(Rec<UserBeast> dragon, int oldMaxLevel, float expGauge, float evolGauge) {
  powerupType = POWERUP_TYPE::BurstDragon;
  powerupBeast = std::move(dragon);
  maxLevelBefore = oldMaxLevel;
  beforeExpSliderValue = expGauge;
  beforeEvolSliderValue = evolGauge;
}

void PowerupEffectParam::InitLimitBreakBeast(Rec<UserBeast> dragon, RecList<Beast> feeds, int oldStep,
                                             const LevelGain& gain, std::optional<HeartUp> heart, int medals,
                                             float evolGauge) {
  powerupType = POWERUP_TYPE::LimitBreakDragon;
  powerupBeast = std::move(dragon);
  feedBeasts = std::move(feeds);
  limitBreakStepBefore = oldStep;
  Take(gain);
  heartUp = std::move(heart);
  medalCount = medals;
  // Set directly, because a limit break passes no evolution gain that would carry the gauge.
  beforeEvolSliderValue = evolGauge;
}

}  // namespace olvane
