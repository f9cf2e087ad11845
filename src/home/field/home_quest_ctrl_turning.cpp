#include "engine/scene/clock.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/field/home_quest_util.h"
#include "home/field/home_touch_ctrl.h"
#include "model/home/home_banner.h"
#include "model/home/slime_prefs.h"
#include "model/preferences/setting_home.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

// This near to its out point, the hero has left the picture.
constexpr float OUT_OF_SIGHT_DISTANCE = 5;
constexpr float ARRIVED_DISTANCE = 0.1f;

void RunTowards(SceneObject& hero, Vec3 target) {
  const float step = HomeQuestSetting::Instance()->ME_AREA_MOVE_SEED * Clock::DeltaTime();
  hero.SetLocalPosition(HomeQuestUtil::MoveTowards(hero.LocalPosition(), target, step));
}

}  // namespace

void HomeQuestCtrl::TurnBGLeft() {
  if (IsUIActionBlock()) return;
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
  if (turnsPerBanner != 0 && turnBgCount % turnsPerBanner == 0) ChangeBanner();
  SlimePrefs::Save();
  currentPartitionId = HomeQuestSetting::NextPartId(isRight, currentPartitionId);
  Setting::Home::SetCurrentPartitionId(currentPartitionId);

  co_await moveHeroStart(isRight);
  cancelTouchSlime();
  focusActivePart();
  for (const Ref<SceneObject>& effect : std::exchange(itemEffects, {})) effect->Destroy();
  co_await moveHeroEnd(isRight);
}

Routine HomeQuestCtrl::moveHeroStart(bool isRight) {
  const Ref<SceneObject> hero = meCtrl->Object();
  const Vec3 target = (isRight ? rightOut : leftOut)->LocalPosition();
  const float turnStep = HomeQuestSetting::Instance()->ME_AREA_MOVE_TURN_SEED * Clock::DeltaTime();
  meCtrl->RunStart();
  while (glm::distance(hero->LocalPosition(), target) > OUT_OF_SIGHT_DISTANCE) {
    HomeQuestUtil::TurnTowards(*hero, target - hero->LocalPosition(), turnStep);
    RunTowards(*hero, target);
    co_await NextFrame();
  }
}

Routine HomeQuestCtrl::moveHeroEnd(bool isRight) {
  const Ref<SceneObject> hero = meCtrl->Object();
  const Vec3 start = (isRight ? leftIn : rightIn)->LocalPosition();
  const Vec3 goal = HomeQuestSetting::Instance()->ME_POSITION;
  hero->SetLocalPosition(start.x, start.y);
  HomeQuestUtil::Face(*hero, goal - hero->LocalPosition());
  while (glm::distance(hero->LocalPosition(), goal) > ARRIVED_DISTANCE) {
    RunTowards(*hero, goal);
    co_await NextFrame();
  }
  meCtrl->RunEnd();
}

void HomeQuestCtrl::focusActivePart() {
  for (int i = 0; i < HomeBgCount; ++i) SlimeRoot(i)->SetActive(i == currentPartitionId);
  ChangeBg(currentPartitionId);
  checkCanUsePowder();
}

void HomeQuestCtrl::ChangeBg(int partitionId) {
  for (int i = 0; i < HomeBgCount; ++i) HomeBgs.at(i)->SetActive(i == partitionId);
}

void HomeQuestCtrl::ChangeBanner() {
  if (const Rec<Banner> banner = HomeBanner::SamplePublished(Banner::KIND::HomeRotation)) Page().ChangeBanner(banner);
}

}  // namespace olvane
