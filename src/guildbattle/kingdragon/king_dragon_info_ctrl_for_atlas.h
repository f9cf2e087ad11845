#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/geometry.h"
#include "engine/content/template.h"
#include "guildbattle/kingdragon/king_display_parts.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_base.h"
#include "model/king/guild_battle_king.h"

namespace olvane {

class Animation;
class Animator;
class AsyncChanger;
class Bar;
class Label;
class Sprite;
class SpriteLabel;
class Tweener;

// The second king on the battle screen. Its battle goes round three phases that the server decides: the guild
// knocks out the king's shield meteors, then breaks its barrier before the finisher comes, then fights the king
// itself until it falls and returns a level higher among new meteors. The display shows one phase at a time, with
// its own panel, and moves to the next through a scripted end and start that hold the screen for a few seconds; a
// phase the server skipped is still shown on the way.
class KingDragonInfoCtrlForAtlas : public KingDragonInfoCtrlBase {
  COMPONENT(KingDragonInfoCtrlForAtlas, KingDragonInfoCtrlBase);

 public:
  using BATTLE_PHASE = GuildBattleKing::BATTLE_PHASE;
  using BARRIER_KIND = GuildBattleKing::BARRIER_KIND;
  using STATUS = GuildBattleKing::STATUS;

  static constexpr float UPDATE_DURATION = 2.0f;
  static constexpr float OUT_OF_SCREEN_FOR_3D_OBJECT_POSITION_Y = 100000.0f;
  static constexpr char BARRIER_NAME_STRING[] = "バリア";
  static constexpr char LET_ATTACK_ADVICE_STRING[] = "で攻めよう！";
  static constexpr char BARRIER_BREAK_ATTACK_SPRITE_NAME[] = "action_info_attack";
  static constexpr char BARRIER_BREAK_MAGIC_SPRITE_NAME[] = "action_info_magic";
  static constexpr char ATTACK_BARRIER_SPRITE_NAME[] = "action_info_barrier_attack";
  static constexpr char MAGIC_BARRIER_SPRITE_NAME[] = "action_info_barrier_magic";
  static constexpr char EDITOR_ASSET_FOLDER_PATH[] = "EventKing2";
  static constexpr char PHASE_1_APPEAR_EFFECT_TEMPLATE_NAME[] = "Phase1AppearEffect";
  static constexpr char KD_METEO_TEMPLATE_NAME[] = "KDMeteo";
  static constexpr char KING_DRAGON_02_TEMPLATE_NAME[] = "KingDragon02";
  static constexpr char KING_DRAGON_02_BARRIER_TEMPLATE_NAME[] = "KingDragon02_Barrier";
  static constexpr char EF_PHASE_2_OOWAZA_TEMPLATE_NAME[] = "Ef_Phase2_Oowaza";
  static constexpr char FONT_HERO_BONUS_NUM_SPRITE_NAME[] = "font_hero_bonus_";
  static constexpr char METEORITE_DIGIT_SPRITE_NAME[] = "font_limit_num_";
  static constexpr char DATA_ROOT_PATH[] = "3DObjRootForGuildBattleEventKing/DataRoot";
  static constexpr int METEORS = 5;

  void InitResource(std::shared_ptr<IAssets> assets) override;
  void Init() override;
  void AlwaysUpdate() override;
  void SyncUpdate() override;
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
  // The words that end a phase, and the band that names the risen king.
  bool BannerStands() const override;

  // The phase on screen, which the actions are sent for.
  BATTLE_PHASE battlePhase() const { return phase; }
  bool IsMeteorPhase() const { return phase == BATTLE_PHASE::Meteor; }
  bool IsDefendPhase() const { return phase == BATTLE_PHASE::Defend; }
  bool IsDefeatPhase() const { return phase == BATTLE_PHASE::Defeat; }
  bool IsAssaultBarrier() const { return barrierKind == BARRIER_KIND::Assault; }
  bool IsMagicBarrier() const { return barrierKind == BARRIER_KIND::Magic; }
  bool IsNormalStatus() const { return status == STATUS::Normal; }
  // A phase is starting or changing on screen.
  bool IsPhaseChanging() const { return phaseChangingFlg; }
  // The screen is on its way to a phase or a level of the king that the battle already holds: a change plays, or one
  // that has come waits for its turn.
  bool IsCatchingUp() const;
  // Of those, one that has come and waits for the change on screen to end: it starts of itself as that one ends.
  bool IsChangeAhead() const;

