#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/geometry.h"
#include "engine/content/template.h"
#include "guildbattle/kingdragon/king_display_parts.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_base.h"

namespace olvane {

class Animator;
class AsyncChanger;
class Bar;
class Label;
class Particles;
struct GuildBattleKing;
struct KingHpAction;

// The first king on the battle screen: its name, level, HP and barrier gauges or the countdown to a broken barrier's
// return, its model and its barrier's, and its own motions: death and revival at each new level, its two attacks on
// the guild, the break, anger, a new barrier and the warning of its strong attack. The models' animator parameters
// "State" and "BarrierState" are all it remembers of what they show; the live king decides what plays next. While a
// motion that holds the screen plays, the camera rig hangs on the king and the page stops refreshing its controls.
class KingDragonInfoCtrlForVuvevu : public KingDragonInfoCtrlBase {
  COMPONENT(KingDragonInfoCtrlForVuvevu, KingDragonInfoCtrlBase);

 public:
  NESTED_ENUM(DragonState, Normal = 0, Angry = 1, Break = 2);
  NESTED_ENUM(DragonBarrierState, None = 0, Attack = 1, Magic = 2, Break = 3);
  NESTED_ENUM(AnimationState, Death = 0, Attack = 1, Break = 2, Angry = 3, NormalAndBarrier = 4, Normal = 5,
              Barrier = 6, None = 7, Sync = 8, AngryAnnounce = 9, AttackBAnnounce = 10);

  static constexpr char EDITOR_ASSET_FOLDER_PATH[] = "EventKouryuusen";
  static constexpr char KING_DRAGON_01_TEMPLATE_NAME[] = "kingDragon01";
  static constexpr char KING_DRAGON_01_BARRIER_TEMPLATE_NAME[] = "barrier";
  static constexpr char DATA_ROOT_PATH[] = "3DObjRootForGuildBattleEventKing/DataRoot";
  static constexpr char STATE_PARAMETER[] = "State";
  static constexpr char BARRIER_STATE_PARAMETER[] = "BarrierState";
  static constexpr float updateDuration = 2.0f;
  static constexpr float OUT_OF_SCREEN_FOR_3D_OBJECT_POSITION_Y = 100000.0f;
  static constexpr float ATTACK_A_DAMAGE_DELAY = 1.5333f;
  static constexpr float ATTACK_B_DAMAGE_DELAY = 3.0f;
  static constexpr float BREAK_EFFECT_END_SECONDS = 3.0f;
  static constexpr int STRONG_ATTACK_COMMAND = 31;

  void InitResource(std::shared_ptr<IAssets> assets) override;
  void Init() override;
  void SyncUpdate() override;
  // Whether a fallen king's death or its banner still plays, while the gauge stays empty and the level the old one.
  bool IsShowingAFall() const;
  // The fall, from its motion's start until its banner has gone.
  bool BannerStands() const override;
  void SetLevelToDragonAttackGuildBattleLog(const Rec<GuildBattleLog>& log) override;
  void UpdateHpAndBarrier() override;
  std::optional<std::int64_t> ShownKingHp() override;
  std::optional<int> ShownKingLevel() override;
  std::optional<std::int64_t> ShownKingMaxHp() override;
  void PositionSaveFor3DObject() override;
  void OutOfScreenFor3DObject() override;
  void InOfScreenFor3DObject() override;
  void CameraControlOff() override { cameraControl(false); }
  void CameraControlOn() override { cameraControl(true); }

  // Without a barrier state, the one the barrier shows; `loop` holds the camera on the broken king.
  void PlayBreakMotion(std::optional<DragonBarrierState> barrierState, bool loop);
  void Play2DBreakEffect();
  void PlayDamageMotion();

  // The ends of the motions, on timers and on the model's animation events.
  void FinishPlayingAtomicMotion();
  void SetNormalCameraAnimation();
  void Play2DDefeatEffect();
  Ref<SceneObject> PlayDamageSeatEffect();
  void PlayRootUIDragonPrepareClose();
  void ShowAttackDamage();

  AnimationState CheckAnimationState(DragonState state, DragonBarrierState barrierState);
  bool IsPlayingAtomicMotion = false;

  // What the gauges and texts follow, for whoever looks in.
  std::int64_t TotalDamage() const { return totalDamage; }
  const Ref<SceneObject>& KingDragon() const { return kingDragon; }
  const Ref<Animator>& KingDragonAnimator() const { return kingDragonAnimator; }
  const Ref<Animator>& BarrierAnimator() const { return barrierAnimator; }

  Template BarrierPhysicEffectTemplate;
  Template BarrierMagicEffectTemplate;
  Template BarrierOffEffectTemplate;
  Template BreakEffectTemplate;
  Template BreakTimeExtensionEffectTemplate;
  Template DragonDefeatEffectTemplate;
  Template DamageSeatTemplate;
  Template DamagePlayerTemplate;
  // The camera that looks at the king, made beside the models: an animator with the camera states, and the cameras
  // "EnemyCamera" and "BGCamera".
  Template CameraControlRootTemplate;

