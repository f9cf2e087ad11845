#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"

#include <algorithm>
#include <utility>

#include "assets/simple_assets.h"
#include "base/format.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/async_changer.h"
#include "framework/component_ext.h"
#include "framework/debug.h"
#include "framework/scene_operations.h"
#include "framework/times.h"
#include "guildbattle/king/heart_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/king_battle_link.h"
#include "model/guild/guild_user.h"
#include "model/king/king.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "shell/labels/sprite_label.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

using Self = KingDragonInfoCtrlForAtlas;
using BATTLE_PHASE = Self::BATTLE_PHASE;

constexpr float METEOR_START_SECONDS = 2.45f;
constexpr float BARRIER_START_SECONDS = 2.6f;
constexpr float PANEL_SETTLE_SECONDS = 1.0f;
constexpr float METEOR_END_SECONDS = 1.5f;
constexpr float FINISHER_WINDUP_SECONDS = 0.4f;
constexpr float FINISHER_STRIKE_SECONDS = 4.4f;
constexpr float FINISHER_AFTER_SECONDS = 1.54f;
constexpr float BARRIER_BREAK_SECONDS = 2.2f;
constexpr float BARRIER_HIDE_SECONDS = 2.0f;
constexpr float KING_DEAD_SECONDS = 2.0f;
// Where the levels felled stand in the head: right of the time left, level with it.
constexpr Vec3 CRUSHING_COUNT_IN_HEAD{258, 42, 0};
constexpr float DRAGON_BREAK_EFFECT_Y = 450;
constexpr std::int64_t FINISHER_DAMAGE = 99999999;
constexpr int FINISHER_SOUND = 21;

int LiveLevel() {
  const Rec<GuildBattleKing> king = LiveKing();
  return king ? king->Level : 0;
}
std::string KingLabel() {
  const Rec<GuildBattleKing> king = LiveKing();
  const Rec<King> master = king ? king->King() : nullptr;
  return master ? master->Label : std::string();
}

void Show(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The player's own share of a king's attack.
std::int64_t DamageToMe(const GuildBattleLog& log) {
  const Rec<User> me = User::Me();
  const Rec<GuildUser> member = me ? me->GuildUser() : nullptr;
  std::int64_t total = 0;
  if (!member) return total;
  for (const auto& [target, damage] : log.Damages) {
    if (target && target->Id == member->Id) total += damage;
  }
  return total;
}

}  // namespace

DEFINE_COMPONENT(KingDragonInfoCtrlForAtlas,
                 FIELDS(DamageSeatTemplate, DamagePlayerTemplate, DragonDefeatEffectTemplate,
                        MeteoBreakUIEffectTemplate, BarrierBreakUIEffectTemplate, DragonBreakUIEffectTemplate,
                        CameraControlRootTemplate));

// Resources and start.

void KingDragonInfoCtrlForAtlas::InitResource(std::shared_ptr<IAssets> assets) {
  if (!assets) return;
  assets->EventFolderName = EDITOR_ASSET_FOLDER_PATH;
  const Template meteo = assets->LoadSceneObjectImmediately(KD_METEO_TEMPLATE_NAME);
  const Template barrier = assets->LoadSceneObjectImmediately(KING_DRAGON_02_BARRIER_TEMPLATE_NAME);
  const Template appear = assets->LoadSceneObjectImmediately(PHASE_1_APPEAR_EFFECT_TEMPLATE_NAME);
  const Template king = assets->LoadSceneObjectImmediately(KING_DRAGON_02_TEMPLATE_NAME);
  const Template finisher = assets->LoadSceneObjectImmediately(EF_PHASE_2_OOWAZA_TEMPLATE_NAME);
  assets->Dispose();
  const Ref<SceneObject> dataRoot = KingDisplayParts::DataRoot(DATA_ROOT_PATH);
  if (meteo) meteoRoot = KingDisplayParts::PutUnder(meteo, dataRoot);
  if (barrier) barrierRoot = KingDisplayParts::PutUnder(barrier, dataRoot);
  if (appear) phase1AppearEffect = KingDisplayParts::PutUnder(appear, dataRoot);
  if (king) kingDragon = KingDisplayParts::PutUnder(king, dataRoot);
  if (finisher) kingDragonBreakEffect = KingDisplayParts::PutUnder(finisher, dataRoot);
}