  // The king's reaction to an action; among the meteors, `count` of those standing break (all for 0 or less).
  void PlayDamageMotion(int count);
  // Brings the meteors back for the shields that the king holds.
  void MeteoriteAllAppearance();
  void BarrierBreakDescriptionActionInfoHide();

  // The panels.
  void phaseUIActive(BATTLE_PHASE p);
  // The bands under the king's face share one place, and the words that burst over the screen as a phase ends come
  // before them: a band waits for the word and for the king's banner before it, then puts the others away, so that
  // no two banners of the battle ever lie on each other. A later band takes the place of one still waiting.
  Routine ShowBand(Ref<SceneObject> band);
  // The phase that the bands tell of is over: its word is about to burst over them.
  void HideBands();
  // Plays a word over the screen, which the bands wait for.
  void Announce(const Template& effect);
  void EndWordsIfHurried();
  bool AnnouncementPlays() const;
  // The band that names the risen king, while it waits for the word before it and while it plays.
  bool ResurrectionBannerPlays() const;
  void PhaseSyncUpdate(BATTLE_PHASE p);
  void BarrierPhaseTimeUpdate();
  void ShowAttackDamage();
  Ref<SceneObject> PlayDamageSeatEffect();
  void Play2DMeteoBreakEffect();
  void Play2DBarrierBreakEffect();
  void Play2DDefeatEffect();

  // Which counter clip shows a step from `oldCount` to `newCount`: 01 the ones only, 02 the tens too, 03 all three.
  static std::string getMeteoriteCountAnimationName(int oldCount, int newCount);
  // "m:ss" of a span, its hours left out.
  static std::string FinisherCountdownText(TimeSpan remaining);

  int PrevMeteoriteCount() const { return prevMeteoriteCount; }
  // How many of the five meteors stand on the stage now.
  int StandingMeteors() const;
  std::int64_t TotalDamage() const { return totalDamage; }

  Template DamageSeatTemplate;
  Template DamagePlayerTemplate;
  Template DragonDefeatEffectTemplate;
  Template MeteoBreakUIEffectTemplate;
  Template BarrierBreakUIEffectTemplate;
  Template DragonBreakUIEffectTemplate;
  // The camera that looks at the king, made beside the models: an animator with the camera states, and the cameras
  // "EnemyCamera" and "BGCamera".
  Template CameraControlRootTemplate;

 private:
  // The phase machine and its sequences.
  void PhaseInit(BATTLE_PHASE p);
  void phaseChange();
  Routine barrierPhaseChange();
  Routine kingPhaseChange();
  Routine meteoritePhaseChange();
  Routine meteoritePhaseInit();
  Routine barrierPhaseInit();
  Routine kingPhaseInit();
  Routine meteoritePhaseEnd();
  Routine barrierPhaseEnd();
  Routine kingPhaseEnd();
  Routine kingPhaseAttack();
  void StartPlayingAtomicMotion();
  void FinishPlayingAtomicMotion();
  void PlayRootUIDragonPrepareOpen();
  void PlayRootUIDragonPrepareClose();
  void ClearScreen();
  void syncPlayerPanel();
  void SetDragonCameraAnimation();
  void SetNormalCameraAnimation();
  void cameraControl(bool on);
  std::vector<Ref<SceneObject>> PhaseModels() const;

  // The models.
  void meteoriteAllDefeat();
  void meteoriteDefeat(int count);
  int MeteorsCounted() const;
  bool MeteorHolds(int i) const;
  bool MeteorStanding(int i) const;
  void BurstMeteor(int i);
  void MeteorsFollowCount();
  void MeteorsComeBackToCount();
  void barrierAppearance();
  void barrierIdle();
  void barrierBreak();
  void barrierHide();
  void PlayOnKing(const std::string& state);
  void PlayOnBarrier(const std::string& state);
  void ShowKingAtOrigin(bool active);
  void kingDragonPhase1Appearance();
  void kingDragonPhase1Exit();
  void kingDragonPhase2Barrier();
  void kingDragonPhase2BarrierBreak();
  void kingDragonPhase2DragonBreak();
  void kingDragonPhase3Appearance();
  void kingDragonPhase3Death();
  void kingDragonPhase2Damage();
  void kingDragonPhase3Damage();
  void kingDragonPhase3Attack();
  void kingDragonPhase3Magic();
  void kingDragonBreakEffectStart();
  void kingDragonBreakEffectFinish();
  void phase1StartMeteoriteAppearanceBegin();
  void phase1StartMeteoriteAppearanceFinish();

