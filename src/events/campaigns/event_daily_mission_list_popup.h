#pragma once

#include <optional>
#include <string>

#include "base/rec.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Animator;
class Bar;
class Label;
class Picture;
class Sprite;
class Tweener;
struct EventMission;
struct UserEventMission;

// One mission of the event day, cleared, in hand or still ahead, with its progress and reward.
class EventDailyMissionListItem : public Component {
  COMPONENT(EventDailyMissionListItem, Component);

 public:
  enum class MISSION_STATUS { Clear = 0, Target = 1, NotClear = 2 };

  void Init(const EventMission& eventMission, const UserEventMission& userEventMission, MISSION_STATUS missionStatus);
  // Its mark, bar and count, as the player's mission stands.
  void ShowProgress(const EventMission& eventMission, const UserEventMission& userEventMission,
                    MISSION_STATUS missionStatus);
  // The mission of the row.
  std::int64_t ShownId() const { return shownId; }

 private:
  Wired<Sprite> bgSprite{this, "bgSprite"};
  Wired<SceneObject> nowMissionIcon{this, "nowMissionIcon"};
  Wired<SceneObject> clearIcon{this, "clearIcon"};
  Wired<SceneObject> notClearIcon{this, "notClearIcon"};
  Wired<Picture> rewardItemTexture{this, "rewardItemTexture"};
  Wired<Label> rewardItemAmountLabel{this, "rewardItemAmountLabel"};
  Wired<Label> rewardItemNameLabel{this, "rewardItemNameLabel"};
  Wired<Label> missionNameLabel{this, "missionNameLabel"};
  Wired<Label> missionProgressCountLabel{this, "missionProgressCountLabel"};
  Wired<SceneObject> missionProgressRoot{this, "missionProgressRoot"};
  Wired<Bar> missionProgressSlider{this, "missionProgressSlider"};
  std::int64_t shownId = 0;
};

// The missions of the event day in the order in which they are cleared, renewed every day at 04:00. On the first
// opening of a day the guide explains them. Each event derives its own, which gives the list and the row template.
class EventDailyMissionListPopup : public BasePopup {
  COMPONENT(EventDailyMissionListPopup, BasePopup);

 public:
  void Init(Params param) override;

 protected:
  void CleateMissionList(const RecList<EventMission>& missions, const std::string& rowTemplate);
  // The event's missions of the day that now is, and the template of their rows.
  virtual RecList<EventMission> TodaysMissions() const = 0;
  virtual std::string RowTemplate() const = 0;
  Routine PlayDozuzuStory();
  // Gains go on being sent while the list stands: its rows follow the player's mission as answers bring it.
  void Update() override;

 private:
  std::vector<Ref<Tweener>> TweenBalloon();
  // The player's mission of today, or a row not begun before the first mission.
  UserEventMission NowRow() const;

  Wired<Label> dailyMissionUpdateDateTimeLabel{this, "dailyMissionUpdateDateTimeLabel"};
  Wired<SceneObject> listRoot{this, "listRoot"};
  Wired<SceneObject> dozuzuTalkRoot{this, "dozuzuTalkRoot"};
  Wired<Animator> dozuzuAnimator{this, "dozuzuAnimator"};
  Wired<SceneObject> balloon{this, "balloon"};
  Wired<Label> label{this, "label"};
  std::vector<Ref<Tweener>> tweenBalloon;
  RecList<EventMission> orderedMissions;
  std::vector<Ref<EventDailyMissionListItem>> rows;
  // What the rows show of the player's mission.
  std::int64_t shownMissionId = 0;
  int shownAmount = 0;
  // The first of the missions listed, of the day they belong to, once the list is made.
  std::optional<std::int64_t> shownFirstId;
  Routine rowFeed;
};

// The capture event's daily missions, and how many lottery slimes are still to come today.
class CaptureEventDailyMissionListPopup : public EventDailyMissionListPopup {
  COMPONENT(CaptureEventDailyMissionListPopup, EventDailyMissionListPopup);

 public:
  static constexpr char ROW_TEMPLATE[] = "CaptureEvent/CaptureEventDailyMissionListItem";

  void Init(Params param) override;

 protected:
  RecList<EventMission> TodaysMissions() const override;
  std::string RowTemplate() const override { return ROW_TEMPLATE; }

 private:
  Wired<Label> remainLotterySlimeLabel{this, "remainLotterySlimeLabel"};
  Wired<Label> remainLotterySlimeCountLabel{this, "remainLotterySlimeCountLabel"};
  Wired<Sprite> remainLotterySlimeBanner{this, "remainLotterySlimeBanner"};
};

}  // namespace olvane
