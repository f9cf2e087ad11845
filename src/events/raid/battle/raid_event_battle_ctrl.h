#pragma once

#include <array>
#include <optional>

#include "base/params.h"
#include "base/rec.h"
#include "engine/scene/component.h"
#include "events/raid/battle/raid_attack_buttons.h"
#include "events/raid/battle/screens.h"
#include "model/raid/battle_data.h"
#include "model/raid/raid_api.h"
#include "net/data.h"
#include "shell/overlays/block_manager.h"

namespace olvane {

class Animator;
class Bar;
struct GuildRaid;
class Label;
class Picture;
class RaidBattleComboCrtl;
class RaidBattleSupportAttackCtrl;
class RaidEventBattleMvpCtrl;
class RaidEventHomeFeverItem;
class Sprite;
struct RaidEvent;
struct RaidEventFeverBonus;

// One raid boss battle on screen: it loads the boss, enters, lets the player attack, follows the other players'
// attacks on the battle's channel, and when the boss falls leads to the result or, for a helper who never struck, to
// the list of calls for help.
class RaidEventBattleCtrl : public Component {
  COMPONENT(RaidEventBattleCtrl, Component);

 public:
  enum class RAID_ATTACK_KIND { NORMAL = 1, FULL = 2 };
  enum class ANIMATOR_CLIP_NAME {
    IDLE,
    ENTER,
    ENTER_CUTIN,
    ENTER_RESULT,
    ATTACK,
    ATTACK_FULL,
    ONEMOER,
    ENEMY_DEAD,
    ENEMY_TIME_DEAD,
    ENEMY_TIME_DEAD_NO_CUTIN
  };
  static constexpr std::array<const char*, 10> animatorClipNames{
      "EventRaidBattle_Idle",           "EventRaidBattle_Enter",
      "EventRaidBattle_Enter_Cutin",    "EventRaidBattle_Enter_Result",
      "EventRaidBattle_Attack_Normal",  "EventRaidBattle_Attack_Full",
      "EventRaidBattle_Attack_Onemore", "EventRaidBattle_CutinEnemyDead",
      "EventRaidBattle_Realtime_Dead",  "EventRaidBattle_Realtime_Dead_NoCutin"};
  static constexpr char ANIMATOR_PARAMETER_IS_DEAD[] = "isDead";
  static constexpr char ANIMATOR_PARAMETER_IS_CRITICAL[] = "isCritical";
  static constexpr char ANIMATOR_PARAMETER_IS_FULLATTACK[] = "isFullAttack";
  static constexpr char ANIMATOR_PARAMETER_IS_MVP[] = "isMVP";

  // The badge of a boss's rarity, from 1 (N) to 5 (LG).
  static std::string RaritySpriteName(int rarity);

  // Given how the page was opened, and the result's screen, which waits hidden until the battle ends.
  Routine InitLoad(ScreenArgs<RaidEventBattlePage> args, Ref<SceneObject> result);

  // Animation events of the battle's clips.
  void AnimationEventFirstStartTasks();
  void AnimationEventShowResult();
  void AnimationEventAttackHit();
  void AnimationAttackEffectEnd();

  // The buttons.
  void OnClickAttack();
  void OnClickAttackFullPower();
  void OnClickOpenSupport();
  void OnClickOpenSupportList();
  void OnClickUseItem();
  void OnClickGoHome();

  // After a call for help has gone out.
  void UpdateSupportButtonUI(std::optional<DateTime> time = std::nullopt);
  // A battle of another player.
  bool IsOtherBattle() const { return isOtherBattle; }
  const Rec<Raid::BattleData>& Battle() const { return battle; }
  bool BossDefeated() const { return battle && battle->Defeated; }
  // The attack buttons act.
  bool IsIdle() const;
  // The boss enters the screen, as the battle comes in.
  bool IsEntering() const;
  // The player's attack plays its clip, a critical one too, up to its last frame.
  bool IsAttacking() const;
  // Starts an attack with that much powder.
  void Attack(RAID_ATTACK_KIND kind, int powder);
  // RP of the next attack of that kind.
  int attackNeedRp(bool isFullAttack) const;

  // For the stale rules: applies a push as the channel brings it.
  void subUIUpate(const Rec<RaidApi::BattleAnswer>& push);
  void TakeMyOwnShare();
  void ShowAttendCount();
  std::int64_t LastBattleLogsId() const { return lastBattleLogsId; }

