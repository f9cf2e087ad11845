#pragma once

#include <array>
#include <optional>

#include "common/makeover_popup.h"
#include "engine/content/template.h"
#include "engine/controls/bar.h"
#include "engine/controls/table.h"
#include "home/missions/home_mission_list_item_ctrl.h"
#include "home/missions/mission_tab_bar.h"
#include "net/api.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"

namespace olvane {

// The daily, weekly and season missions. The first showing of a tab has the server pay the rewards of its cleared
// missions into the present box, and celebrates them.
class HomeMissionListPopup : public MakeoverPopup {
  COMPONENT(HomeMissionListPopup, MakeoverPopup);

 public:
  // Holds the `MissionType` to start on.

  void Init(Params param) override;
  void OnClickDailyButton() { OnClickTab(MissionType::DAILY); }
  void OnClickWeeklyButton() { OnClickTab(MissionType::WEEKLY); }
  void OnClickEventButton() { OnClickTab(MissionType::EVENT); }
  void OnClickGoPresent();
  void OnClickGoBingoMission();
  void OnClickClose() override { FadeOut(); }
  void EndFadeOut() { Close(); }

 private:
  static constexpr std::size_t MAX_MISSION_KIND_COUNT = 3;

  struct TabState {
    std::vector<MissionEntry> missions;
    int unreceivedCount = 0;
    // The newest mission, while the player has not seen it.
    std::optional<int> newMissionId;
    bool isBuilt = false;
    // The rows that wait for their stamp.
    std::vector<Ref<HomeMissionListItemCtrl>> rewardPanes;
  };

  std::size_t TabIndex() const { return static_cast<std::size_t>(currentMissionType); }
  TabState& Tab(MissionType type) { return tabs.at(static_cast<std::size_t>(type)); }

  Routine Open(Params param);
  Routine FetchAndShow(Params param);
  void ReadMissions(const RecList<UserSeasonMission>& seasonMissions);
  void countUnreceivedMissions();
  void checkNewMissions();
  void initFirstPage();
  void applyValues(MissionType type);
  void applyObjectsActivity();
  void saveNewMissionId();
  void applyExpireDateLabels();
  Routine showChallengeList();
  Routine BuildRows();
  void OnClickTab(MissionType type);
  void FadeOut();
  // When the earliest term among the rows shown ends.
  std::optional<DateTime> FirstExpiry() const;
  Routine RenewAtTheTermsEnd();

  // In home_mission_list_popup_rewards.cpp.
  Routine checkRewards();
  Request AcceptRewards() const;
  void ShowCompleteReward();
  void ShowCompleted(bool withTween);
  Routine completeMissionEffectImpl();
  Routine achieveEffect();
  void showAchieveDozuzu();
  void showCompleteDozuzu();
  Routine ShowDozuzu(std::string message, bool offersPresents);
  void repositionTables();

  // These lists have one entry for each tab.
  WiredList<SceneObject> tabObjects{this, "tabObjects"};
  WiredList<Table> challengeTables{this, "challengeTables"};
  WiredList<Label> expiredTimeLabels{this, "expiredTimeLabels"};
  WiredList<Picture> completeRewardTextures{this, "completeRewardTextures"};
  WiredList<Label> completeRewardAmountLabels{this, "completeRewardAmountLabels"};
  WiredList<Label> completeItemNameLabels{this, "completeItemNameLabels"};
  WiredList<Label> completeProgressLabels{this, "completeProgressLabels"};
  WiredList<Bar> completeGauges{this, "completeGauges"};
  WiredList<SceneObject> uncompletedBgSprite{this, "uncompletedBgSprite"};
  WiredList<SceneObject> completedBgSprite{this, "completedBgSprite"};
  WiredList<SceneObject> completedStampSprite{this, "completedStampSprite"};
  WiredList<SceneObject> completedSliderObjects{this, "completedSliderObjects"};
  WiredList<SceneObject> completedStampObjectWithTween{this, "completedStampObjectWithTween"};

  Wired<MissionTabBar> objectForUsual{this, "objectForUsual"};
  Wired<MissionTabBar> objectForEvent{this, "objectForEvent"};
  Wired<MissionTabBar> objectForBingo{this, "objectForBingo"};
  Wired<MissionTabBar> objectForEventAndBingo{this, "objectForEventAndBingo"};
  Wired<Picture> headerTextureAtEvent{this, "headerTextureAtEvent"};
  Wired<SceneObject> presentButtonObject{this, "presentButtonObject"};
  Template rowTemplate;
  float delayForAllEffect = 0;
  float waitTimeForStampEffect = 0;

  std::array<TabState, MAX_MISSION_KIND_COUNT> tabs;
  MissionType currentMissionType = MissionType::DAILY;
  // The set of tab buttons in use.
  Ref<MissionTabBar> tabBar;
  // The rewards that waited on the tab when it was chosen.
  int waitCountForComplete = 0;
  bool isInEvent = false;
  bool isInEffect = false;
  bool isInitDone = false;
  // Held while the popup opens; the mission story lets them go, since it takes taps.
  std::optional<BlockHold> openingBlock;
  std::optional<LoadingHold> openingLoading;
  bool isWaitingForFadeOut = false;
  bool isDozuzuAldeadyThere = false;
};

}  // namespace olvane