  // The panels.
  void UpdateCrushingCount();
  int shieldCount() const;
  void MeteoritePhaseSyncUpdate();
  void BarrierPhaseSyncUpdate();
  void KingPhaseSyncUpdate();
  void meteoriteCountDown(int count);
  void setMeteoriteCountSprites(const std::vector<Ref<Sprite>>& sprites, const std::string& text);
  void ShowMeteoriteCount(const std::string& count);
  void ResetMeteoriteCounter();
  void barrierPhaseChangeUI();
  void kingPhaseChangeUI();
  void ShowHeroBonusOfPhase(BATTLE_PHASE p);
  void meteoritePhaseHeroBonusDisplay();
  void barrierPhaseHeroBonusDisplay();
  void kingPhaseHeroBonusDisplay();
  void StartKingAttackIfNew();

  // Meteor phase.
  Wired<SceneObject> meteoriteInfoRoot{this, "meteoriteInfoRoot"};
  Wired<Animation> meteoriteCounterClips{this, "meteoriteInfoRoot"};
  WiredList<Sprite> meteoriteCountSprites1{this, "meteoriteCountSprites1"};
  WiredList<Sprite> meteoriteCountSprites2{this, "meteoriteCountSprites2"};
  Wired<Label> meteoriteHintLabel{this, "meteoriteHintLabel"};
  Wired<SceneObject> meteoritePurposeDescriptionRoot{this, "meteoritePurposeDescriptionRoot"};
  Wired<SceneObject> meteoritePurposeDescriptionNormal{this, "meteoritePurposeDescriptionNormal"};
  Wired<SceneObject> meteoritePurposeDescriptionAP0{this, "meteoritePurposeDescriptionAP0"};
  Wired<Sprite> meteoritePurposeDescriptionAP0CountSprite{this, "meteoritePurposeDescriptionAP0CountSprite"};
  Wired<SceneObject> kingInfoResurrectionRoot{this, "kingInfoResurrectionRoot"};
  Wired<Label> kingInfoResurrectionNameLabel{this, "kingInfoResurrectionNameLabel"};
  Wired<Label> kingInfoResurrectionLevelLabel{this, "kingInfoResurrectionLevelLabel"};
  // Defend phase.
  Wired<SceneObject> barrierInfoRoot{this, "barrierInfoRoot"};
  Wired<Label> barrierLevelLabel{this, "barrierLevelLabel"};
  Wired<Label> barrierTypeLabel{this, "barrierTypeLabel"};
  Wired<Label> barrierTypeDescriptionLabel{this, "barrierTypeDescriptionLabel"};
  Wired<AsyncChanger> barrierAsyncChanger{this, "barrierAsyncChanger"};
  Wired<Bar> barrierSubColorProgressBar{this, "barrierSubColorProgressBar"};
  Wired<Bar> barrierMainColorProgressBar{this, "barrierMainColorProgressBar"};
  Wired<SceneObject> kingHeartInfoRoot{this, "kingHeartInfoRoot"};
  Wired<SpriteLabel> kingHeartTimeLabel{this, "kingHeartTimeLabel"};
  WiredList<Tweener> kingHeartTimeSprites{this, "kingHeartTimeSprites"};
  Wired<SceneObject> barrierPurposeDescriptionRoot{this, "barrierPurposeDescriptionRoot"};
  Wired<SceneObject> barrierPurposeDescriptionNormal{this, "barrierPurposeDescriptionNormal"};
  Wired<SceneObject> barrierPurposeDescriptionAP0{this, "barrierPurposeDescriptionAP0"};
  Wired<Sprite> barrierPurposeDescriptionNormalTypeSprite{this, "barrierPurposeDescriptionNormalTypeSprite"};
  Wired<Sprite> barrierPurposeDescriptionAP0TypeSprite{this, "barrierPurposeDescriptionAP0TypeSprite"};
  Wired<Sprite> barrierPurposeDescriptionAP0CountSprite{this, "barrierPurposeDescriptionAP0CountSprite"};
  // Defeat phase.
  Wired<SceneObject> kingInfoRoot{this, "kingInfoRoot"};
  Wired<Label> kingNameLabel{this, "kingNameLabel"};
  Wired<Label> kingLevelLabel{this, "kingLevelLabel"};
  Wired<AsyncChanger> kingHpAsyncChanger{this, "kingHpAsyncChanger"};
  Wired<Bar> kingHpSubColorProgressBar{this, "kingHpSubColorProgressBar"};
  Wired<Label> kingHpValueLabel{this, "kingHpValueLabel"};
  Wired<Bar> kingHpMainColorProgressBar{this, "kingHpMainColorProgressBar"};
  Wired<SceneObject> barrierBreakDescriptionRoot{this, "barrierBreakDescriptionRoot"};
  Wired<Animator> barrierBreakDescriptionAnimator{this, "barrierBreakDescriptionRoot"};
  Wired<SceneObject> barrierBreakNormal{this, "barrierBreakNormal"};
  Wired<SceneObject> barrierBreakBB{this, "barrierBreakBB"};
  Wired<SceneObject> barrierBreakAP0Normal{this, "barrierBreakAP0Normal"};
  Wired<SceneObject> barrierBreakAP0BB{this, "barrierBreakAP0BB"};
  Wired<Sprite> barrierBreakBBTypeSprite{this, "barrierBreakBBTypeSprite"};
  Wired<Sprite> barrierBreakAP0BBTypeSprite{this, "barrierBreakAP0BBTypeSprite"};
  // What the broken barrier lets through, beside its icon: the kind whose button glows.
  Wired<Label> barrierBreakBBAdviceLabel{this, "barrierBreakBBAdviceLabel"};
  Wired<Label> barrierBreakAP0BBAdviceLabel{this, "barrierBreakAP0BBAdviceLabel"};
  Wired<Sprite> barrierBreakAP0NormalCountSprite{this, "barrierBreakAP0NormalCountSprite"};
  Wired<Sprite> barrierBreakAP0BBCountSprite{this, "barrierBreakAP0BBCountSprite"};
  // Every phase.
  Wired<SceneObject> kingCrushingCountRoot{this, "kingCrushingCountRoot"};
  Wired<Label> kingCrushingCountLabel{this, "kingCrushingCountLabel"};
  Wired<SceneObject> DisplayBlockForDragonMotion{this, "DisplayBlockForDragonMotion"};
  KingDisplayParts::OwnTouchBlock touchBlock{BlockHold::ForEffect{}};
  Wired<Animator> RootAnimator{this, "RootAnimator", Need::Optional};
  Wired<SceneObject> UIStartEffectRootTransform{this, "UIStartEffectRootTransform"};
  std::vector<Ref<SceneObject>> announcements;
  int bandsAsked = 0;
  bool resurrectionBandWaits = false;

