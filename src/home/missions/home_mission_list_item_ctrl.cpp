/*
 * Fills a mission row from its entry, where isReceived alone chooses between the open and the
 * finished look, and later stamps a row that Init had left open.
 */
#include "home/missions/home_mission_list_item_ctrl.h"

#include "shell/sound/audio_manager.h"

namespace olvane {

namespace {

constexpr float UNIT_TEXTURE_SCALE = 0.75f;
constexpr float BEAST_TEXTURE_SCALE = 0.64f;
constexpr float STAMP_DELAY = 0.2f;

}  // namespace

DEFINE_COMPONENT(HomeMissionListItemCtrl);

void HomeMissionListItemCtrl::Init(const MissionEntry& mission) {
  missionLabel->SetText(mission.label);
  mission.ShowReward(
      {rewardIconTexture, rewardAmountLabel, missionRewardLabel, UNIT_TEXTURE_SCALE, BEAST_TEXTURE_SCALE});
  missionProgressBar->SetValue(mission.Progress());
  progressTextLabel->SetText(mission.ProgressText());
  archievedBgSprite->SetActive(mission.isReceived);
  archievedBarObject->SetActive(mission.isReceived);
  for (const Ref<SceneObject>& object : objectsForUnarchieved) object->SetActive(!mission.isReceived);
  for (const Ref<SceneObject>& object : objectsForArchieved) object->SetActive(mission.isReceived);
}

// The finished background and bar come at once; the sound, the animated object and the hiding of
// the open look follow 0.2 seconds later. objectsForArchieved stay as Init set them, which is
// hidden for a mission not yet received.
Routine HomeMissionListItemCtrl::CheckAchieveAndEffect() {
  archievedBgSprite->SetActive(true);
  archievedBarObject->SetActive(true);
  co_await Seconds(STAMP_DELAY);
  AudioManager::PlayHomeSE(HOME_SE::Battle_20);
  archievedObjectWithTween->SetActive(true);
  for (const Ref<SceneObject>& object : objectsForUnarchieved) object->SetActive(false);
}

}  // namespace olvane
