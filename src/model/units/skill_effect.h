/*
 * Describes the main effect of a skill as targeting columns plus one number for the action. A
 * Skill reaches its record through SkillEffectId, and reads target extension and internal fire
 * from it unless the skill is marked Refactored.
 */
#pragma once

#include "model/core/record.h"
#include "model/units/effect_targeting.h"

namespace olvane {

// The main effect of a skill.
struct SkillEffect : Record<SkillEffect>, EffectTargeting {
  // Stored rows hold these numbers, so changing one changes the meaning of existing data. Values 1
  // to 6 agree with Skill::KIND, but 10 is InternalFire here and Reactive there, so the two enums
  // are not interchangeable. From 50 to 60 each YellUp value has its YellDown partner 20 higher,
  // as with YellUpAtk 57 and YellDownAtk 77.
  NESTED_ENUM(FIRE_KIND, Assault = 1, Magic = 2, Heal = 3, Backup = 4, Shoot = 5, Yell = 6, InternalFire = 10,
              InternalFire2 = 11, AssaultMaxBuffed = 20, BackupNoCombo = 21, AssaultMaxSum = 22, BackupHighHp = 23,
              AssaultIncreaseByHp = 25, YellUpRandIncreaseByLessTarget = 26, AssaultIncreaseByAmount = 27,
              YellDownAllLiveOrStun = 28, MagicIncreaseByAmount = 29, Magic2 = 30, YellEach = 40, YellUpAll = 50,
              YellUpAssaultAtk = 51, YellUpAssaultDfn = 52, YellUpMagicAtk = 53, YellUpMagicDfn = 54,
              YellUpAssaultAtkDfn = 55, YellUpMagicAtkDfn = 56, YellUpAtk = 57, YellUpDfn = 58,
              YellUpAssaultAtkMagicDfn = 59, YellUpMagicAtkAssaultDfn = 60, YellDownAll = 70, YellDownAssaultAtk = 71,
              YellDownAssaultDfn = 72, YellDownMagicAtk = 73, YellDownMagicDfn = 74, YellDownAssaultAtkDfn = 75,
              YellDownMagicAtkDfn = 76, YellDownAtk = 77, YellDownDfn = 78, YellDownAssaultAtkMagicDfn = 79,
              YellDownMagicAtkAssaultDfn = 80);

  // 0 is no FIRE_KIND value, so a record that was never filled matches none of the kinds.
  int FireKind = 0;

  // Repeats the enumerators by hand, so a new FIRE_KIND value has to be added here as well.
  ENUM_COLUMN(FireKind, FIRE_KIND, Assault, Magic, Heal, Backup, Shoot, Yell, InternalFire, InternalFire2,
              AssaultMaxBuffed, BackupNoCombo, AssaultMaxSum, BackupHighHp, AssaultIncreaseByHp,
              YellUpRandIncreaseByLessTarget, AssaultIncreaseByAmount, YellDownAllLiveOrStun, MagicIncreaseByAmount,
              Magic2, YellEach, YellUpAll, YellUpAssaultAtk, YellUpAssaultDfn, YellUpMagicAtk, YellUpMagicDfn,
              YellUpAssaultAtkDfn, YellUpMagicAtkDfn, YellUpAtk, YellUpDfn, YellUpAssaultAtkMagicDfn,
              YellUpMagicAtkAssaultDfn, YellDownAll, YellDownAssaultAtk, YellDownAssaultDfn, YellDownMagicAtk,
              YellDownMagicDfn, YellDownAssaultAtkDfn, YellDownMagicAtkDfn, YellDownAtk, YellDownDfn,
              YellDownAssaultAtkMagicDfn, YellDownMagicAtkAssaultDfn);
};

}  // namespace olvane