void KingDragonInfoCtrlForAtlas::Init() {
  TakeStage(CameraControlRootTemplate, DATA_ROOT_PATH, UIStartEffectRootTransform);
  LetTheBandTakeTaps(DisplayBlockForDragonMotion);
  // The levels felled stand in the head's corner, beside the time left: over the king, the damage of every blow lay
  // over them.
  if (const Ref<SceneObject> head = Object()->FindById("HeaderRoot")) {
    kingCrushingCountRoot->SetParent(head);
    kingCrushingCountRoot->SetLocalPosition(CRUSHING_COUNT_IN_HEAD);
  }

  if (meteoRoot) {
    for (int i = 0; i < METEORS; ++i) {
      meteoRoots[i] = meteoRoot->Find("Root0" + std::to_string(i + 1));
      if (!meteoRoots[i]) continue;
      meteos[i] = meteoRoots[i]->Find("Meteo");
      meteoDestroyEffects[i] = meteoRoots[i]->Find("Destroy");
    }
    meteoAllDestroyEffect = meteoRoot->Find("DestroyAll");
    meteoSubRoot = meteoRoot->Find("MeteoSub");
  }
  Show(phase1AppearEffect, false);
  if (barrierRoot) barrierRootAnimator = barrierRoot->Get<Animator>();
  Show(barrierRoot, false);
  if (kingDragon) kingDragonAnimator = kingDragon->Get<Animator>();
  Show(kingDragon, false);
  if (kingDragonBreakEffect) {
    if (kingDragon) kingDragonBreakEffect->SetParent(kingDragon);
    kingDragonBreakEffectAnimator = kingDragonBreakEffect->Get<Animator>();
    kingDragonBreakEffect->SetActive(false);
  }
  if (CameraControlRoot) {
    cameraControlRootAnimator = CameraControlRoot->Get<Animator>();
    cameraControlPose = KingDisplayParts::SavePose(CameraControlRoot);
    enemyCameraPose = KingDisplayParts::SavePose(CameraControlRoot->Find("EnemyCamera"));
    bgCameraPose = KingDisplayParts::SavePose(CameraControlRoot->Find("BGCamera"));
  }
  if (const Rec<GuildBattleKing> king = LiveKing()) {
    phase = king->BattlePhaseEnum();
    barrierKind = king->BarrierKindEnum();
    status = king->StatusEnum();
  }
  headingLevel = LiveLevel();
  cycleLevel = headingLevel;
  PhaseInit(phase);
  SyncUpdate();
}

// The phase machine.

void KingDragonInfoCtrlForAtlas::SyncUpdate() {
  UpdateCrushingCount();
  const Ref<GuildDataManager> live = LiveBattle();
  const Rec<GuildBattleKing> king = LiveKing();
  if (!live || !king) return;
  // A place among the changes let go goes on from the oldest kept.
  phaseChangeHistoriesLastIndex = std::max(phaseChangeHistoriesLastIndex, live->PhaseChangesLetGo);
  // A king that stands in the phase shown but at a higher level than the display has come to fell in between: the
  // display goes round its phases to it, as it does for a king in another phase.
  const bool behind = phase != king->BattlePhaseEnum() || cycleLevel < king->Level;
  if (behind && phaseChangeHistoriesLastIndex - live->PhaseChangesLetGo <
                    live->GuildBattleKingPhaseChangeHistoriesForAtlas.size()) {
    // A mate's dragon break that came before the change plays first, as it happened: the next level's coming played
    // before the cut-in of the break that felled the one before it, and its total after both.
    const std::size_t change = phaseChangeHistoriesLastIndex - live->PhaseChangesLetGo;
    const auto hearts = Object()->Get<HeartCtrlForGuildBattleEventKing>();
    if (hearts && change < live->PhaseChangesLastLogIds.size() &&
        hearts->PlayFiredHeart(live->PhaseChangesLastLogIds[change])) {
      return;
    }
    // The blessing's uses are the player's own: the aim that stands while the king changes its phase counts what the
    // skill that brought the change left.
    ShowHeroBonusOfPhase(phase);
    phaseChange();
    return;
  }
  PhaseSyncUpdate(phase);
}

bool KingDragonInfoCtrlForAtlas::IsCatchingUp() const { return phaseChangingFlg || IsChangeAhead(); }

