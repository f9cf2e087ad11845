#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "engine/content/template.h"
#include "engine/scene/callback.h"
#include "home/field/event_components.h"

namespace olvane {

class HomeQuestPage;
class Label;
class ScoutEventComponent;
class ScoutRewardInfoCtrl;
class ScoutVariousGaugeHeader;

// The home screen's scout panel: SP, the slimes still to defeat or the way to the gate, and the event's time.
class ScoutInfoRootUI : public Component {
  COMPONENT(ScoutInfoRootUI, Component);

 public:
  void Init(const Ref<ScoutEventComponent>& component) { m_component = component; }
  void GateP_delegate(int gateP);
  void ScoutP_Delegate(int sp, int spFull);
  void ScoutPCountTime_Delegate(DateTime left);
  void ShowSlimeInfo();
  void ShowToGateButton();
  void HideGateInfo();
  void ShowEventTimeLimit();
  void OnClickToGateButton();
  void OnClickEventInfoButton();

  Ref<ScoutRewardInfoCtrl> RewardInfo() const { return m_ScoutRewardInfoCtrl; }
  Ref<Label> ToGateCloseTime() const { return m_ToGateCloseTime; }
  Ref<SceneObject> ShowInfoButton() const { return m_ShowInfoButton; }

 private:
  Ref<ScoutEventComponent> m_component;
  Wired<Label> m_ScoutP{this, "m_ScoutP"};
  Wired<SceneObject> m_ScoutPMaxBalloon{this, "m_ScoutPMaxBalloon"};
  Wired<SceneObject> m_ScoutPCountBalloon{this, "m_ScoutPCountBalloon"};
  Wired<Label> m_ScoutPCountTime{this, "m_ScoutPCountTime"};
  Wired<SceneObject> m_SlimeInfo{this, "m_SlimeInfo"};
  Wired<Label> m_SlimeCount{this, "m_SlimeCount"};
  Wired<SceneObject> m_SlimeCountFrame{this, "m_SlimeCountFrame"};
  Wired<SceneObject> m_ToGateButton{this, "m_ToGateButton"};
  Wired<Label> m_ToGateCloseTime{this, "m_ToGateCloseTime"};
  Wired<SceneObject> m_ShowInfoButton{this, "m_ShowInfoButton"};
  Wired<Label> m_ScoutTimeLimitLabel{this, "m_ScoutTimeLimitLabel"};
  Wired<ScoutRewardInfoCtrl> m_ScoutRewardInfoCtrl{this, "m_ScoutRewardInfoCtrl"};
};

// The scout event on the home screen: counts the scout slimes towards the gate, keeps the panel and the gauges
// current, and takes the player through the gate into the scout scene.
class ScoutEventComponent : public ScoutGateComponent {
  COMPONENT(ScoutEventComponent, ScoutGateComponent);

 public:
  static constexpr char ANIME_SLIME_FADEIN[] = "ScoutWipeIn";
  // Where the holdings stand while the event's frame takes their place: under that frame, above the slimes' field.
  static constexpr float SCOUT_EVENT_POSITION_Y = 300;

  Event<int, int> ScoutP_delegate{this};
  Event<DateTime> ScoutPCountTime_delegate{this};
  Event<int> GateP_delegate{this};
  Event<TimeSpan, TimeSpan> FeverTime_delegate{this};
  Event<TimeSpan, TimeSpan, PlayerText> ScoutPowerupTime_delegate{this};

  // Null, after a warning, when the bundle cannot be had.
  static Coroutine<std::shared_ptr<class IAssets>> LoadAssetBundle();
  static bool VerifyAppearedAt();
  static void UpdateLastAppearedAt();
  static bool IsEncounted();

  void SetAssetBundle(std::vector<std::shared_ptr<MakeoverAssets>> skins, std::shared_ptr<IAssets> assets) override;
  void Init() override;
  void Sync() override {}
  void AlwaysUpdate() override;
  Template GetSlimeSceneObject() const override { return slimeTemplate; }
  Template GetUiSceneObject() const override { return uiTemplate; }
  Template GetBonusTimerSceneObject() const override { return bonusTimerTemplate; }
  void SetInfoRootUi(const Ref<SceneObject>& panel) override;
  void SetBonusTimer(const Ref<SceneObject>& panel) override;
  void OnToGateButton();
  Routine GoEventScene();
  Routine GoEventSceneForSlime() override;
  void GoEventInfoPage();
  void ShowScoutNextReward() override;

 private:
  static constexpr float WIPE_SECONDS = 1.33f;
  static constexpr float AFTER_MOVE_SECONDS = 0.5f;

  Routine NextRewardPreview();
  bool RewardInfoEnter();
  DateTime CalcCloseGateTime() const;
  int CalcGateP() const;
  DateTime CalcScoutPCountTime() const;
  void LowerItemFrame(bool lower);
  // The field raised the touch blocker for a move that can no longer happen.
  void ReleaseDueMove();

  std::vector<std::shared_ptr<MakeoverAssets>> m_skins;
  std::shared_ptr<IAssets> m_assets;
  Template slimeTemplate;
  Template uiTemplate;
  Template wipeTemplate;
  Template bonusTimerTemplate;
  Template feverTicketTemplate;
  Ref<SceneObject> blackoutPanel;
  Ref<ScoutInfoRootUI> infoRoot;
  Ref<ScoutVariousGaugeHeader> bonusTimer;
  Ref<HomeQuestPage> homePage;
  DateTime m_escapeAt;
  bool m_isFevering = false;
  Ref<SceneObject> feverTicketEffect;
  std::optional<HandlerId> gateHandler;
};

}  // namespace olvane
