#pragma once

#include <array>

#include "base/rec.h"
#include "engine/content/template.h"
#include "events/raid/raid_event_home_boss_panel.h"
#include "events/raid/raid_event_home_fevers.h"
#include "events/raid/raid_event_home_missions.h"
#include "home/field/event_components.h"

namespace olvane {

class Bar;
class HomeQuestCtrl;
class HomeQuestPage;
class Label;
struct UserRaidBossBattle;

// The raid event on the home screen. While the player gathers the orbs of four colours it shows what each colour
// still needs, and with all four the summon button; while the player's own boss lives it shows that boss with its HP,
// combo and the way into its battle. Beside them: the next reward or today's mission, the time left, the way to the
// guild's calls for help, and the running fevers. The boss, the missions and the fevers are panels of their own, which
// it owns; it keeps the orbs, the summon and the ways out of the home screen.
class RaidEventHomeComponent : public RaidOrbComponent {
  COMPONENT(RaidEventHomeComponent, RaidOrbComponent);

 public:
  enum class RAID_SLIME_TYPE_ARRAY_INDEX { Red = 0, Yellow = 1, Green = 2, Blue = 3 };
  static constexpr int COLORS = 4;
  static constexpr char TEXT_POSSESSION_ORB_COUNT[] = "[{0}]{1}[-]/{2}";
  static constexpr float ITEM_FRAME_POSITION_Y = 157;

  void Init() override;
  Routine AfterInit(Rec<HomeApi::InitAnswer> home) override;
  void PostSync(const Data& data) override;
  void AlwaysUpdate() override;

  std::vector<Ref<SceneObject>> OrbSprites() const override;
  bool IsGetOrbCanSummon(HOME_ITEM_TYPE type, int count) override;
  void GetOrb(HOME_ITEM_TYPE type, int count) override;
  void GainsNotSent() override;

  void OnPress(bool pressed);
  void OnClickEventInfoButton();
  void OnClickDailyMissionButton();
  void OnClickSummon();
  void OnClickGoBattle();
  void OnClickSupportList();

  // Still needed of one colour, from 0 to 999.
  static int OrbLimitCount(int need, int held);

 private:
  Rec<UserRaidBossBattle> myUserRaidBossBattle() const;
  bool isBossRaiding() const;
  bool isCanSummon() const;
  void ApplyPanelSwitch();
  void refreshOrb();
  void orbCountDisplayUpdate();
  void summonRaidBossDisplayUpdate();
  Routine helpBalloonImpl();
  void feverCheck();
  Routine RpImpl();
  void showEventTimeLimit();
  void LeaveEvent();

  // The summon and the ways out of the home screen.
  bool summon();
  Routine summonApiImpl();
  Routine entryApiImpl();
  Routine getRescueListApiImpl();
  bool RefuseInGuildBattle();

  std::array<int, COLORS> orbLimitCounts{};
  std::array<int, COLORS> possessionOrbCounts{};
  std::array<int, COLORS> summonNeedOrbCounts{};
  Wired<SceneObject> eventInfoButton{this, "eventInfoButton"};
  Wired<Label> eventTimeLimitLabel{this, "eventTimeLimitLabel"};
  Wired<SceneObject> rpRoot{this, "rpRoot"};
  Wired<Label> rpNumLabel{this, "rpNumLabel"};
  Wired<Bar> rpProgressBar{this, "rpProgressBar"};
  Wired<SceneObject> notSummonRaidUIRoot{this, "notSummonRaidUIRoot"};
  WiredList<SceneObject> orbLimitCountRoots{this, "orbLimitCountRoots"};
  WiredList<Label> orbLimitCountLabels{this, "orbLimitCountLabels"};
  WiredList<SceneObject> orbOkRoots{this, "orbOkRoots"};
  WiredList<SceneObject> orbSprites{this, "orbSprites"};
  Wired<SceneObject> summonRaidButton{this, "summonRaidButton"};
  Wired<SceneObject> summonRaidUIRoot{this, "summonRaidUIRoot"};
  WiredList<SceneObject> summonRaidBossOrbSprites{this, "summonRaidBossOrbSprites"};
  WiredList<SceneObject> summonRaidBossOrbEffects{this, "summonRaidBossOrbEffects"};
  Template summonRaidBossHelpBalloonTemplate;
  Wired<SceneObject> possessionOrbCountUIRoot{this, "possessionOrbCountUIRoot"};
  WiredList<Label> possessionOrbCountOrbCountLabels{this, "possessionOrbCountOrbCountLabels"};
  Template getOrbCountEffect;
  Template thumbCardCtrlTemplate;
  Template thumbBeastCtrlTemplate;
  Template timeFeverEffect3DTemplate;
  Template timeFeverEffect2DTemplate;
  Template rareBossFeverEffect3DTemplate;
  Template rareBossFeverEffect2DTemplate;
  RaidEventHomeBossPanel bossPanel{this, summonRaidBossHelpBalloonTemplate};
  RaidEventHomeMissions missions{this, {thumbCardCtrlTemplate, thumbBeastCtrlTemplate}};
  RaidEventHomeFevers fevers{this,
                             {timeFeverEffect3DTemplate, timeFeverEffect2DTemplate, rareBossFeverEffect3DTemplate,
                              rareBossFeverEffect2DTemplate}};
  Ref<HomeQuestPage> homeQuestPage;
  Ref<HomeQuestCtrl> homeQuestCtrl;
  bool isGetOrb = false;
  bool isSummonEffect = false;
  // The field has raised the touch blocker for a summon since the last answer of its sending.
  bool isSummonBlockRaised = false;
};

}  // namespace olvane