bool KingDragonInfoCtrlForAtlas::IsChangeAhead() const {
  const Ref<GuildDataManager> live = LiveBattle();
  const Rec<GuildBattleKing> king = LiveKing();
  if (!live || !king) return false;
  const bool behind = phase != king->BattlePhaseEnum() || cycleLevel < king->Level;
  const std::size_t next = std::max(phaseChangeHistoriesLastIndex, live->PhaseChangesLetGo);
  return behind && next - live->PhaseChangesLetGo < live->GuildBattleKingPhaseChangeHistoriesForAtlas.size();
}

void KingDragonInfoCtrlForAtlas::AlwaysUpdate() {
  if (phase == BATTLE_PHASE::Defend) BarrierPhaseTimeUpdate();
  // A use of the blessing is spent by the player's own tap, as the AP that an action takes is: the band counts it as
  // the answer comes, where the action's presentation holds the rest of the panels. Uses that the hero's call brings
  // wait for the call to show them.
  const Ref<GuildDataManager> live = LiveBattle();
  if (live && live->GuildBattle && live->HeroBonusCountSelf() < shownHeroBonus) ShowHeroBonusOfPhase(phase);
}

void KingDragonInfoCtrlForAtlas::PhaseInit(BATTLE_PHASE p) {
  phaseUIActive(p);
  // A battle that has no phase yet shows none, and waits for the server's first.
  if (p == BATTLE_PHASE::Default) return;
  phaseChangingFlg = true;
  switch (p) {
    case BATTLE_PHASE::Meteor: meteoritePhaseInit(); break;
    case BATTLE_PHASE::Defend: barrierPhaseInit(); break;
    case BATTLE_PHASE::Defeat: kingPhaseInit(); break;
    case BATTLE_PHASE::Default: break;
  }
}

void KingDragonInfoCtrlForAtlas::phaseChange() {
  if (phaseChangingFlg) return;
  phaseChangingFlg = true;
  const Ref<GuildDataManager> live = LiveBattle();
  const Rec<GuildBattleKing> entry =
      live->GuildBattleKingPhaseChangeHistoriesForAtlas.at(phaseChangeHistoriesLastIndex - live->PhaseChangesLetGo);
  barrierKind = entry->BarrierKindEnum();
  status = entry->StatusEnum();
  headingLevel = entry->Level;
  switch (phase) {
    case BATTLE_PHASE::Defeat:
      phase = BATTLE_PHASE::Meteor;
      meteoritePhaseChange();
      break;
    case BATTLE_PHASE::Defend:
      phase = BATTLE_PHASE::Defeat;
      if (entry->BattlePhaseEnum() != BATTLE_PHASE::Defeat) status = STATUS::Weak;
      kingPhaseChange();
      break;
    case BATTLE_PHASE::Meteor:
      phase = BATTLE_PHASE::Defend;
      barrierPhaseChange();
      break;
    case BATTLE_PHASE::Default:
      // Coming from no phase, the first one the server names simply starts.
      phase = entry->BattlePhaseEnum();
      phaseChangingFlg = false;
      PhaseInit(phase);
      break;
  }
  if (phase == entry->BattlePhaseEnum()) ++phaseChangeHistoriesLastIndex;
}

// A change that a tap on the band hurried ends with its words: they would stand over the screen given back.
void KingDragonInfoCtrlForAtlas::EndWordsIfHurried() {
  if (!KingBattleLink::KingPresentationHurried()) return;
  for (const Ref<SceneObject>& word : std::exchange(announcements, {})) {
    if (word) word->Destroy();
  }
}

Routine KingDragonInfoCtrlForAtlas::barrierPhaseChange() {
  const ReleaseOnce presenting = KingBattleLink::KingPresentationPlays();
  co_await meteoritePhaseEnd();
  co_await barrierPhaseInit();
  EndWordsIfHurried();
}

Routine KingDragonInfoCtrlForAtlas::kingPhaseChange() {
  const ReleaseOnce presenting = KingBattleLink::KingPresentationPlays();
  co_await barrierPhaseEnd();
  co_await kingPhaseInit();
  EndWordsIfHurried();
}

Routine KingDragonInfoCtrlForAtlas::meteoritePhaseChange() {
  const ReleaseOnce presenting = KingBattleLink::KingPresentationPlays();
  co_await kingPhaseEnd();
  co_await meteoritePhaseInit();
  EndWordsIfHurried();
}

// The sequences.

void KingDragonInfoCtrlForAtlas::StartPlayingAtomicMotion() {
  DisplayBlockForDragonMotion->SetActive(true);
  HoldDisplaysForMotion();
}