  // Of the stage, found when the display starts, beside the base's.
  Ref<Animator> cameraControlRootAnimator;

  // The models.
  Ref<SceneObject> meteoRoot;
  std::array<Ref<SceneObject>, METEORS> meteoRoots, meteos, meteoDestroyEffects;
  Ref<SceneObject> meteoAllDestroyEffect;
  Ref<SceneObject> meteoSubRoot;
  Ref<SceneObject> phase1AppearEffect;
  Ref<SceneObject> barrierRoot;
  Ref<Animator> barrierRootAnimator;
  Ref<SceneObject> kingDragon;
  Ref<Animator> kingDragonAnimator;
  Ref<SceneObject> kingDragonBreakEffect;
  Ref<Animator> kingDragonBreakEffectAnimator;

  BATTLE_PHASE phase = BATTLE_PHASE::Default;
  bool phaseChangingFlg = false;
  BARRIER_KIND barrierKind{};
  STATUS status{};
  std::size_t phaseChangeHistoriesLastIndex = 0;
  int beforeKingLevel = 1;
  // The most HP of the king the panel names: a fallen king's gauge empties against its own, not the next level's.
  std::int64_t shownKingMaxHp = 0;
  // The level that the king's panel names, and the one that the band of the risen king names.
  int shownKingLevel = 0;
  int bandKingLevel = 0;
  // The level of the king whose phases the display shows, and that of the king record it goes round its phases to:
  // the live king's at the start, then that of the change it plays.
  int cycleLevel = 0;
  int headingLevel = 0;
  // The HP that the gauge's number reads, once it has been set.
  std::optional<std::int64_t> labelKingHp;
  std::int64_t totalDamage = 0;
  std::map<int, Rec<GuildBattleLog>> levelToDragonAttackGuildBattleLog;
  std::optional<DateTime> lastDragonAttackAt;
  int prevMeteoriteCount = 0;
  // The blessing's uses that the purpose band shows.
  int shownHeroBonus = 0;
  DateTime lastMeteoriteCountUpdated;
  float prevMeteoRootY = 0, prevKingDragonY = 0, prevBarrierRootY = 0, prevKingDragonBreakEffectY = 0;

  KingDisplayParts::Pose cameraControlPose, bgCameraPose, enemyCameraPose;
};

}  // namespace olvane