 private:
  void init(const ScreenArgs<RaidEventBattlePage>& args, const Ref<SceneObject>& result);
  void animationEnter(bool isSummon);
  Routine EnterOnceInSight();
  void playAnimator(ANIMATOR_CLIP_NAME clip);
  bool isSupportNotAttack() const;
  void battleDefeatedAttack(const Rec<Raid::BattleData>& battleData);
  void StartDefeatOnce();
  Routine battleDefeatedImpl();
  Routine goResultImpl();
  Routine goResultImpl(Data data);
  Routine goHomeImpl();
  Routine openSupportListPopup();
  void useItemFerver();
  void showPowderPopup();
  Routine attackApiImpl(RAID_ATTACK_KIND kind, int powder);
  bool KeepPressForIdle(void (RaidEventBattleCtrl::*press)());
  Routine PressOnceIdle(void (RaidEventBattleCtrl::*press)());
  void EndAttackEffect();
  Routine Subscribe();
  void TakeChannelPush(const Data& answer);
  Routine timerUpdateUIImpl();

  // The displays.
  void updateFirstUI();
  void updateUI();
  void ShowComboTurn();
  void updateAttackUI();
  void updateAttackAfterData(const Raid::BattleLogData& log);
  void updateRpUI();
  void updateFeverUI();
  void updateTimeFeverUI(const Rec<RaidEventFeverBonus>& timeFever, DateTime now);
  void updateItemFeverUI(const Rec<GuildRaid>& guild, DateTime now);
  void updateRareBossFever(const Rec<GuildRaid>& guild, DateTime now);
  void updateTimeFeverAndRareBossFeverUI(const Rec<RaidEventFeverBonus>& timeFever, const Rec<GuildRaid>& guild,
                                         DateTime now);
  void UpdateFeverItemButtons();
  Routine showCountUpAnimationBar(Ref<Bar> bar, std::int64_t start, std::int64_t end, float seconds);
  Routine showCountUpAnimationDelayBar(Ref<Bar> bar, std::int64_t end, float seconds);