void KingDragonInfoCtrlForAtlas::FinishPlayingAtomicMotion() {
  DisplayBlockForDragonMotion->SetActive(false);
  touchBlock.Lower();
  ReleaseDisplaysAfterMotion();
}

void KingDragonInfoCtrlForAtlas::PlayRootUIDragonPrepareOpen() {
  if (!RootAnimator) return;
  RootAnimator->SetEnabled(true);
  if (RootAnimator->HasState("RootUIDragonPrepareOpen")) RootAnimator->Play("RootUIDragonPrepareOpen", 0);
}

void KingDragonInfoCtrlForAtlas::PlayRootUIDragonPrepareClose() {
  if (RootAnimator && RootAnimator->HasState("RootUIDragonPrepareClose")) {
    RootAnimator->Play("RootUIDragonPrepareClose", 0);
  }
}

void KingDragonInfoCtrlForAtlas::ClearScreen() {
  KingDisplayParts::PutPopupsAway(Object());
  KingDisplayParts::ResetPageScroll(Object());
}

void KingDragonInfoCtrlForAtlas::syncPlayerPanel() { KingDisplayParts::SyncPlayerPanel(Object()); }

// A phase change holds the screen (the block keeps the taps for later) but leaves the panels in place: the buttons,
// HP/AP and log stay in sight under the king's motions, its strike included. A phase's end lets a damage number that
// still stands go before its word or banner bursts where the number stands.
Routine KingDragonInfoCtrlForAtlas::meteoritePhaseInit() {
  // The counter comes with the meteors it counts, as the king appears without them.
  meteoriteInfoRoot->SetActive(false);
  StartPlayingAtomicMotion();
  SetDragonCameraAnimation();
  kingInfoResurrectionNameLabel->SetText(KingLabel());
  cycleLevel = headingLevel;
  bandKingLevel = headingLevel;
  kingInfoResurrectionLevelLabel->SetText(Format("Lv. {0}", bandKingLevel));
  if (kingInfoResurrectionRoot->ActiveSelf()) kingInfoResurrectionRoot->SetActive(false);
  ShowBand(kingInfoResurrectionRoot);
  meteoritePhaseHeroBonusDisplay();
  kingDragonPhase1Appearance();
  phase1StartMeteoriteAppearanceBegin();
  co_await KingBattleLink::KingPresentationWait(METEOR_START_SECONDS);
  phase1StartMeteoriteAppearanceFinish();
  kingDragonPhase1Exit();
  MeteoriteAllAppearance();
  // The counter comes in reading the shields that the meteors just drawn stand for: those that the guild broke while
  // the king came in are gone from both.
  meteoriteCounterClips->Stop();
  setMeteoriteCountSprites(meteoriteCountSprites1, "");
  prevMeteoriteCount = shieldCount();
  ShowMeteoriteCount(std::to_string(prevMeteoriteCount));
  phaseUIActive(BATTLE_PHASE::Meteor);
  SetNormalCameraAnimation();
  FinishPlayingAtomicMotion();
  ShowBand(meteoritePurposeDescriptionRoot);
  co_await KingBattleLink::KingPresentationWait(PANEL_SETTLE_SECONDS);
  phaseChangingFlg = false;
}

Routine KingDragonInfoCtrlForAtlas::barrierPhaseInit() {
  StartPlayingAtomicMotion();
  const Rec<GuildBattleKing> king = LiveKing();
  barrierLevelLabel->SetText(Format("Lv. {0}", (king ? king->BlockCount : 0) + 1));
  barrierPhaseChangeUI();
  barrierPhaseHeroBonusDisplay();
  SetDragonCameraAnimation();
  kingDragonPhase2Barrier();
  barrierAppearance();
  co_await KingBattleLink::KingPresentationWait(BARRIER_START_SECONDS);
  phaseUIActive(BATTLE_PHASE::Defend);
  BarrierPhaseTimeUpdate();
  SetNormalCameraAnimation();
  FinishPlayingAtomicMotion();
  ShowBand(barrierPurposeDescriptionRoot);
  co_await KingBattleLink::KingPresentationWait(PANEL_SETTLE_SECONDS);
  phaseChangingFlg = false;
}

