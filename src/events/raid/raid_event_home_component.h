#pragma once

#include <array>

#include "base/rec.h"
#include "engine/content/template.h"
#include "home/field/event_components.h"

namespace olvane {

class Animator;
class AsyncChanger;
class Bar;
class HomeQuestCtrl;
class HomeQuestPage;
class Label;
class Picture;
class RaidEventHomeFeverItem;
class Sprite;
struct GuildRaid;
struct RaidEventFeverBonus;
struct UserRaidBossBattle;

// The raid event on the home screen. While the player gathers the orbs of four colours it shows what each colour
// still needs, and with all four the summon button; while the player's own boss lives it shows that boss with its HP,
// combo and the way into its battle. Beside them: the next reward or today's mission, the time left, the way to the
// guild's calls for help, and the running fevers.
class RaidEventHomeComponent : public RaidOrbComponent {
  COMPONENT(RaidEventHomeComponent, RaidOrbComponent);

 public:
  enum class RAID_SLIME_TYPE_ARRAY_INDEX { Red = 0, Yellow = 1, Green = 2, Blue = 3 };
  static constexpr int COLORS = 4;
  static constexpr char TEXT_POSSESSION_ORB_COUNT[] = "[{0}]{1}[-]/{2}";
  static constexpr float ITEM_FRAME_POSITION_Y = 157;

  void Init() override;
  Routine AfterInit(Data data) override;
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

  // Where the combo's digits sit beside its word.
  static float ComboPositionX(int combo);
  // Still needed of one colour, from 0 to 999.
  static int OrbLimitCount(int need, int held);

 private:
  Rec<UserRaidBossBattle> myUserRaidBossBattle() const;
  bool isBossRaiding() const;
  bool isCanSummon() const;
  void applyPanelSwitch();
  void refreshOrb();
  void orbCountDisplayUpdate();
  void summonRaidBossDisplayInit();
  void summonRaidBossDisplayUpdate();
  void setComboPositionX();
  Routine helpBalloonImpl();
  Routine RpImpl();
  void showEventTimeLimit();
  void leaveEvent();

  // The summon and the ways out of the home screen.
  bool summon();
  Routine summonApiImpl();
  Routine entryApiImpl();
  Routine getRescueListApiImpl();
  bool RefuseInGuildBattle();

  // The next reward and today's missions.
  void setNextRewardIconForDefeatedCount();
  void displayEventMissionOrDailyMission();
  void postClearEventMission();
  void postDozuzu(int missionId);

  // The fevers.
  void feverCheck();
  void showTimeFeverEffect(const Rec<RaidEventFeverBonus>& timeFever);
  void hideTimeFeverEffect();
  void showRareBossFeverEffect(const Rec<GuildRaid>& guildRaid, bool isFever, bool isEncount);
  void hideRareBossFeverEffect();
  void hideEffect(Ref<SceneObject>& effect);
  void timeFeverUpdate(const Rec<RaidEventFeverBonus>& timeFever);
  void itemFeverUpdate(const Rec<GuildRaid>& guildRaid);
  void rareBossFeverUpdate(const Rec<GuildRaid>& guildRaid);
  void timeFeverAndRareBossFeverUpdate(const Rec<RaidEventFeverBonus>& timeFever, const Rec<GuildRaid>& guildRaid);

