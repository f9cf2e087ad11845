/*
 * Passes the page's cut-ins and screen effects on to the HomeBossCutins on the same object, so
 * that the scene and the clips need to call only the page. Some also move the battle scene through
 * BattleCtrl. The void methods that start a routine do not wait for it, so their caller goes on at
 * once.
 */
#include "events/dragon/battle/home_battle_ctrl.h"
#include "events/dragon/battle/home_boss_cutins.h"
#include "events/dragon/battle/home_boss_page.h"

namespace olvane {

Ref<HomeBossCutins> HomeBossPage::Cutins() const { return Object()->Get<HomeBossCutins>(); }

void HomeBossPage::showContinueAttackChance() { showContinueAttackChanceImpl(); }

// Nothing is awaited here, so the cut-in and the camera's cut start within the same call. The
// routine returned is the cut-in's alone.
Routine HomeBossPage::showContinueAttackChanceImpl() {
  const Routine shown = Cutins()->AttackChance();
  BattleCtrl()->BossCameraChainAtkCut();
  return shown;
}

void HomeBossPage::ShowContinue() { ShowContinueImpl(); }

void HomeBossPage::ShowLose() {
  bossInfo->SetActive(false);
  Cutins()->Lose();
}

Routine HomeBossPage::ShowContinueImpl() {
  const Routine shown = Cutins()->Continue();
  BattleCtrl()->BossCameraChainAtkCut();
  return shown;
}

Routine HomeBossPage::showGionHeroAttackSummon(int slot) { return Cutins()->HeroAttackSummon(slot); }

Routine HomeBossPage::showGionHeroAttackHit(int slot) { return Cutins()->HeroAttackHit(slot); }

// The dragon's reaction and the slot's cut-in start together, when AttackTask lands its blow.
void HomeBossPage::attackHitEffect(int slot) {
  BattleCtrl()->MyAttackHit();
  showGionHeroAttackHit(slot);
}

void HomeBossPage::ShowGionDragonAttackTurn(ATTACK_DRAGON_LEVELl attackLevel) {
  ShowGionDragonAttackTurnImpl(attackLevel);
}

Routine HomeBossPage::ShowGionDragonAttackTurnImpl(ATTACK_DRAGON_LEVELl attackLevel) {
  return Cutins()->DragonAttackTurn(attackLevel);
}

void HomeBossPage::HideGionDragonAttackTurn() { Cutins()->HideDragonAttackTurn(); }

void HomeBossPage::ShowGionBossAttackHit(int impactIndex) { Cutins()->BossAttackHit(impactIndex); }

void HomeBossPage::ShowGionBreakShield() { Cutins()->BreakShield(); }

void HomeBossPage::ShowGionLose() { Cutins()->LoseWord(); }

void HomeBossPage::ShowGionContinue() { Cutins()->ContinueWord(); }

void HomeBossPage::damageEffect(int damage, bool missed) { Cutins()->Damage(damage, missed); }

void HomeBossPage::HitScreenRed() { HitScreenRedImpl(); }

Routine HomeBossPage::HitScreenRedImpl() { return Cutins()->HitScreenRed(); }

}  // namespace olvane
