#pragma once

#include <optional>
#include <vector>

#include "base/enum.h"
#include "base/rec.h"
#include "model/owned/user_card_skill.h"
#include "model/units/heart_up.h"

namespace olvane {

struct Beast;
struct Card;
struct Item;
struct IUserUnit;
struct Skill;
struct UserBeast;
struct UserCard;

NAMED_ENUM(POWERUP_TYPE, PowerupByCard, PowerupByItem, SkillupItem, SkillupLimitItem, Inherit, ReInherit, Evol,
           BurstCard, LimitBreakCard, DragonByDragon, DragonByItem, DragonHeartUp, BurstDragon, LimitBreakDragon,
           DragonBoostUpByItem);

// A unit's assault attack and defence, and its magic attack and defence, at one moment.
struct PowerupStatus {
  static PowerupStatus Of(const IUserUnit& unit);

  int AT = 0;
  int DF = 0;
  int MA = 0;
  int MD = 0;
};

// The outcome of one growth operation, for the result page or the summary popup. Each `Init…` sets the type and the
// fields that its operation has.
struct PowerupEffectParam {
  // What experience has done to a unit.
  struct LevelGain {
    int levelupCount = 0;
    float beforeExpSliderValue = 0;
    PowerupStatus stBefore;
    PowerupStatus stAfter;
  };

  // What evolution experience has done to a dragon.
  struct EvolGain {
    Rec<Beast> beastBefore;
    Rec<Beast> beastAfter;
    int dragonEvolCount = 0;
    float beforeEvolSliderValue = 0;
  };

  using SkillUps = std::vector<SkillUp>;

  void InitPowerupByCard(Rec<UserCard> orb, RecList<Card> feeds, bool bigSuccess, const LevelGain& gain,
                         SkillUps skills, int medals);
  void InitPowerupByItem(Rec<UserCard> orb, Rec<Item> item, bool bigSuccess, const LevelGain& gain);
  void InitSkillup(Rec<UserCard> orb, Rec<Item> item, SkillUps skills);
  void InitSkillLimitup(Rec<UserCard> orb, Rec<Item> item, SkillUps caps);
  void InitInherit(Rec<UserCard> orb, Rec<Item> item, Rec<Skill> skill, float expGauge, int medals);
  void InitReInherit(Rec<UserCard> orb, Rec<Item> item, Rec<Skill> skill, float expGauge);
  void InitEvol(Rec<UserCard> orb, Rec<Card> before, Rec<Card> after, RecList<Card> feeds, const LevelGain& gain,
                SkillUps skills, int medals);
  void InitBurstCard(Rec<UserCard> orb, int oldMaxLevel, float expGauge);
  void InitLimitBreakCard(Rec<UserCard> orb, RecList<Card> feeds, int oldStep, const LevelGain& gain, SkillUps skills,
                          SkillUps caps, int medals);
  void InitDragonByDragon(Rec<UserBeast> dragon, RecList<Beast> feeds, bool bigSuccess, const EvolGain& evolution,
                          const LevelGain& gain, std::optional<HeartUp> heart, int medals);
  void InitDragonByItem(Rec<UserBeast> dragon, Rec<Item> item, bool bigSuccess, const EvolGain& evolution,
                        const LevelGain& gain, std::optional<HeartUp> heart);
  void InitDragonHeartUp(Rec<UserBeast> dragon, Rec<Beast> before, Rec<Item> item, std::optional<HeartUp> heart);
  void InitDragonBoostUp(Rec<UserBeast> dragon, const Rec<UserBeast>& before, Rec<Item> item);
  void InitBurstDragon(Rec<UserBeast> dragon, int oldMaxLevel, float expGauge, float evolGauge);
  void InitLimitBreakBeast(Rec<UserBeast> dragon, RecList<Beast> feeds, int oldStep, const LevelGain& gain,
                           std::optional<HeartUp> heart, int medals, float evolGauge);

  bool IsBeast() const { return static_cast<bool>(powerupBeast); }

  POWERUP_TYPE powerupType = POWERUP_TYPE::PowerupByCard;
  Rec<UserCard> powerupCard;  // as it is after the operation
  bool isBigSuccess = false;
  // For a boost item, these two are of the boost level.
  int levelupCount = 0;
  float beforeExpSliderValue = 0;
  PowerupStatus stBefore;
  PowerupStatus stAfter;
  int medalCount = 0;
  SkillUps skillUps;       // for a cap item, the gains of the caps
  SkillUps skillLimitUps;  // of a limit break
  bool isSkillLimitUp = false;
  Rec<Item> feedItem;
  RecList<Card> feedCards;
  Rec<Skill> inheritSkill;
  Rec<Skill> reInheritSkill;
  Rec<Card> evolCardBefore;
  Rec<Card> evolCardAfter;
  int maxLevelBefore = 0;
  int limitBreakStepBefore = 0;
  Rec<UserBeast> powerupBeast;  // as it is after the operation
  RecList<Beast> feedBeasts;
  int dragonEvolCount = 0;
  float beforeEvolSliderValue = 0;
  Rec<Beast> beastBefore;
  Rec<Beast> beastAfter;
  std::optional<HeartUp> heartUp;  // also unset for a dragon without a break

 private:
  void Take(const LevelGain& gain);
  void Take(const EvolGain& evolution);
};

}  // namespace olvane