  std::array<int, COLORS> orbLimitCounts{};
  std::array<int, COLORS> possessionOrbCounts{};
  std::array<int, COLORS> summonNeedOrbCounts{};
  Wired<SceneObject> eventInfoButton{this, "eventInfoButton"};
  Wired<Label> eventTimeLimitLabel{this, "eventTimeLimitLabel"};
  Wired<Animator> supportAnimator{this, "supportAnimator"};
  Wired<SceneObject> supportGuildMemberIcon{this, "supportGuildMemberIcon"};
  Wired<SceneObject> rpRoot{this, "rpRoot"};
  Wired<Label> rpNumLabel{this, "rpNumLabel"};
  Wired<Bar> rpProgressBar{this, "rpProgressBar"};
  Wired<SceneObject> notSummonRaidUIRoot{this, "notSummonRaidUIRoot"};
  Wired<SceneObject> eventMissionRoot{this, "eventMissionRoot"};
  WiredList<SceneObject> orbLimitCountRoots{this, "orbLimitCountRoots"};
  WiredList<Label> orbLimitCountLabels{this, "orbLimitCountLabels"};
  WiredList<SceneObject> orbOkRoots{this, "orbOkRoots"};
  WiredList<SceneObject> orbSprites{this, "orbSprites"};
  Wired<SceneObject> nextRewardRoot{this, "nextRewardRoot"};
  Wired<Picture> nextRewardTexture{this, "nextRewardTexture"};
  Wired<Label> nextRewardAmount{this, "nextRewardAmount"};
  Wired<Label> nextRewardLimitCountLabel{this, "nextRewardLimitCountLabel"};
  Wired<SceneObject> summonRaidButton{this, "summonRaidButton"};
  Wired<SceneObject> dailyMissionRoot{this, "dailyMissionRoot"};
  Wired<Picture> dailyMissionRewardTexture{this, "dailyMissionRewardTexture"};
  Wired<Label> dailyMissionRewardAmount{this, "dailyMissionRewardAmount"};
  Wired<SceneObject> dailyMissionRewardEffect{this, "dailyMissionRewardEffect"};
  Wired<SceneObject> summonRaidUIRoot{this, "summonRaidUIRoot"};
  Wired<Picture> summonRaidBossTexture{this, "summonRaidBossTexture"};
  Wired<Label> summonRaidBossLevelLabel{this, "summonRaidBossLevelLabel"};
  Wired<AsyncChanger> summonRaidBossHpAsyncChanger{this, "summonRaidBossHpAsyncChanger"};
  Wired<Bar> summonRaidBossHpMainColorProgressBar{this, "summonRaidBossHpMainColorProgressBar"};
  Wired<Bar> summonRaidBossHpSubColorProgressBar{this, "summonRaidBossHpSubColorProgressBar"};
  WiredList<SceneObject> summonRaidBossOrbSprites{this, "summonRaidBossOrbSprites"};
  WiredList<SceneObject> summonRaidBossOrbEffects{this, "summonRaidBossOrbEffects"};
  Wired<SceneObject> summonRaidBossComboChanceBalloon{this, "summonRaidBossComboChanceBalloon"};
  Wired<SceneObject> summonRaidBossComboRoot{this, "summonRaidBossComboRoot"};
  Wired<SceneObject> summonRaidBossCombo{this, "summonRaidBossCombo"};
  Wired<Label> summonRaidBossComboNumLabel{this, "summonRaidBossComboNumLabel"};
  Template summonRaidBossHelpBalloonTemplate;
  Wired<SceneObject> possessionOrbCountUIRoot{this, "possessionOrbCountUIRoot"};
  WiredList<Label> possessionOrbCountOrbCountLabels{this, "possessionOrbCountOrbCountLabels"};
  Template getOrbCountEffect;
  Template thumbCardCtrlTemplate;
  Template thumbBeastCtrlTemplate;
  Wired<RaidEventHomeFeverItem> itemBoostForRaidEventHomeFeverItem{this, "itemBoostForRaidEventHomeFeverItem"};
  Wired<RaidEventHomeFeverItem> timeFeverForRaidEventHomeFeverItem{this, "timeFeverForRaidEventHomeFeverItem"};
  Wired<RaidEventHomeFeverItem> rareBossForRaidEventHomeFeverItem{this, "rareBossForRaidEventHomeFeverItem"};
  Wired<RaidEventHomeFeverItem> timeFeverAndRareBossForRaidEventHomeFeverItem{
      this, "timeFeverAndRareBossForRaidEventHomeFeverItem"};
  Template timeFeverEffect3DTemplate;
  Ref<SceneObject> timeFeverEffect3D;
  Template timeFeverEffect2DTemplate;
  Template rareBossFeverEffect3DTemplate;
  Ref<SceneObject> rareBossFeverEffect3D;
  Template rareBossFeverEffect2DTemplate;
  Ref<HomeQuestPage> homeQuestPage;
  Ref<HomeQuestCtrl> homeQuestCtrl;
  Ref<SceneObject> homeCtrl;
  bool isTimeFever = false;
  bool isItemFever = false;
  bool isRareBossFever = false;
  bool isRareBossEncount = false;
  bool isGetOrb = false;
  bool isSummonEffect = false;
  // The field has raised the touch blocker for a summon since the last answer of its sending.
  bool isSummonBlockRaised = false;
};

}  // namespace olvane
