/*
 * Plays the treasures of the home field and opens the boss page. Both reward routines raise
 * IsEffectPlaying and treasuresStanding, wait for treasure.Open, then lower both before they
 * destroy the box. While the flag is up, AddMonster creates nothing. The showItems callbacks hand
 * over to optional play functions and fall back to an empty Routine.
 */
#include "events/dragon/battle/screens.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr float PAUSE_AFTER_BOX = 1;

}  // namespace

Template HomeQuestCtrl::SelectTresure(HomeTreasureType type) const {
  // In a tutorial the R egg stands in for every type; otherwise a type that is neither egg gets
  // the treasure box.
  if (TutorialManager::NowTutorial() || type == HomeTreasureType::EggR) return eggRTemplate;
  return type == HomeTreasureType::EggSR ? eggSRTemplate : treasureBoxTemplate;
}

Routine HomeQuestCtrl::AppearTreasureBox(HomeReward homeReward) {
  IsEffectPlaying = true;
  treasuresStanding += 1;
  const bool tutorial = TutorialManager::NowTutorial();
  const Ref<SceneObject> box =
      co_await treasure.Open(this, SelectTresure(homeReward.type),
                             {.strike = !tutorial && homeReward.type == HomeTreasureType::Box,
                              .struck = [this] { ShowBossBattleRewardCutin(); },
                              .showItems = [this, models = homeReward.rewardModels]() -> Routine {
                                if (TutorialManager::NowTutorial())
                                  return PlayGetTreasureForTutorial ? PlayGetTreasureForTutorial() : Routine();
                                return PlayGetTreasure ? PlayGetTreasure(models) : Routine();
                              }});
  // Its "delete" has played: it stands no longer.
  treasuresStanding -= 1;
  // Cleared before the experience and the level-up, so that births are not held back through the
  // pause that follows.
  IsEffectPlaying = false;
  if (homeReward.exp > 0) GetExp(*homeReward.exp, meCtrl->Object()->Position());
  if (homeReward.isLevelup) LevelUp();
  co_await Seconds(PAUSE_AFTER_BOX);
  // The box outlasts the flag by the pause, so it is still in the scene when GetExp and LevelUp
  // are called.
  box->Destroy();
}

Routine HomeQuestCtrl::GuildBattleRewards(RecList<ItemAmount> rewards, WIN_KIND winKind) {
  IsEffectPlaying = true;
  treasuresStanding += 1;
  const Ref<SceneObject> box = co_await treasure.Open(
      this, treasureBoxTemplate,
      {.struck = [this, winKind] { ShowGuildBattleRewardCutin(winKind); },
       .showItems = [this, rewards]() -> Routine {
         return PlayGetTreasureForGuildBattle ? PlayGetTreasureForGuildBattle(rewards) : Routine();
       }});
  treasuresStanding -= 1;
  IsEffectPlaying = false;
  box->Destroy();
}

void HomeQuestCtrl::ShowBattle() { PageManager::GoScene<HomeBossPage>({}, {.refreshType = REFRESH_TYPE::Force}); }

}  // namespace olvane
