#pragma once

#include <optional>
#include <vector>

#include "base/date_time.h"
#include "base/rec.h"
#include "common/makeover_popup.h"
#include "engine/content/template.h"
#include "model/home/home_api.h"
#include "model/masters/time_zone.h"
#include "net/data.h"
#include "shell/overlays/block_manager.h"

namespace olvane {

class BadgeCtrl;
class BannerCtrl;
class Label;
class Picture;
class Sprite;
struct Mission;
struct MissionReward;

// The player's bingo boards: nine mission panels each, of which the server says, on every opening, which this
// update cleared, which lines that completed and whether the board is done. The popup celebrates each in turn and
// moves on to the next board of the answer.
class HomeBingoMissionPopup : public MakeoverPopup {
  COMPONENT(HomeBingoMissionPopup, MakeoverPopup);

 public:
  // Of a panel at this opening: still open, cleared by the update this opening made, or cleared before.
  enum class PanelStatus { NotClear = 0, ClearNow = 1, Cleared = 2 };
  // `isListed`: the board's entry still lists the panel, which then flips when its mission is cleared.
  static PanelStatus PanelStatusOf(bool isCleared, bool isListed);
  // To the next battle's start; only the times of day count, so a start earlier in the day is tomorrow's.
  static TimeSpan TimeToBattle(DateTime start, DateTime now);

  void Init(Params param) override;
  void OnClickClose() override;
  void GotoPresent();
  void GotoQuizScene();
  void OpenDailyMission();
  void OpenWeeklyMission();
  void OpenEventMission();
  void GoHome();
  void CloseDetailPopup();
  // The mission of the detail view last opened; null before one is.
  const Rec<Mission>& DetailMission() const { return detailMission; }
  // Whether a panel's detail view is up.
  bool ShowsDetail() const;
  // The mission whose panel holds the object; null outside the panels.
  Rec<Mission> MissionOfPanel(const SceneObject& object) const;
  // The board that the popup shows and celebrates now.
  std::int64_t BoardShown() const { return currentBoardId(); }

 private:
  static constexpr int VISIBLE = 0;
  static constexpr int PANEL_RESIZE_BOARD_NUMBER = 4;
  static constexpr float PANEL_TEXT_TEXTURE_SIZE = 152;

  Routine initImpl(Params param);
  void ShowBadges();
  // The badges again as each reward that they count goes with its term.
  Routine FollowTheTermsOfTheBadges();
  std::int64_t currentBoardId() const;
  void ShowCompleteRewardObject();
  PanelStatus getPanelStatus(const Mission& mission, bool isListed);
  void initBingoPanels();
  void ShowCompletedLines();
  // The board's caption says how many lines are complete, as their marks show, once there is one.
  void SayCompletedLines();
  Routine InitPanel(Rec<Mission> mission, int index, PanelStatus status);
  Routine UpdateBattleMissionPanelLoop();
  void updateBattleMissionPanel();
  void OpenMissionList(int tab);
  void initDetailPopup(const Rec<Mission>& mission);
  void initDetailQuizPopup(const Rec<Mission>& mission);
  void ShowRewardOf(const Rec<Mission>& mission, const Ref<Picture>& icon, const Ref<Picture>& name);
  void ReleaseBlock();

  // The effects, in home_bingo_mission_popup_effects.cpp.
  Routine showClearEffectImpl();
  Routine showPanelClearEffect();
  Routine showBingoClearEffect();
  Routine showBingoCompleteEffect();
  Ref<SceneObject> MakeEffect(const Template& effect);

