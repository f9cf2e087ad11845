#pragma once

#include <string>

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace olvane {

class Label;
class Picture;
class ScoutDataBridge;
class Slider;
struct IScoutRewardItem;
struct Present;

// One reward of a won scout: an item with its amount, an orb with its rarity's glow, or the SP marker.
class ScoutResultRewardItemCtrl : public Component {
  COMPONENT(ScoutResultRewardItemCtrl, Component);

 public:
  // Presents of scout points arrive as this item.
  static constexpr std::int64_t STAMINA_ITEM_ID = 31000;

  void Init(const Present& present);

 private:
  Wired<Picture> itemIcon{this, "itemIcon"};
  Wired<Label> amountLabel{this, "amountLabel"};
  Wired<SceneObject> cardRoot{this, "cardRoot"};
  Wired<SceneObject> cardEffectR{this, "cardEffectR"};
  Wired<SceneObject> cardEffectSR{this, "cardEffectSR"};
  Wired<SceneObject> cardEffectUR{this, "cardEffectUR"};
  Wired<SceneObject> stamina{this, "stamina"};
};

// One goal panel: the next reward, how far it is and whether it was reached just now.
class ScoutResultMissionItemCtrl : public Component {
  COMPONENT(ScoutResultMissionItemCtrl, Component);

 public:
  static constexpr char HEADER_TEXT[] = "{0}";
  static constexpr char ITEM_NAME_TEXT[] = "報酬： {0} {1:#,0}個";
  static constexpr char ITEM_AMOUNT_TEXT[] = "×{0:#,0}";
  static constexpr char MISSION_GOAL_COUNT_TEXT[] = "総スカウト成功数：{0:#,0}";
  static constexpr char MISSION_REMAIN_COUNT_TEXT[] = "あと {0:#,0} 回";
  // The player's goal counts the event's points, which the texts of scouts won would miscount.
  static constexpr char POINT_GOAL_TEXT[] = "イベントP：{0:#,0}";
  static constexpr char POINT_REMAIN_TEXT[] = "あと {0:#,0} P";

  void Init(const IScoutRewardItem& reward, bool achieved, std::int64_t remainCount, std::int64_t goalCount,
            std::int64_t span, const std::string& header, bool byPoints = false);

 private:
  Wired<SceneObject> cardIcon{this, "cardIcon"};
  Wired<Picture> itemIcon{this, "itemIcon"};
  Wired<Label> headerLabel{this, "headerLabel", Need::Optional};
  Wired<Label> itemNameLabel{this, "itemNameLabel"};
  Wired<Label> itemAmountLabel{this, "itemAmountLabel"};
  Wired<Label> missionGoalCountLabel{this, "missionGoalCountLabel"};
  Wired<Label> missionRemainCountLabel{this, "missionRemainCountLabel"};
  Wired<Slider> missionRemainCountBar{this, "missionRemainCountBar"};
  Wired<SceneObject> achievementStampObject{this, "achievementStampObject"};
  Wired<SceneObject> unachievementStampObject{this, "unachievementStampObject"};
};

// The result of a won scout: the fever countdown, the rewards, then the two goals.
class ScoutResultCtrl : public Component {
  COMPONENT(ScoutResultCtrl, Component);

 public:
  Ref<SceneObject> Success() const { return success; }
  Ref<SceneObject> GreatSuccess() const { return greatSuccess; }
  Ref<SceneObject> Reward() const { return reward; }
  Ref<SceneObject> Mission() const { return mission; }

  void ShowReward(const RecList<Present>& presents);
  void HideReward();
  void ShowMission(const ScoutDataBridge& scData);
  // Counts down while the fever of that kind (of the player's scout state) runs.
  Routine ShowFeverRemainTime(int feverKind);
  Routine ShowTapDescription(float delay);

 private:
  Wired<Label> criticalFeverRemainTime{this, "criticalFeverRemainTime"};
  Wired<Label> ticketFeverRemainTime{this, "ticketFeverRemainTime"};
  Wired<SceneObject> tapDescription{this, "tapDescription"};
  Wired<SceneObject> success{this, "success"};
  Wired<SceneObject> greatSuccess{this, "greatSuccess"};
  Wired<SceneObject> reward{this, "reward"};
  Wired<SceneObject> rewardGrid{this, "rewardGrid"};
  Template rewardItemTemplate;
  Wired<SceneObject> mission{this, "mission"};
  Wired<ScoutResultMissionItemCtrl> goalPlayer{this, "goalPlayer"};
  Wired<ScoutResultMissionItemCtrl> goalTotal{this, "goalTotal"};
};

// On each result banner: its animation's end hands the judging back to the talk.
class ScoutResultUICtrl : public Component {
  COMPONENT(ScoutResultUICtrl, Component);

 public:
  Callback<void()> m_BackJudgeResultSelif{this};
  void Event_BackJudgeResultSelif() { m_BackJudgeResultSelif(); }
};

}  // namespace olvane
