/*
 * Turns the home field to a neighbouring partition. TurnBGLeft and TurnBGRight check whether a
 * turn is allowed; turnBg then stores the new partition, runs the hero out, swaps the view and
 * runs him in. currentPartitionId thus changes before the picture does.
 */
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/field/home_touch_ctrl.h"
#include "model/home/home_banner.h"
#include "model/home/slime_prefs.h"
#include "model/preferences/setting_home.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {

void HomeQuestCtrl::TurnBGLeft() {
  if (IsUIActionBlock()) return;
  // In a tutorial a left turn also resumes the lesson, whereas a right turn is ignored.
  if (TutorialManager::NowTutorial()) TutorialManager::Resume(0);
  turnBg(false);
}

void HomeQuestCtrl::TurnBGRight() {
  if (!IsUIActionBlock() && !TutorialManager::NowTutorial()) turnBg(true);
}

Routine HomeQuestCtrl::turnBg(bool isRight) {
  Get<HomeTouchCtrl>()->OnReleaseFieldChangeTrigger();
  const int turnsPerBanner = HomeQuestSetting::Instance()->CHANGE_AREA_COUNT_FOR_CHANGE_BANNER;
  ++turnBgCount;
  // With 3 turns per banner, turns 3, 6 and 9 change it; 0 switches the change off and must not
  // reach the modulo.
  if (turnsPerBanner != 0 && turnBgCount % turnsPerBanner == 0) ChangeBanner();
  SlimePrefs::Save();
  currentPartitionId = HomeQuestSetting::NextPartId(isRight, currentPartitionId);
  Setting::Home::SetCurrentPartitionId(currentPartitionId);

  co_await moveHeroStart(isRight);
  cancelTouchSlime();
  focusActivePart();
  // The list is emptied first, so it holds no effect that has been destroyed.
  for (const Ref<SceneObject>& effect : std::exchange(itemEffects, {})) effect->Destroy();
  co_await moveHeroEnd(isRight);
}

Routine HomeQuestCtrl::moveHeroStart(bool isRight) {
  heroRun.StartOut(isRight);
  while (heroRun.StepOut()) co_await NextFrame();
}

Routine HomeQuestCtrl::moveHeroEnd(bool isRight) {
  heroRun.StartIn(isRight);
  while (heroRun.StepIn()) co_await NextFrame();
}

void HomeQuestCtrl::focusActivePart() {
  for (int i = 0; i < HomeBgCount; ++i) SlimeRoot(i)->SetActive(i == currentPartitionId);
  ChangeBg(currentPartitionId);
  // The cap applies per partition, so the button must be judged anew after a turn.
  checkCanUsePowder();
}

void HomeQuestCtrl::ChangeBg(int partitionId) {
  for (int i = 0; i < HomeBgCount; ++i) HomeBgs.at(i)->SetActive(i == partitionId);
}

void HomeQuestCtrl::ChangeBanner() {
  if (const Rec<Banner> banner = HomeBanner::SamplePublished(Banner::KIND::HomeRotation)) Page().ChangeBanner(banner);
}

}  // namespace olvane
