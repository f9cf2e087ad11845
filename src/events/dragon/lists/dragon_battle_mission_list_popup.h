#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/params.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "events/dragon/lists/screens.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Bar;
class Label;
class Picture;
class Sprite;
class Table;
struct DragonBattleMission;
struct DragonBattleMissionReward;
struct DragonBattleReward;
struct Item;
struct UserDragonBattle;
struct UserDragonBattleMission;

namespace DragonBattle {

// One entry of the dragon battle's missions: a day mission or a reward for dragon points, with its reward, its goal
// and how far the player has come. On the result screen it animates the progress that the battle brought.
class DragonBattleMissionListCtrl : public Component {
  COMPONENT(DragonBattleMissionListCtrl, Component);

 public:
  static constexpr char PATH[] = "Prefab/DragonBattle/DragonBattleMissionListItemCtrl";

  struct ParamHash {
    static constexpr char HASH_NAME[] = "mission";

    // A day mission.
    ParamHash(Rec<DragonBattleMission> mission, bool isNew, bool isResult)
        : IsDayMission(true), IsNewBadge(isNew), CurrentMission(std::move(mission)), IsResult(isResult) {}
    // A reward for dragon points; `old` is the player's record before the battle, on the result screen.
    ParamHash(Rec<DragonBattleReward> reward, Rec<UserDragonBattle> now, bool isNew, Rec<UserDragonBattle> old,
              bool isResult)
        : IsDayMission(false),
          IsNewBadge(isNew),
          BattleReward(std::move(reward)),
          UserDragonBattleState(std::move(now)),
          OldUserDragonBattle(std::move(old)),
          IsResult(isResult) {}

    bool IsDayMission = false;
    bool IsNewBadge = false;
    Rec<DragonBattleMission> CurrentMission;
    Rec<DragonBattleReward> BattleReward;
    Rec<UserDragonBattle> UserDragonBattleState;
    Rec<UserDragonBattle> OldUserDragonBattle;
    bool IsResult = false;
  };

  void Init(const ParamHash& param);
  // The day mission that the entry shows; none for a reward for dragon points.
  Rec<DragonBattleMission> DayMission() const {
    return missionParam && missionParam->IsDayMission ? missionParam->CurrentMission : nullptr;
  }
  // The reward for dragon points that the entry shows; none for a day mission.
  Rec<DragonBattleReward> PointReward() const {
    return missionParam && !missionParam->IsDayMission ? missionParam->BattleReward : nullptr;
  }

 private:
  void viewDayMission(const ParamHash& param);
  void viewPointMission(const ParamHash& param);
  void viewDayAchievementBar(bool isResult);
  void viewPointAchivementBar(const ParamHash& param);
  void viewAchievementStamp(bool show);
  void viewNewBadge(bool isNew);
  Routine showAchivementBarAnimation(float oldAmount, float current, float max);
  void LoadRewardIcon();

  Wired<SceneObject> dayView{this, "dayView"};
  Wired<SceneObject> pointView{this, "pointView"};
  Wired<Picture> rewardIcon{this, "rewardIcon"};
  Wired<Label> rewardAmountLabel{this, "rewardAmountLabel"};
  Wired<Label> dayMissionLabel{this, "dayMissionLabel"};
  Wired<Label> dayRewardLabel{this, "dayRewardLabel"};
  Wired<Label> dayAchievementAmount{this, "dayAchievementAmount"};
  Wired<Label> pointMissionLabel{this, "pointMissionLabel"};
  Wired<Label> pointRewardLabel{this, "pointRewardLabel"};
  Wired<Label> pointRewrdFlavorTextLabel{this, "pointRewrdFlavorTextLabel", Need::Optional};
  Wired<Label> remainTimeLabel{this, "remainTimeLabel"};
  Wired<Sprite> remainTimeSprite{this, "remainTimeSprite"};
  Wired<Label> pointAchievementAmountLabel{this, "pointAchievementAmountLabel"};
  Wired<Sprite> bg{this, "bg", Need::Optional};
  Wired<SceneObject> achievementStamp{this, "achievementStamp"};
  Wired<SceneObject> achievementBg{this, "achievementBg"};
  Wired<SceneObject> achievementRoot{this, "achievementRoot"};
  Wired<SceneObject> newMission{this, "newMission"};
  Wired<Bar> achievementBar{this, "achievementBar"};
  Wired<Label> achievementFromLabel{this, "achievementFromLabel"};
  Wired<Label> achievementToLabel{this, "achievementToLabel"};
  void ShowBarEnds(std::int64_t last, std::int64_t goal);

  std::optional<ParamHash> missionParam;
  Rec<UserDragonBattleMission> userMission;
  Rec<DragonBattleMissionReward> missionReward;
  Rec<Item> rewardItem;
};

// The day missions that run now and the rewards of the term's dragon points; what is new since the last opening
// carries a badge.
class DragonBattleMissionListPopup : public BasePopup {
  COMPONENT(DragonBattleMissionListPopup, BasePopup);

 public:
  static constexpr char DAY_MISSION_NUM[] = "21_";
  static constexpr char POINT_MISSION_NUM[] = "31_";

  void Init(Params param) override;
  bool isNewMission(std::int64_t missionId);

 private:
  void BuildList();
  Routine MakeRows(Routine missions, std::function<Routine()> rewards);

  Wired<Label> dragonPointLabel{this, "dragonPointLabel"};
  Wired<SceneObject> gridRoot{this, "gridRoot"};
  Wired<Picture> BG{this, "BG"};
  Wired<Table> table{this, "gridRoot"};  // lays the entries out by name
  Wired<Label> dragonBattleMissionTermLabel{this, "dragonBattleMissionTermLabel"};
  Wired<Label> dragonPointMissionTermLabel{this, "dragonPointMissionTermLabel"};
  Template dragonBattleMissionListCtrlPrefab;

  std::int64_t lastCheckedUserMissionId = 0;
  std::int64_t newCheckedUserMissionId = 0;
};

}  // namespace DragonBattle
}  // namespace olvane
