#pragma once

#include <cstddef>

#include "base/enum.h"
#include "base/params.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "model/raid/battle_data.h"
#include "model/raid/raid_event_reward.h"
#include "net/data.h"

namespace olvane {

class Animator;
class Bar;
class Label;
class Picture;
class Sprite;
class Table;
class TweenPosition;

// One rung of a reward ladder after the battle: what it gives, how much is missing, and the bar moving towards it.
class RaidBattleRewardInfoCtrl : public Component {
  COMPONENT(RaidBattleRewardInfoCtrl, Component);

 public:
  static constexpr char ITEM_NAME_TEXT[] = "{0} {1:#,0}{2}";

  void Init(RaidEventReward::KIND rewardKind, std::int64_t getPoint);
  // The threshold that the panel names.
  static std::int64_t NextPoint(bool isLoop, bool isReached, std::int64_t total, std::int64_t last, std::int64_t step);

 private:
  Routine showCountUpAnimationBar(Ref<Bar> bar, std::int64_t startCount, std::int64_t endCount, std::int64_t maxCount,
                                  float animSeconds);

  Wired<Label> nextPoint{this, "nextPoint"};
  // What the threshold is: the next reward, or the one that this battle reached.
  Wired<Label> nextCaption{this, "nextCaption"};
  Wired<Label> totalPoint{this, "totalPoint"};
  Wired<Picture> itemTexture{this, "itemTexture"};
  Wired<Label> itemAmount{this, "itemAmount"};
  Wired<Label> itemName{this, "itemName"};
  Wired<Label> achievementCount{this, "achievementCount"};
  Wired<Bar> achievementCountBar{this, "achievementCountBar"};
  Wired<SceneObject> stamp{this, "stamp"};
  Wired<SceneObject> noAchievementUI{this, "noAchievementUI"};
  // Where a reached rung's reward goes: to the present box, not straight to what the player holds.
  Wired<SceneObject> sentToPresents{this, "sentToPresents"};
};

// A reward that the fallen boss dropped.
class RaidBattleResultRewardItemCtrl : public Component {
  COMPONENT(RaidBattleResultRewardItemCtrl, Component);

 public:
  void Init(const Raid::DefeatReward& reward);
  void effectShow(int rarity);

 private:
  Wired<Picture> itemTexture{this, "itemTexture"};
  Wired<SceneObject> unitTexture{this, "unitTexture"};
  Wired<Label> amountLabel{this, "amountLabel"};
  Wired<SceneObject> effectUR{this, "effectUR"};
  Wired<SceneObject> effectSR{this, "effectSR"};
  Wired<SceneObject> effectR{this, "effectR"};
  Template thumbCardCtrlTemplate;
  Template thumbBeastCtrlTemplate;
};

// One participant of the battle on the result.
class RaidBattleResultSupportUserItemCtrl : public Component {
  COMPONENT(RaidBattleResultSupportUserItemCtrl, Component);

 public:
  // The participant that the row shows; 0 before `Init`.
  std::int64_t UserId() const { return supportUserId; }
  void Init(const Ref<SceneObject>& block, const Raid::MemberData& supportUserData, const Raid::BattleData& battleData,
            int rank);

 private:
  Wired<Label> mvpUserName{this, "mvpUserName"};
  Wired<Label> mvpUserLevel{this, "mvpUserLevel"};
  Wired<Label> mvpUserDamage{this, "mvpUserDamage"};
  Wired<Label> mvpUserSumAttackPower{this, "mvpUserSumAttackPower"};
  Wired<Picture> mvpUserIcon{this, "mvpUserIcon"};
  Wired<SceneObject> mvpUserRookieBadge{this, "mvpUserRookieBadge"};
  Wired<Sprite> rankingIcon{this, "rankingIcon"};
  Wired<SceneObject> watcherIcon{this, "watcherIcon"};
  Wired<SceneObject> rescueIcon{this, "rescueIcon"};
  Wired<SceneObject> lastAttackIcon{this, "lastAttackIcon"};
  Wired<Label> rankingLabel{this, "rankingLabel"};
  Wired<Label> rescuePointLabel{this, "rescuePointLabel"};
  std::int64_t supportUserId = 0;
  Ref<SceneObject> blockBG;
};

// The end of a battle for the player: first the rewards, then the supporters; a last tap goes home, after the rare
// boss's chance when this boss has brought it.
class RaidEventBattleResultCtrl : public Component {
  COMPONENT(RaidEventBattleResultCtrl, Component);

