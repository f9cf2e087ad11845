/*
 * Declares the stored switches and cost bounds of four groups, with a key of its own for each
 * value. An entry is read by its name and written by the same name after `Set`. A true at the end
 * of an entry is what it reads as until something is stored. The groups share member names, such
 * as `CheckLv1` and `CostMin`, and the prefix in the key keeps their values apart.
 */
#pragma once

#include "model/preferences/preference.h"
#include "model/preferences/prefs_x.h"

// What the player chose on the growth pages: effects skipped, and what the automatic choice of materials may take.
namespace olvane::Setting {

struct Powerup {
  PREFERENCE(Bool, IsSkipEffect, "Powerup.SkipEffect");
  PREFERENCE(Bool, IsSkipEffectEvol, "Powerup.SkipEffectEvol");
  PREFERENCE(Bool, IsSkipEffectLimitBreak, "Powerup.SkipEffectLimitBreak");
};

// Which orbs the automatic choice of materials may take.
struct PowerupFeedAuto {
  // The skill and rarity switches start on; the three checks between them are given no default of
  // their own.
  PREFERENCE(Bool, SkillFront, "PowerupFeedAuto.SkillFront", true);
  PREFERENCE(Bool, SkillBack, "PowerupFeedAuto.SkillBack", true);
  PREFERENCE(Bool, SkillReactive, "PowerupFeedAuto.SkillReactive", true);
  PREFERENCE(Bool, CheckLv1, "PowerupFeedAuto.CheckLv1");
  PREFERENCE(Bool, CheckEvoled, "PowerupFeedAuto.CheckEvoled");
  PREFERENCE(Bool, CheckNoSkill, "PowerupFeedAuto.CheckNoSkill");
  PREFERENCE(Bool, RareN, "PowerupFeedAuto.RareN", true);
  PREFERENCE(Bool, RareR, "PowerupFeedAuto.RareR", true);
  PREFERENCE(Bool, RareSR, "PowerupFeedAuto.RareSR", true);
  PREFERENCE(Bool, RareUR, "PowerupFeedAuto.RareUR", true);
  PREFERENCE(Bool, RareLG, "PowerupFeedAuto.RareLG", true);

  // 0 is no bound.
  PREFERENCE(Int, CostMin, "PowerupFeedAuto.CostMin");
  PREFERENCE(Int, CostMax, "PowerupFeedAuto.CostMax");
  // Removes the entry rather than storing a number, so the bound reads as its default again. The
  // key is written out a second time: if it differed from the one above, the reset would leave the
  // bound in place.
  static void ResetCostMin() { PrefsX::DeleteKey("PowerupFeedAuto.CostMin"); }
  static void ResetCostMax() { PrefsX::DeleteKey("PowerupFeedAuto.CostMax"); }
};

// Which dragons the automatic choice of materials may take.
struct PowerupFeedAutoBeast {
  PREFERENCE(Bool, KindMain, "PowerupFeedAutoBeast.KindMain", true);
  PREFERENCE(Bool, KindSub, "PowerupFeedAutoBeast.KindSub", true);
  PREFERENCE(Bool, ResonanceAll, "PowerupFeedAutoBeast.ResonanceAll", true);
  PREFERENCE(Bool, ResonanceAngel, "PowerupFeedAutoBeast.ResonanceAngel", true);
  PREFERENCE(Bool, ResonanceGround, "PowerupFeedAutoBeast.ResonanceGround", true);
  PREFERENCE(Bool, ResonanceDarkness, "PowerupFeedAutoBeast.ResonanceDarkness", true);
  PREFERENCE(Bool, ResonanceNo, "PowerupFeedAutoBeast.ResonanceNo", true);
  PREFERENCE(Bool, CheckLv1, "PowerupFeedAutoBeast.CheckLv1");
  PREFERENCE(Bool, CheckEvoled, "PowerupFeedAutoBeast.CheckEvoled");
  PREFERENCE(Bool, CheckSame, "PowerupFeedAutoBeast.CheckSame");
  PREFERENCE(Bool, RareR, "PowerupFeedAutoBeast.RareR", true);
  PREFERENCE(Bool, RareSR, "PowerupFeedAutoBeast.RareSR", true);
  PREFERENCE(Bool, RareUR, "PowerupFeedAutoBeast.RareUR", true);
  PREFERENCE(Bool, RareLG, "PowerupFeedAutoBeast.RareLG", true);

  // 0 is no bound.
  PREFERENCE(Int, CostMin, "PowerupFeedAutoBeast.CostMin");
  PREFERENCE(Int, CostMax, "PowerupFeedAutoBeast.CostMax");
  // The keys carry the dragons' prefix, so the orbs' bounds stay as they are.
  static void ResetCostMin() { PrefsX::DeleteKey("PowerupFeedAutoBeast.CostMin"); }
  static void ResetCostMax() { PrefsX::DeleteKey("PowerupFeedAutoBeast.CostMax"); }
};

// Which units the automatic choice of units to sell may take.
struct UnitSellSelectAuto {
  // None of these four is given true, unlike the rarities in the groups above.
  PREFERENCE(Bool, Level1, "UnitSellSelectAuto.Level1");
  PREFERENCE(Bool, Evoled, "UnitSellSelectAuto.Evoled");
  PREFERENCE(Bool, R2, "UnitSellSelectAuto.R2");
  PREFERENCE(Bool, HasSkill, "UnitSellSelectAuto.HasSkill");
};

}  // namespace olvane::Setting