Routine KingDragonInfoCtrlForAtlas::kingPhaseInit() {
  StartPlayingAtomicMotion();
  SetNormalCameraAnimation();
  kingDragonPhase3Appearance();
  phaseUIActive(BATTLE_PHASE::Defeat);
  kingNameLabel->SetText(KingLabel());
  cycleLevel = headingLevel;
  shownKingLevel = headingLevel;
  kingLevelLabel->SetText(Format("Lv. {0}", shownKingLevel));
  FinishPlayingAtomicMotion();
  ShowBand(barrierBreakDescriptionRoot);
  kingPhaseChangeUI();
  kingPhaseHeroBonusDisplay();
  if (barrierBreakDescriptionAnimator && barrierBreakDescriptionAnimator->HasState("KingPurposeDescriptionBB")) {
    barrierBreakDescriptionAnimator->Play("KingPurposeDescriptionBB", 0);
  }
  co_await KingBattleLink::KingPresentationWait(PANEL_SETTLE_SECONDS);
  phaseChangingFlg = false;
}

Routine KingDragonInfoCtrlForAtlas::meteoritePhaseEnd() {
  ResetMeteoriteCounter();
  StartPlayingAtomicMotion();
  ClearScreen();
  co_await UntilDamageNumbersGone();
  if (cameraControlRootAnimator && cameraControlRootAnimator->HasState("Cam_KD02_Phase1_break")) {
    cameraControlRootAnimator->Play("Cam_KD02_Phase1_break", 0);
  }
  meteoriteAllDefeat();
  Play2DMeteoBreakEffect();
  co_await KingBattleLink::KingPresentationWait(METEOR_END_SECONDS);
}

Routine KingDragonInfoCtrlForAtlas::barrierPhaseEnd() {
  barrierAsyncChanger->SetValueInt(0);
  barrierMainColorProgressBar->SetValue(0);
  StartPlayingAtomicMotion();
  ClearScreen();
  co_await UntilDamageNumbersGone();
  if (status == STATUS::Normal) {
    // The barrier held: the king's finisher falls on the guild.
    if (DragonBreakUIEffectTemplate) {
      Announce(DragonBreakUIEffectTemplate);
      announcements.back()->SetLocalY(DRAGON_BREAK_EFFECT_Y);
    }
    AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, FINISHER_SOUND);
    co_await KingBattleLink::KingPresentationWait(FINISHER_WINDUP_SECONDS);
    SetDragonCameraAnimation();
    kingDragonPhase2DragonBreak();
    barrierHide();
    kingDragonBreakEffectStart();
    co_await KingBattleLink::KingPresentationWait(FINISHER_STRIKE_SECONDS);
    totalDamage = FINISHER_DAMAGE;
    ShowAttackDamage();
    syncPlayerPanel();
    co_await KingBattleLink::KingPresentationWait(FINISHER_AFTER_SECONDS);
    kingDragonBreakEffectFinish();
  } else {
    SetDragonCameraAnimation();
    kingDragonPhase2BarrierBreak();
    barrierBreak();
    Play2DBarrierBreakEffect();
    co_await KingBattleLink::KingPresentationWait(BARRIER_BREAK_SECONDS);
  }
}

Routine KingDragonInfoCtrlForAtlas::kingPhaseEnd() {
  kingHpAsyncChanger->SetValueLong(std::int64_t{0});
  kingHpMainColorProgressBar->SetValue(0);
  StartPlayingAtomicMotion();
  ClearScreen();
  co_await UntilDamageNumbersGone();
  SetDragonCameraAnimation();
  kingDragonPhase3Death();
  Play2DDefeatEffect();
  co_await KingBattleLink::KingPresentationWait(KING_DEAD_SECONDS);
}

Routine KingDragonInfoCtrlForAtlas::kingPhaseAttack() {
  const auto found = levelToDragonAttackGuildBattleLog.find(LiveLevel());
  if (found == levelToDragonAttackGuildBattleLog.end() || !found->second) co_return;
  const Rec<GuildBattleLog> log = found->second;
  totalDamage = DamageToMe(*log);
  // The king's attack is not shown to a player it did not hit.
  if (totalDamage == 0) co_return;
  StartPlayingAtomicMotion();
  PlayRootUIDragonPrepareOpen();
  SetDragonCameraAnimation();
  if (log->IsAttackA()) {
    kingDragonPhase3Attack();
    co_await Seconds(0.8f);
    ShowAttackDamage();
    syncPlayerPanel();
    co_await Seconds(1.2f);
  } else if (log->IsAttackB()) {
    kingDragonPhase3Magic();
    co_await Seconds(3.4f);
    ShowAttackDamage();
    syncPlayerPanel();
    co_await Seconds(0.8f);
  }
  SetNormalCameraAnimation();
  co_await Seconds(1.0f);
  FinishPlayingAtomicMotion();
  PlayRootUIDragonPrepareClose();
}

