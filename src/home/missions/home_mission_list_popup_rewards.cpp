/*
 * Claims the rewards of the tab on show and celebrates them: rows are stamped one by one, then the
 * all-clear panel, and a guide figure speaks. The effects run as separate routines that don't wait
 * for each other; their delays, worked out from waitCountForComplete and the two wait fields, keep
 * them in step. A change to one delay therefore affects how it fits the others.
 */
#include "common/story/home_story_ctrl.h"
#include "common/story/story_manager.h"
#include "framework/ks_strings.h"
#include "home/missions/home_mission_list_popup.h"
#include "model/home/home_api.h"
#include "net/api_common.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

namespace {

constexpr float UNIT_TEXTURE_SCALE = 0.7f;
constexpr float BEAST_TEXTURE_SCALE = 0.6f;
constexpr float GUIDE_X = -34;
constexpr float GUIDE_Y = 534;

}  // namespace

Routine HomeMissionListPopup::checkRewards() {
  if (StoryManager::IsStartableMiniTutorial(MiniTutorialType::Mission)) {
    // The story takes taps: the opening's holds go for it, and come back for the rest of the opening.
    const bool opening = openingBlock.has_value();
    openingLoading.reset();
    openingBlock.reset();
    co_await StoryManager::StartMiniTutorial(MiniTutorialType::Mission);
    if (opening && !isInitDone) openingBlock.emplace();
  }
  // Kept across the request, so the count and badge changed below are those of the tab that asked.
  const MissionType type = currentMissionType;
  const Data answer = co_await AcceptRewards();
  // The request goes out even when nothing waits on the tab. After an error the count stays, and
  // so does the badge.
  if (Tab(type).unreceivedCount == 0 || ApiCommon::HasError(answer)) co_return;
  achieveEffect();
  showAchieveDozuzu();
  Tab(type).unreceivedCount = 0;
  // The tab's badge says at once that nothing waits on it any more, not only at the next change of tab.
  if (tabBar)
    tabBar->ShowTab(static_cast<std::size_t>(type), type == currentMissionType, 0, Tab(type).newMissionId.has_value());
}

Request HomeMissionListPopup::AcceptRewards() const {
  if (currentMissionType == MissionType::DAILY) return HomeApi::AcceptDailyMissionReward();
  if (currentMissionType == MissionType::WEEKLY) return HomeApi::AcceptWeeklyMissionReward();
  return HomeApi::AcceptSeasonMissionReward();
}

// A waiting all-clear mission gets its stamp later with the effect, a cleared one that no longer
// waits shows it at once, and an unfinished one shows just its progress. A tab without such a
// mission is left as it is.
void HomeMissionListPopup::ShowCompleteReward() {
  const std::size_t tab = TabIndex();
  const std::vector<MissionEntry>& missions = tabs.at(tab).missions;
  const auto mission = std::ranges::find_if(missions, &MissionEntry::isAllClear);
  if (mission == missions.end()) return;

  completeGauges[tab]->SetValue(mission->Progress());
  completeProgressLabels[tab]->SetText(mission->ProgressText());
  if (mission->IsWaiting()) {
    completeMissionEffectImpl();
  } else if (mission->isCleared) {
    ShowCompleted(false);
  }
  mission->ShowReward({completeRewardTextures[tab], completeRewardAmountLabels[tab], completeItemNameLabels[tab],
                       UNIT_TEXTURE_SCALE, BEAST_TEXTURE_SCALE});
}

void HomeMissionListPopup::ShowCompleted(bool withTween) {
  const std::size_t tab = TabIndex();
  uncompletedBgSprite[tab]->SetActive(false);
  completedBgSprite[tab]->SetActive(true);
  completedSliderObjects[tab]->SetActive(true);
  completedStampSprite[tab]->SetActive(!withTween);
  completedStampObjectWithTween[tab]->SetActive(withTween);
}

Routine HomeMissionListPopup::completeMissionEffectImpl() {
  // After the stamps of the rows.
  co_await Seconds(waitTimeForStampEffect * static_cast<float>(waitCountForComplete - 1) + delayForAllEffect);
  AudioManager::PlayHomeSE(HOME_SE::Item_006);
  ShowCompleted(true);
}

Routine HomeMissionListPopup::achieveEffect() {
  const std::vector<Ref<HomeMissionListItemCtrl>> rows = Tab(currentMissionType).rewardPanes;
  isInEffect = true;
  for (const Ref<HomeMissionListItemCtrl>& row : rows) {
    // Not awaited, so the next row starts after the fixed step even if this one is still playing.
    row->CheckAchieveAndEffect();
    co_await Seconds(waitTimeForStampEffect);
  }
  // Waits once more for as long as the loop took: 3 rows with a step of 0.3 and a delay of 0.5
  // take 0.9 and then 1.4 seconds. Tabs cannot be changed until then.
  co_await Seconds(waitTimeForStampEffect * static_cast<float>(rows.size()) + delayForAllEffect);
  isInEffect = false;
  repositionTables();
}

void HomeMissionListPopup::repositionTables() {
  for (const Ref<Table>& table : challengeTables) table->Reposition();
}

void HomeMissionListPopup::showAchieveDozuzu() { ShowDozuzu(KsStrings::DOZUZU_BALLOON_MISSION_CLEAR, true); }

void HomeMissionListPopup::showCompleteDozuzu() { ShowDozuzu(KsStrings::DOZUZU_BALLOON_MISSION_ALL_CLEAR, false); }

// The first message wins and later calls end at once. The text is taken by value because it is
// used only after the wait.
Routine HomeMissionListPopup::ShowDozuzu(std::string message, bool offersPresents) {
  if (std::exchange(isDozuzuAldeadyThere, true)) co_return;
  co_await Seconds(waitTimeForStampEffect * static_cast<float>(waitCountForComplete) + delayForAllEffect);
  const auto homeStory = Template::Load("Story/HomeStoryOnPopup").Instantiate<HomeStoryCtrl>(Object());
  homeStory->Object()->SetLocalPosition(GUIDE_X, GUIDE_Y);
  homeStory->PlayAndStay(message, 0, true);
  if (offersPresents) presentButtonObject->SetActive(true);
}

}  // namespace olvane
