#pragma once

#include <string>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "model/dragon/dragon_battle_enums.h"

namespace olvane {

class Tweener;

// The boss battle's layer of 2D presentation over its scene: the cut-ins that announce an attack chance, a survived
// blow, a defeat or a victory; the drawn sound words of the orbs' summons and hits and of the dragon's turn, impacts
// and shield; the damage numbers; and the red flash of a blow that lands. It sits beside the page on the page's object,
// which says when each piece shows; none of them is waited on but the cut-ins.
class HomeBossCutins : public Component {
  COMPONENT(HomeBossCutins, Component);

 public:
  // The cut-ins, each until its time is up.
  Routine AttackChance();
  Routine Continue();
  // Stays until the page ends, and says how long the dragon can still be chased.
  void Lose();
  static std::string LoseChaseText();
  Ref<SceneObject> Win();
  Routine WinExit(Ref<SceneObject> cutin);

  // The sound words, by orb slot or by impact.
  Routine HeroAttackSummon(int slot);
  Routine HeroAttackHit(int slot);
  Routine DragonAttackTurn(ATTACK_DRAGON_LEVELl attackLevel);
  // When the player's guard begins.
  void HideDragonAttackTurn();
  void BossAttackHit(int impactIndex);
  void BreakShield();
  void LoseWord();
  void ContinueWord();

  // The blow of a missed orb, a small share of a hit, is drawn as the glancing blow it is.
  void Damage(int damage, bool missed);
  Routine HitScreenRed();

 private:
  Routine ShowWord(Template prefab, float delay, Vec3 position, float rotationZ, float life);

  Wired<SceneObject> cutinRoot{this, "cutinRoot"};
  Wired<SceneObject> uiAfter2DCamera14Root{this, "uiAfter2DCamera14Root"};

  Template cutinContinueAttackChancePrefab;
  Template cutinContinuePrefab;
  Template cutinLosePrefab;
  Template cutinWinPrefab;
  Template uiGionHeroAttackSummonPrefab;
  Template uiGionHeroAttackHitPrefab;
  Template uiGionBossAttackTurnPrefab;
  Template uiGionBossAttackHitPrefab;
  Template uiGionBreakShieldPrefab;
  Template uiGionLosePrefab;
  Template uiGionContinuePrefab;
  Template damagePrefab;

  Ref<SceneObject> gionBossAttackTurn;
  std::vector<Ref<Tweener>> hitScreenRedTweeners;
};

}  // namespace olvane