void KingDragonInfoCtrlForAtlas::StartKingAttackIfNew() {
  const auto found = levelToDragonAttackGuildBattleLog.find(LiveLevel());
  if (found == levelToDragonAttackGuildBattleLog.end() || !found->second) return;
  if (lastDragonAttackAt && !(*lastDragonAttackAt < found->second->CreatedAt)) return;
  lastDragonAttackAt = found->second->CreatedAt;
  kingPhaseAttack();
}

void KingDragonInfoCtrlForAtlas::SetLevelToDragonAttackGuildBattleLog(const Rec<GuildBattleLog>& log) {
  if (!log || log->MainEffects.empty()) return;
  levelToDragonAttackGuildBattleLog[log->MainEffects.front()->Level] = log;
}

// Reactions to the guild's actions.

void KingDragonInfoCtrlForAtlas::PlayDamageMotion(int count) {
  switch (phase) {
    case BATTLE_PHASE::Meteor: {
      AudioManager::PlayGuildBattleEventKingSE(GUILD_BATTLE_EVENT_KING_SE::Fevnir_Damage, 1.0f);
      const int standing = StandingMeteors();
      meteoriteDefeat(count);
      // The counter steps down with the meteors the blow breaks, in the same moment.
      if (const int broken = standing - StandingMeteors(); broken > 0) {
        meteoriteCountDown(std::max(prevMeteoriteCount - broken, 0));
        lastMeteoriteCountUpdated = Times::Now();
      }
      break;
    }
    case BATTLE_PHASE::Defend:
      PlayOnBarrier(barrierKind == BARRIER_KIND::Assault ? "Phase2_Damage_Physic" : "Phase2_Damage_Magic");
      kingDragonPhase2Damage();
      break;
    case BATTLE_PHASE::Defeat: kingDragonPhase3Damage(); break;
    case BATTLE_PHASE::Default: break;
  }
}

void KingDragonInfoCtrlForAtlas::BarrierBreakDescriptionActionInfoHide() {
  if (phase == BATTLE_PHASE::Defeat) barrierBreakNormal->SetActive(false);
}

// The models.

void KingDragonInfoCtrlForAtlas::PlayOnKing(const std::string& state) {
  if (kingDragonAnimator) kingDragonAnimator->Play(state, 0);
}

void KingDragonInfoCtrlForAtlas::PlayOnBarrier(const std::string& state) {
  if (barrierRootAnimator) barrierRootAnimator->Play(state, 0);
}

void KingDragonInfoCtrlForAtlas::ShowKingAtOrigin(bool active) {
  if (!kingDragon) return;
  kingDragon->SetActive(active);
  kingDragon->SetLocalPosition(Vec3(0));
}

void KingDragonInfoCtrlForAtlas::kingDragonPhase1Appearance() {
  ShowKingAtOrigin(true);
  PlayOnKing("Phase1_Appear");
}
void KingDragonInfoCtrlForAtlas::kingDragonPhase1Exit() { Show(kingDragon, false); }
void KingDragonInfoCtrlForAtlas::kingDragonPhase2Barrier() {
  ShowKingAtOrigin(true);
  PlayOnKing("Phase2_Barrier");
}
void KingDragonInfoCtrlForAtlas::kingDragonPhase2BarrierBreak() { PlayOnKing("Phase2_Break"); }
void KingDragonInfoCtrlForAtlas::kingDragonPhase2DragonBreak() { PlayOnKing("Phase2_Oowaza"); }
void KingDragonInfoCtrlForAtlas::kingDragonPhase3Appearance() { ShowKingAtOrigin(phase == BATTLE_PHASE::Defeat); }
void KingDragonInfoCtrlForAtlas::kingDragonPhase3Death() { PlayOnKing("Phase3_Dead"); }
void KingDragonInfoCtrlForAtlas::kingDragonPhase2Damage() { PlayOnKing("Phase2_Damage"); }
void KingDragonInfoCtrlForAtlas::kingDragonPhase3Damage() { PlayOnKing("Phase3_Damage"); }
void KingDragonInfoCtrlForAtlas::kingDragonPhase3Attack() { PlayOnKing("Phase3_Attack"); }
void KingDragonInfoCtrlForAtlas::kingDragonPhase3Magic() { PlayOnKing("Phase3_Magic"); }
void KingDragonInfoCtrlForAtlas::kingDragonBreakEffectStart() { Show(kingDragonBreakEffect, true); }
void KingDragonInfoCtrlForAtlas::kingDragonBreakEffectFinish() { Show(kingDragonBreakEffect, false); }
void KingDragonInfoCtrlForAtlas::phase1StartMeteoriteAppearanceBegin() {
  Show(phase1AppearEffect, phase == BATTLE_PHASE::Meteor);
}
void KingDragonInfoCtrlForAtlas::phase1StartMeteoriteAppearanceFinish() { Show(phase1AppearEffect, false); }

