#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/color.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace olvane {

class Animator;
class DragonDropRatePane;
class Grid;
class Label;
class Picture;
struct DragonBattleMission;
struct DragonBattleReward;
struct UserDragon;
struct UserDragonBattle;

namespace DragonBattle {

class DragonBattleMissionListCtrl;
class DragonBattleResultFlowPopup;
struct DefeatReward;
struct DragonDrop;

// The three sections of a won battle's result: the rewards, the dragon points and missions, the egg drop rate.
class DragonBattleResultCtrl : public Component {
  COMPONENT(DragonBattleResultCtrl, Component);

 public:
  static constexpr char RESULT_ANIMATOR_PARAMETER_DEFEAT_KIND[] = "DefeatKind";
  static constexpr char EGG_TEMPLATE[] = "Prefab/DragonBattle/DragonBattleResultEgg";

  void Init();
  void ShowResult(bool isPerfect);
  void ShowRewardRoot();
  void ShowPennyGachaP(int penny, int gachaP);
  void ShowBattleSummary(int damage, int maxChain);
  void ShowRewardItems(const RecList<DefeatReward>& rewards, const RecList<DragonDrop>& drops);
  // Of the drops, and of the rewards, that the result shows.
  static constexpr std::size_t MAX_TILES = 30;
  // The rows of tiles that the room under the figures holds, of so many tiles each.
  static constexpr int TILE_ROWS_IN_ROOM = 2, TILES_A_ROW = 4;
  void ShowMissionsRoot();
  void ShowMissions(int missionPoint, Rec<DragonBattleReward> reward, Rec<DragonBattleMission> dayMission,
                    Rec<UserDragonBattle> before);
  void ShowDropRateRoot();
  Routine ShowDropRate(Rec<UserDragon> after, Rec<UserDragon> before, bool isReset, float autoRaiseSteps);
  void ShowDropRateRaised() { isShowDropRateRaised = true; }

  // Counts a label up from 0 to the value in half a second; a value of 0 or less leaves its text.
  Routine CountUp(Ref<Label> label, int end);

 private:
  void ShowLimit(const Rec<UserDragon>& dragon, bool ultraRare);
  // Whether the rate stands below its limit, in the steps it moves by, on the plate under the pane.
  void ShowCanRaise(const Rec<UserDragon>& dragon);
  void ShowMessage(int slot, const char* text, Color color);

  Wired<SceneObject> resultReward{this, "resultReward"};
  Wired<SceneObject> resultMission{this, "resultMission"};
  Wired<SceneObject> resultDropRate{this, "resultDropRate"};
  Wired<Animator> resultAnimator{this, "resultAnimator"};
  Wired<SceneObject> perfectEffect{this, "perfectEffect"};
  Wired<Label> pennyLabel{this, "pennyLabel"};
  Wired<Label> gachaPLabel{this, "gachaPLabel"};
  Wired<Label> totalDamageLabel{this, "totalDamageLabel"};
  Wired<Label> maxChainLabel{this, "maxChainLabel"};
  Wired<Grid> rewardGrid{this, "rewardGrid"};
  Wired<SceneObject> battleSummary{this, "battleSummary"};
  // Where the summary stands under a room of full rows.
  std::optional<float> summaryUnderFullRows;
  // And where the rewards stand when their rows fill the room.
  std::optional<float> rewardsUnderTheTitle;
  Template dragonBattleResultItemCtrlPrefab;
  Wired<Label> missionPointLabel{this, "missionPointLabel"};
  Wired<DragonBattleMissionListCtrl> pointMissionCtrl{this, "pointMissionCtrl"};
  Wired<DragonBattleMissionListCtrl> dailyMissionCtrl{this, "dailyMissionCtrl"};
  Wired<DragonDropRatePane> dropRatePane{this, "dropRatePane"};
  // The rate and its limit are the pane's own labels.
  Wired<Label> currentDropRateLabel{this, "CurrentDropRateLabel"};
  Wired<Label> currentDropRatePercentLabel{this, "CurrentDropRatePercentLabel"};
  Wired<Animator> currentDropRateAnimator{this, "currentDropRateAnimator"};
  Wired<Label> maxDropRateLabel{this, "MaxDropRateLabel"};
  Wired<Label> maxDropRatePercentLabel{this, "MaxDropRatePercentLabel"};
  Wired<Animator> maxDropRateAnimator{this, "maxDropRateAnimator"};
  WiredList<Label> dropRateMessageLabels{this, "dropRateMessageLabels"};
  WiredList<SceneObject> dropRateTweenerObjects{this, "dropRateTweenerObjects"};
  Wired<SceneObject> rateUpButton{this, "rateUpButton"};
  Wired<SceneObject> rateupButtonDisabled{this, "rateupButtonDisabled"};
  bool isShowDropRateRaised = false;
};

// One tile of the rewards: an item with its name, amount and glow, or a dropped egg.
class DragonBattleResultItemCtrl : public Component {
  COMPONENT(DragonBattleResultItemCtrl, Component);

 public:
  void Init(const Rec<DefeatReward>& reward);
  void Init(const Rec<DragonDrop>& drop);
  void SkipEggEffect();

 private:
  Wired<Picture> itemTexture{this, "itemTexture"};
  Wired<Picture> beastTexture{this, "beastTexture"};
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> amountLabel{this, "amountLabel"};
  Wired<SceneObject> effectUR{this, "effectUR"};
  Wired<SceneObject> effectSR{this, "effectSR"};
  Wired<SceneObject> effectR{this, "effectR"};
  Wired<SceneObject> eggRoot{this, "eggRoot"};
};

// Lets the result's clips report their moments to the popup and the display above them, when there are such.
class DragonBattleResultAnimationEvent : public Component {
  COMPONENT(DragonBattleResultAnimationEvent, Component);

 private:
  void OnAnimationEnd();
  void OnDropRateRaised();
};

}  // namespace DragonBattle
}  // namespace olvane