 private:
  void RefreshGauges();
  void ShowBarrierEffect(DragonBarrierState barrierState);
  void EndBreakEffect();
  void StartPausedMotion(bool resetScroll);
  void PlayOnKing(const std::string& state);
  void PlayOnBarrier(const std::string& state);
  void SetState(DragonState state);
  void SetBarrierState(DragonBarrierState state);
  DragonState currentState() const;
  DragonBarrierState CurrentBarrierState() const;
  std::optional<AnimationState> StrongAttackAnnouncement();
  void ResetScrollPosition();
  void PlayCameraRig(const std::string& state);
  void PlayCameraRigAtRandom(const std::string& prefix);
  void SetDragonCameraAnimation(bool random);
  void cameraControl(bool on);
  void after(float seconds, std::function<void()> action);

  void PlayDeathMotion();
  Routine PlayDeathAfterDamageNumbers();
  Routine ShowNextLevelAfterFall();
  void PlayAttackMotion();
  void PlayAngryMotion(DragonState state, DragonBarrierState barrierState);
  void PlayNormalMotion(DragonState state);
  void PlayBarrierMotion();
  void PlayAttackBAnnounceMotion(DragonState state, DragonBarrierState barrierState);

  Wired<Label> kingNameLabel{this, "kingNameLabel"};
  Wired<Label> kingLevelLabel{this, "kingLevelLabel"};
  // The HP that the gauge's number reads, once it has been set.
  std::optional<std::int64_t> labelKingHp, labelKingMaxHp;
  std::optional<int> labelKingLevel;
  void ShowLevel(int level);
  Wired<AsyncChanger> kingHpAsyncChanger{this, "kingHpAsyncChanger"};
  Wired<Bar> kingHpSubColorProgressBar{this, "kingHpSubColorProgressBar"};
  Wired<Label> kingHpValueLabel{this, "kingHpValueLabel"};
  Wired<Bar> kingHpMainColorProgressBar{this, "kingHpMainColorProgressBar"};
  Wired<AsyncChanger> kingBarrierAsyncChanger{this, "kingBarrierAsyncChanger"};
  Wired<Bar> kingBarrierSubColorProgressBar{this, "kingBarrierSubColorProgressBar"};
  Wired<Bar> kingBarrierMainColorProgressBar{this, "kingBarrierMainColorProgressBar"};
  Wired<Bar> kingBarrierRegainSlider{this, "kingBarrierRegainSlider"};
  Wired<Label> kingBarrierRegainTimeLabel{this, "kingBarrierRegainTimeLabel"};
  Wired<Animator> RootAnimator{this, "RootAnimator", Need::Optional};
  Wired<SceneObject> _2DEffectRoot{this, "_2DEffectRoot"};
  Wired<SceneObject> DisplayBlockForDragonMotion{this, "DisplayBlockForDragonMotion"};
  KingDisplayParts::OwnTouchBlock touchBlock{BlockHold::ForEffect{}};

  // Of the stage, found when the display starts, beside the base's.
  Ref<Animator> cameraControlRootAnimator;

  int kingLevelValue = 0;
  // From the start of a death motion to its end, and while the banner of the fall shows: the level label still names
  // the king that fell.
  bool isDying = false;
  Ref<SceneObject> defeatBanner;
  // Whether the fall that plays has burst its banner: once, by its clip or by a tap that hurried the fall before it.
  bool fallBannerShown = false;
  std::map<int, Rec<GuildBattleLog>> levelToDragonAttackGuildBattleLog;
  std::optional<DateTime> lastDragonAttackAt;
  std::optional<DateTime> lastDoragonBarrierRestoredAt;
  std::int64_t lastKingHpActionId = -1;
  std::optional<DragonBarrierState> prevDragonBarrierState;
  std::optional<RecList<KingHpAction>> kingHpActions;
  std::int64_t totalDamage = 0;

  Ref<SceneObject> kingDragon;
  Ref<SceneObject> barrier;
  Ref<Animator> kingDragonAnimator;
  Ref<Animator> barrierAnimator;
  Ref<SceneObject> breakEffect;
  std::optional<std::vector<Ref<SceneObject>>> dragonParticles;
  std::optional<std::vector<Ref<SceneObject>>> barrierParticles;

  KingDisplayParts::Pose cameraControlPose, bgCameraPose, enemyCameraPose;
  float prevKingDragonY = 0;
  float prevBarrierY = 0;
};

// On the first king's model: the clips whose lengths time the display's motions, and the model's animation events,
// which it hands to the display.
class KingDragonCtrlForVuvevu : public Component {
  COMPONENT(KingDragonCtrlForVuvevu, Component);

 public:
  void FinishAtomicMotion();
  void SetNormalCameraAnimation();
  void Play2DDefeatEffect();
  void PlayDamageSeatEffect();
  void PlayDragonPrepareClose();

  // The states of the model's animator whose lengths are those of the clips.
  std::string AttackAClip = "AttackA_To_Self";
  std::string AttackBClip = "AttackB";
  std::string DeathClip = "Death";
  std::string HintAttackBFromIdleNormalClip = "HintAttackB_From_IdleNormal";
  std::string HintAttackBFromIdleAngryClip = "HintAttackB_From_IdleAngry";

  float ClipLength(const std::string& clip) const;

 private:
  Ref<KingDragonInfoCtrlForVuvevu> display();

  Ref<KingDragonInfoCtrlForVuvevu> kingDragonInfoCtrlForVuvevu;
};

}  // namespace olvane