// The five meteors stand for the shields left: with fewer than five, the first ones are gone, so that each shield
// knocked out takes the next meteor of the row. Once the counter shows, they stand for what it counts, so that the
// two never tell apart; as the phase comes in, for the shields the king has, which the counter then comes to.
int KingDragonInfoCtrlForAtlas::MeteorsCounted() const {
  return meteoriteInfoRoot && meteoriteInfoRoot->ActiveSelf() ? prevMeteoriteCount : shieldCount();
}

bool KingDragonInfoCtrlForAtlas::MeteorHolds(int i) const {
  return i >= METEORS - std::clamp(MeteorsCounted(), 0, METEORS);
}

bool KingDragonInfoCtrlForAtlas::MeteorStanding(int i) const {
  return meteoRoots[i] && meteoRoots[i]->ActiveSelf() && meteos[i] && meteos[i]->ActiveSelf();
}

void KingDragonInfoCtrlForAtlas::BurstMeteor(int i) {
  Show(meteos[i], false);
  Show(meteoDestroyEffects[i], true);
}

void KingDragonInfoCtrlForAtlas::MeteoriteAllAppearance() {
  const bool meteor = phase == BATTLE_PHASE::Meteor;
  for (int i = 0; i < METEORS; ++i) {
    if (!meteoRoots[i]) continue;
    if (meteor && !MeteorHolds(i)) {
      // A shield already lost stays gone; one still up that the count has passed breaks now.
      if (MeteorStanding(i)) BurstMeteor(i);
      continue;
    }
    if (meteos[i] && !meteos[i]->ActiveSelf()) meteoRoots[i]->SetActive(false);
    meteoRoots[i]->SetActive(meteor);
    Show(meteos[i], true);
    Show(meteoDestroyEffects[i], false);
  }
  Show(meteoSubRoot, meteor);
  Show(meteoAllDestroyEffect, false);
}

int KingDragonInfoCtrlForAtlas::StandingMeteors() const {
  int standing = 0;
  for (int i = 0; i < METEORS; ++i) standing += MeteorStanding(i) ? 1 : 0;
  return standing;
}

void KingDragonInfoCtrlForAtlas::MeteorsFollowCount() {
  if (phase != BATTLE_PHASE::Meteor) return;
  for (int i = 0; i < METEORS; ++i) {
    if (!MeteorHolds(i) && MeteorStanding(i)) BurstMeteor(i);
  }
}

// A count that rises again, as a blow's meteors that the battle did not take, brings its meteors back; not while the
// phase comes in, whose meteors come with the king's appearance.
void KingDragonInfoCtrlForAtlas::MeteorsComeBackToCount() {
  if (phase != BATTLE_PHASE::Meteor || phaseChangingFlg) return;
  for (int i = 0; i < METEORS; ++i) {
    if (!MeteorHolds(i) || MeteorStanding(i) || !meteoRoots[i]) continue;
    meteoRoots[i]->SetActive(true);
    Show(meteos[i], true);
    Show(meteoDestroyEffects[i], false);
  }
}

void KingDragonInfoCtrlForAtlas::meteoriteAllDefeat() {
  for (const Ref<SceneObject>& root : meteoRoots) Show(root, false);
  Show(meteoSubRoot, false);
  Show(meteoAllDestroyEffect, true);
}

// The blow breaks as many of the standing meteors as it knocked out, the first of the row first.
void KingDragonInfoCtrlForAtlas::meteoriteDefeat(int count) {
  int broken = count <= 0 || count == METEORS ? METEORS : count < METEORS ? count : 0;
  for (int i = 0; i < METEORS && broken > 0; ++i) {
    if (!MeteorStanding(i)) continue;
    BurstMeteor(i);
    --broken;
  }
}