 public:
  NESTED_ENUM(PhaseName, SHOW_REWAED, REWAED, SHOW_SUPPORT, SUPPORT, END, HOME);
  static constexpr char animatorClipCutin[] = "EventRaidSuccess_Cutin";
  static constexpr char animatorClipCutinMvp[] = "EventRaidSuccess_CutinMVP";
  // Of the rewards that a raid's result shows: more than a raid gives.
  static constexpr std::size_t MAX_REWARD_ICONS = 30;

  // The call for help that the player answered, if any.
  void SendBattleParam(Rec<Raid::RescueData> rescue);
  void Init(const Data& resultData, Ref<Animator> cutinAnimator);
  void OnTapRewardsUI();
  // For the pages' animations: each puts the time scale back to 1, and the first also moves the phase on.
  void swapNextPhase(PhaseName nextPhase);
  void waitCutStart();
  PhaseName CurrentPhase() const { return currentPhase; }
  // 1 without others, else the player's place counted from 1; 0 when the player is not among them.
  static int RankOf(const std::vector<Rec<Raid::MemberData>>& members, std::int64_t userId);

 private:
  void showRewards();
  void showSupporters();
  void resultEndPhase();
  Routine AfterSecondsInSight(PhaseName next, double seconds, Ref<SceneObject> prompt);
  Routine rareChanceCutInImpl();
  Routine goHomeImpl();
  Routine showCountUpAnimation(Ref<Label> label, std::int64_t startCount, std::int64_t endCount, float animSeconds);

  Wired<SceneObject> rewardUI{this, "rewardUI"};
  Wired<SceneObject> supportUI{this, "supportUI"};
  Wired<SceneObject> rewardsTapPrompt{this, "rewardsTapPrompt"};
  Wired<SceneObject> supportTapPrompt{this, "supportTapPrompt"};
  Wired<TweenPosition> rewardUITween{this, "rewardUI"};
  Wired<TweenPosition> supportUITween{this, "supportUI"};
  Wired<Label> ranking{this, "ranking"};
  Wired<Label> rescuePoint{this, "rescuePoint"};
  Wired<Label> rescuePointNote{this, "rescuePointNote"};
  // Those who fought beyond the rows, so that the count of participants adds up.
  Wired<Label> otherMembersLabel{this, "otherMembersLabel"};
  Wired<Table> rankingTextTable{this, "rankingTextTable"};
  Wired<SceneObject> noRewardLabel{this, "noRewardLabel"};
  Template rewardItemTemplate;
  Wired<SceneObject> rewardGrid{this, "rewardGrid"};
  Wired<RaidBattleRewardInfoCtrl> eventPointReward{this, "eventPointReward"};
  Wired<RaidBattleRewardInfoCtrl> killCountReward{this, "killCountReward"};
  Wired<SceneObject> killCountRewardRoot{this, "killCountRewardRoot"};
  Wired<Label> damageResult{this, "damageResult"};
  Wired<Label> pointResult{this, "pointResult"};
  Wired<SceneObject> pointResultTween{this, "pointResultTween"};
  Wired<SceneObject> battleMemberResultTable{this, "battleMemberResultTable"};
  Wired<RaidBattleResultSupportUserItemCtrl> battleMVP{this, "battleMVP"};
  Wired<SceneObject> supportUserUI{this, "supportUserUI"};
  Template supportUserListItem;
  Wired<SceneObject> blockBG{this, "blockBG"};

  PhaseName currentPhase = PhaseName::SHOW_REWAED;
  std::vector<Rec<Raid::DefeatReward>> rewardDatas;
  Rec<Raid::BattleData> battle;
  Rec<Raid::MemberData> myData;
  std::vector<Rec<Raid::MemberData>> members;
  Rec<Raid::MemberData> mvpUserData;
  Ref<Animator> resultAnimator;
  Rec<Raid::RescueData> battleRescueData;
  bool isShow = false;
  bool isSelfRaid = false;
  // When the page in sight came up, and whether the player tapped it once its opening had passed: that tap turns it as
  // soon as it has been read.
  double pageShownAt = 0;
  bool tapKept = false;
};

}  // namespace olvane