  Wired<SceneObject> topRootUI{this, "topRootUI"};
  Wired<SceneObject> sideRootUI{this, "sideRootUI"};
  Wired<Animator> battleAnimator{this, "battleAnimator"};
  Wired<Animator> resultAnimator{this, "resultAnimator"};
  Wired<Label> bossLvLabel{this, "bossLvLabel"};
  Wired<Sprite> bossRaritySprite{this, "bossRaritySprite"};
  Wired<Label> bossNameLabel{this, "bossNameLabel"};
  // Part of the header's layout; the screen leaves it as the template says.
  Wired<Label> bossSubjectionCountLabel{this, "bossSubjectionCountLabel"};
  Wired<Bar> bossHPGauge{this, "bossHPGauge"};
  Wired<Bar> bossHPDelayGauge{this, "bossHPDelayGauge"};
  Wired<Label> bossHPLabel{this, "bossHPLabel"};
  Wired<Label> damageLabel{this, "damageLabel"};
  Wired<Label> damageCriticalLabel{this, "damageCriticalLabel"};
  Wired<Label> memberCountLabel{this, "memberCountLabel"};
  Wired<RaidEventHomeFeverItem> timeFerverUI{this, "timeFerverUI"};
  Wired<RaidEventHomeFeverItem> itemFerverUI{this, "itemFerverUI"};
  Wired<RaidEventHomeFeverItem> rareFerverUI{this, "rareFerverUI"};
  Wired<RaidEventHomeFeverItem> rareTimeFerverUI{this, "rareTimeFerverUI"};
  Wired<RaidBattleComboCrtl> comboCtrl{this, "comboCtrl"};
  Wired<SceneObject> comboRoot{this, "comboRoot"};
  Wired<Bar> userRPGauge{this, "userRPGauge"};
  Wired<Label> userRPLabel{this, "userRPLabel"};
  Wired<Label> userRPTimeLabel{this, "userRPTimeLabel"};
  Wired<Label> userSumPowerLabel{this, "userSumPowerLabel"};
  Wired<SceneObject> userRookieBadge{this, "userRookieBadge"};
  RaidAttackButtons attackButtons{this};
  Wired<SceneObject> comboChance{this, "comboChance"};
  Wired<SceneObject> comboTurnHint{this, "comboTurnHint"};
  Wired<SceneObject> supportButton{this, "supportButton"};
  Wired<SceneObject> supportDisableButton{this, "supportDisableButton"};
  Wired<SceneObject> supportDisableTimeButton{this, "supportDisableTimeButton"};
  Wired<SceneObject> supportDisableNotButton{this, "supportDisableNotButton"};
  Wired<SceneObject> supportDisableOneAttackButton{this, "supportDisableOneAttackButton"};
  Wired<Label> supportDisableTimeLabel{this, "supportDisableTimeLabel"};
  Wired<SceneObject> sendSupportLabelBalloon{this, "sendSupportLabelBalloon"};
  Wired<SceneObject> rareBossEncountBalloon{this, "rareBossEncountBalloon"};
  Wired<SceneObject> guildMemberRescueBalloon{this, "guildMemberRescueBalloon"};
  Wired<Label> guildMemberRescueLabel{this, "guildMemberRescueLabel"};
  Wired<Label> feverItemAmountLabel{this, "feverItemAmountLabel"};
  Wired<SceneObject> feverItemButton{this, "feverItemButton"};
  Wired<SceneObject> feverItemDisableButton{this, "feverItemDisableButton"};
  Wired<Picture> bossImg{this, "bossImg"};
  Wired<Picture> bossCutInImg{this, "bossCutInImg"};
  Wired<Picture> bossCutInDeadImg{this, "bossCutInDeadImg"};
  Wired<SceneObject> deadCutins{this, "deadCutins"};
  Wired<Picture> bossCutInRareChanceImg{this, "bossCutInRareChanceImg"};
  Wired<Label> cutinText{this, "cutinText"};
  Wired<Label> cutinDaedText{this, "cutinDaedText"};
  Wired<Label> cutinRareText{this, "cutinRareText"};
  Wired<Label> cutinRareDaedText{this, "cutinRareDaedText"};
  Wired<SceneObject> cutin{this, "cutin"};
  Wired<SceneObject> cutinRare{this, "cutinRare"};
  Wired<SceneObject> cutinDaed{this, "cutinDaed"};
  Wired<SceneObject> cutinRareDaed{this, "cutinRareDaed"};
  Wired<SceneObject> bossBG{this, "bossBG"};
  Wired<SceneObject> bossRareBG{this, "bossRareBG"};
  Wired<SceneObject> blockBG{this, "blockBG"};

  Routine hpTask;
  Routine hpDelayTask;
  Routine subTask;
  Routine enterTask;
  Ref<SceneObject> resultTemplate;
  Rec<RaidEvent> curentRaidEvent;
  Rec<Raid::BattleData> battle;
  Rec<Raid::MemberData> myData;
  std::vector<Rec<Raid::MemberData>> members;
  std::vector<Rec<Raid::BattleLogData>> battleLogs;
  Ref<RaidEventBattleMvpCtrl> mvpCtrl;
  Ref<RaidBattleSupportAttackCtrl> supportAttackCtrl;
  Rec<RaidApi::BattleAnswer> newSubData;
  std::int64_t curentBossHp = 0;
  bool isAttackEffectPlay = false;
  // A blow has been asked for and its answer has not come.
  bool isAttackAsked = false;
  bool isOtherBattle = false;
  bool canSupprt = true;
  bool isGuildMemberBonusAttack = false;
  bool isGuildMemberRescue = false;
  int baseDamage = 0;
  bool isRareBoss = false;
  std::int64_t lastBattleLogsId = 0;
  // The most who take part that a push has told.
  int toldAttendCount = 0;
  // The newest log entry that the channel has brought.
  std::int64_t lastReceivedPublishId = 0;
  // The channel and the one-second refresh have been started; they start once a screen.
  bool isTasksStarted = false;
  // The defeat has been shown on this screen; it leads to one result only.
  bool isDefeatStarted = false;
  // The boss has fallen before the player's own blows, and its result is on its way: the buttons under the fallen boss
  // open nothing that would stand over it.
  bool isResultComing = false;
  // One for each attack whose clip has not reached its hit, held for the effect; what is left goes with the screen.
  BlockHolds attackHolds{BlockHold::ForEffect{}};
  Routine pressAfterAttack;
};

}  // namespace olvane