void KingDragonInfoCtrlForAtlas::barrierAppearance() {
  Show(barrierRoot, true);
  PlayOnBarrier(barrierKind == BARRIER_KIND::Assault ? "Phase2_Barrier_Physic" : "Phase2_Barrier_Magic");
}

void KingDragonInfoCtrlForAtlas::barrierIdle() {
  PlayOnBarrier(barrierKind == BARRIER_KIND::Assault ? "Phase2_Idle_Physic" : "Phase2_Idle_Magic");
}

void KingDragonInfoCtrlForAtlas::barrierBreak() {
  PlayOnBarrier(barrierKind == BARRIER_KIND::Assault ? "Phase2_Break_Physic" : "Phase2_Break_Magic");
  ComponentExt::StartWaitingCoroutine(this, [this] { barrierHide(); }, BARRIER_HIDE_SECONDS);
}

void KingDragonInfoCtrlForAtlas::barrierHide() { Show(barrierRoot, false); }

std::vector<Ref<SceneObject>> KingDragonInfoCtrlForAtlas::PhaseModels() const {
  switch (phase) {
    case BATTLE_PHASE::Meteor: return {meteoRoot};
    case BATTLE_PHASE::Defend: return {kingDragon, barrierRoot, kingDragonBreakEffect};
    case BATTLE_PHASE::Defeat: return {kingDragon};
    case BATTLE_PHASE::Default: break;
  }
  return {};
}

void KingDragonInfoCtrlForAtlas::PositionSaveFor3DObject() {
  for (const Ref<SceneObject>& model : PhaseModels()) {
    if (!model) continue;
    const float y = model->LocalPosition().y;
    if (model == meteoRoot) prevMeteoRootY = y;
    if (model == kingDragon) prevKingDragonY = y;
    if (model == barrierRoot) prevBarrierRootY = y;
    if (model == kingDragonBreakEffect) prevKingDragonBreakEffectY = y;
  }
}

void KingDragonInfoCtrlForAtlas::OutOfScreenFor3DObject() {
  PositionSaveFor3DObject();
  for (const Ref<SceneObject>& model : PhaseModels()) {
    if (model) model->SetLocalY(OUT_OF_SCREEN_FOR_3D_OBJECT_POSITION_Y);
  }
}

void KingDragonInfoCtrlForAtlas::InOfScreenFor3DObject() {
  for (const Ref<SceneObject>& model : PhaseModels()) {
    if (!model) continue;
    if (model == meteoRoot) model->SetLocalY(prevMeteoRootY);
    if (model == kingDragon) model->SetLocalY(prevKingDragonY);
    if (model == barrierRoot) model->SetLocalY(prevBarrierRootY);
    if (model == kingDragonBreakEffect) model->SetLocalY(prevKingDragonBreakEffectY);
  }
}

// The camera rig.

void KingDragonInfoCtrlForAtlas::SetDragonCameraAnimation() {
  if (!CameraControlRoot || !kingDragon) return;
  if (const Ref<SceneObject> anchor = kingDragon->Find("Root/KDCamera")) {
    KingDisplayParts::HangRigOn(CameraControlRoot, anchor, Vec3(0, -90, 0));
  }
}

void KingDragonInfoCtrlForAtlas::SetNormalCameraAnimation() {
  if (!CameraControlRoot) return;
  if (cameraControlRootAnimator) cameraControlRootAnimator->SetEnabled(true);
  CameraControlRoot->SetParent(cameraControlOriginParent);
  KingDisplayParts::RestorePose(CameraControlRoot, cameraControlPose, false);
  KingDisplayParts::RestorePose(CameraControlRoot->Find("EnemyCamera"), enemyCameraPose, true);
  KingDisplayParts::RestorePose(CameraControlRoot->Find("BGCamera"), bgCameraPose, true);
  const char* idle = phase == BATTLE_PHASE::Meteor   ? "Cam_KD02_Phase1_Idle_Loop1"
                     : phase == BATTLE_PHASE::Defend ? "Cam_KD02_Phase2_Idle_Loop1"
                     : phase == BATTLE_PHASE::Defeat ? "Cam_KD02_Phase3_Idle_Loop1"
                                                     : nullptr;
  if (idle && cameraControlRootAnimator && cameraControlRootAnimator->HasState(idle)) {
    cameraControlRootAnimator->Play(idle, 0);
  }
}

void KingDragonInfoCtrlForAtlas::cameraControl(bool on) { KingDisplayParts::SwitchRig(CameraControlRoot, on); }

}  // namespace olvane