  Wired<SceneObject> MainRoot{this, "MainRoot"};
  Wired<Picture> BG{this, "BG"};
  Wired<SceneObject> Block{this, "Block"};
  Template BingoPanelTemplate;
  WiredList<SceneObject> PanelRoots{this, "PanelRoots"};
  // One for each line, in the order of `LineEffects`.
  WiredList<SceneObject> LineMarks{this, "LineMarks"};
  Wired<SceneObject> boardCaption{this, "boardCaption"};
  Wired<Label> linesDoneLabel{this, "linesDoneLabel"};
  Wired<SceneObject> DetailPopup{this, "DetailPopup"};
  Wired<SceneObject> DetailPopupQuiz{this, "DetailPopupQuiz"};
  Wired<SceneObject> HorizontalTop{this, "HorizontalTop"};
  Wired<SceneObject> HorizontalCenter{this, "HorizontalCenter"};
  Wired<SceneObject> HorizontalBottom{this, "HorizontalBottom"};
  Wired<SceneObject> VerticalLeft{this, "VerticalLeft"};
  Wired<SceneObject> VerticalCenter{this, "VerticalCenter"};
  Wired<SceneObject> VerticalRight{this, "VerticalRight"};
  Wired<SceneObject> DiagonalLeft{this, "DiagonalLeft"};
  Wired<SceneObject> DiagonalRight{this, "DiagonalRight"};
  Template ItemGetMissionClearBeltTemplate;
  Template ItemGetMissionClearIconTemplate;
  Template ItemGetBingoClearTemplate;
  Template ItemGetBingoCompleteTemplate;
  // Indexed by board id; the first entry stands for no board.
  std::vector<Template> BingoPanelSwitchTemplates;
  WiredList<SceneObject> CompleteRewardObjects{this, "CompleteRewardObjects"};
  Wired<SceneObject> AllClearText{this, "AllClearText"};
  Wired<BannerCtrl> bannerCtrl{this, "bannerCtrl"};
  Wired<Label> MissionTitle{this, "MissionTitle"};
  Wired<Label> MissionDescription{this, "MissionDescription"};
  Wired<Picture> MissionReward{this, "MissionReward"};
  Wired<Picture> MissionRewardName{this, "MissionRewardName"};
  Wired<SceneObject> MissionRewardAccept{this, "MissionRewardAccept"};
  Wired<Label> MissionStatus{this, "MissionStatus"};
  Wired<SceneObject> GotoMissionSceneButton{this, "GotoMissionSceneButton"};
  Wired<SceneObject> GotoMissionSceneButtonDisable{this, "GotoMissionSceneButtonDisable"};
  Wired<Label> MissionSubTitle{this, "MissionSubTitle"};
  Wired<Picture> MissionQuizReward{this, "MissionQuizReward"};
  Wired<Picture> MissionQuizRewardName{this, "MissionQuizRewardName"};
  Wired<SceneObject> MissionQuizRewardAccept{this, "MissionQuizRewardAccept"};
  Wired<Label> MissionQuizStatus{this, "MissionQuizStatus"};
  Wired<SceneObject> GotoMissionQuizSceneButton{this, "GotoMissionQuizSceneButton"};
  Wired<Sprite> BattleLessonBanner{this, "BattleLessonBanner"};
  Wired<SceneObject> buttonUI{this, "buttonUI"};
  Wired<SceneObject> buttonEventUI{this, "buttonEventUI"};
  WiredList<BadgeCtrl> dailyBadgeCtrls{this, "dailyBadgeCtrls"};
  WiredList<BadgeCtrl> weeklyBadgeCtrls{this, "weeklyBadgeCtrls"};
  WiredList<BadgeCtrl> eventBadgeCtrls{this, "eventBadgeCtrls"};

  std::vector<Ref<SceneObject>> LineEffects;
  // What the update said of each board, the one shown first; and of the one shown, or null without a board.
  RecList<HomeApi::BingoBoardUpdate> boards;
  Rec<HomeApi::BingoBoardUpdate> currentBoard;
  std::vector<Ref<SceneObject>> nowClearedPanels;
  std::vector<Rec<olvane::MissionReward>> nowClearedMissionRewards;
  Ref<SceneObject> battleMissionPanelOpen;
  Ref<SceneObject> battleMissionPanelClose;
  Ref<Label> battleMissionPanelLabel;
  TimeZoneType timezoneType = TimeZoneType::Now;
  Rec<Mission> selectedMission;
  Rec<Mission> detailMission;
  // Each panel shown, with the mission it shows.
  std::vector<std::pair<Ref<SceneObject>, Rec<Mission>>> shownPanels;
  bool isExistClearedPanel = false;
  // Held while the board's panels play; let go with the popup, however it closes.
  std::optional<BlockHold> block;
};

}  // namespace olvane
