/*
 * Shows a guild battle's king as two animated models, the dragon and its barrier, with their
 * gauges, effects, banners and camera rig. SyncUpdate is the hub: it redraws the gauges from the
 * live data, then, unless a motion or the fall's banner holds the display, has CheckAnimationState
 * choose one next motion and plays it. The state between refreshes lives in the two animators'
 * integer parameters, which the motions write and the next refresh reads back. A fall is noticed
 * by kingLevelValue, the level the display has come round to, differing from the live king's
 * level. Motions that hold the display end in FinishPlayingAtomicMotion, called from a timer, a
 * routine or the model's own events. InitResource has to run before Init, which takes the
 * animators from the models put in place there.
 */
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_vuvevu.h"

#include <algorithm>
#include <cmath>

#include "assets/simple_assets.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "engine/world3d/particles.h"
#include "framework/async_changer.h"
#include "framework/component_ext.h"
#include "framework/debug.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "guildbattle/king/heart_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/king_battle_link.h"
#include "guildbattle/kingdragon/king_display_parts.h"
#include "model/guild/guild_user.h"
#include "model/king/king.h"
#include "model/king/king_hp_action.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "shell/labels/sprite_label.h"

namespace olvane {
namespace {

using Self = KingDragonInfoCtrlForVuvevu;

const char* StateName(Self::DragonState state) {
  switch (state) {
    case Self::DragonState::Normal: return "Normal";
    case Self::DragonState::Angry: return "Angry";
    case Self::DragonState::Break: return "Break";
  }
  // The state is cast from an animator's integer, so a value outside the enum can get here.
  return "?";
}

const char* BarrierStateName(Self::DragonBarrierState state) {
  switch (state) {
    case Self::DragonBarrierState::None: return "None";
    case Self::DragonBarrierState::Attack: return "Attack";
    case Self::DragonBarrierState::Magic: return "Magic";
    case Self::DragonBarrierState::Break: return "Break";
  }
  return "?";
}

}  // namespace

DEFINE_COMPONENT(KingDragonInfoCtrlForVuvevu,
                 FIELDS(BarrierPhysicEffectTemplate, BarrierMagicEffectTemplate, BarrierOffEffectTemplate,
                        BreakEffectTemplate, BreakTimeExtensionEffectTemplate, DragonDefeatEffectTemplate,
                        DamageSeatTemplate, DamagePlayerTemplate, CameraControlRootTemplate));
// The actions are the methods at the end of this file, which hand the model's events on to the
// display. The clip fields name the clips whose lengths time the ends of the motions.
DEFINE_COMPONENT(KingDragonCtrlForVuvevu,
                 FIELDS(AttackAClip, AttackBClip, DeathClip, HintAttackBFromIdleNormalClip,
                        HintAttackBFromIdleAngryClip),
                 ACTIONS(FinishAtomicMotion, SetNormalCameraAnimation, Play2DDefeatEffect, PlayDamageSeatEffect,
                         PlayDragonPrepareClose));

// Resources and start.

void KingDragonInfoCtrlForVuvevu::InitResource(std::shared_ptr<IAssets> assets) {
  // Without assets both models stay null, and SyncUpdate then draws the gauges but plays no
  // motion.
  if (!assets) return;
  assets->EventFolderName = EDITOR_ASSET_FOLDER_PATH;
  const Template kingTemplate = assets->LoadSceneObjectImmediately(KING_DRAGON_01_TEMPLATE_NAME);
  const Template barrierTemplate = assets->LoadSceneObjectImmediately(KING_DRAGON_01_BARRIER_TEMPLATE_NAME);
  // Both templates are taken before the assets are disposed of; a further load belongs above this
  // line.
  assets->Dispose();
  const Ref<SceneObject> dataRoot = KingDisplayParts::DataRoot(DATA_ROOT_PATH);
  if (kingTemplate) kingDragon = KingDisplayParts::PutUnder(kingTemplate, dataRoot);
  if (barrierTemplate) barrier = KingDisplayParts::PutUnder(barrierTemplate, dataRoot);
}

void KingDragonInfoCtrlForVuvevu::Init() {
  TakeStage(CameraControlRootTemplate, DATA_ROOT_PATH, _2DEffectRoot);
  LetTheBandTakeTaps(DisplayBlockForDragonMotion);
  if (kingDragon) kingDragonAnimator = kingDragon->Get<Animator>();
  if (barrier) barrierAnimator = barrier->Get<Animator>();
  if (CameraControlRoot) cameraControlRootAnimator = CameraControlRoot->Get<Animator>();

  const Rec<GuildBattleKing> king = LiveKing();
  const Ref<GuildDataManager> live = LiveBattle();
  const Rec<olvane::King> master = king ? king->King() : nullptr;
  kingNameLabel->SetText(master ? master->Label : std::string());
  ShowLevel(king ? king->Level : 0);
  // The bar moves in its time; the number says at once the HP that the bar moves to. A fallen king's empties against
  // its own most HP while its fall plays, not against the next level's, which the push already holds.
  kingHpAsyncChanger->InitLong(updateDuration, [this](Ref<SceneObject>, std::int64_t value) {
    // The live data is looked up at each step of the bar's movement and not captured, so a bar
    // still moving divides by the current maximum, or by 0 when there is no battle.
    const Ref<GuildDataManager> data = LiveBattle();
    kingHpSubColorProgressBar->SetValue(KingDisplayParts::Share(value, data ? data->KingMaxHp : 0));
    labelKingHp = kingHpAsyncChanger->ValueLong();
    // The first call fills the maximum even when a fall seems to be showing, as the text below
    // needs a value and kingLevelValue is set only further down in Init.
    if (!labelKingMaxHp || !IsShowingAFall()) labelKingMaxHp = data ? data->KingMaxHp : 0;
    kingHpValueLabel->SetText(KingDisplayParts::HpText(*labelKingHp, *labelKingMaxHp));
  });
  kingHpAsyncChanger->SetValueLong(live ? live->KingHp : 0);
  kingBarrierAsyncChanger->InitInt(updateDuration, [this](Ref<SceneObject>, int value) {
    const Ref<GuildDataManager> data = LiveBattle();
    kingBarrierSubColorProgressBar->SetValue(KingDisplayParts::Share(value, data ? data->KingMaxBarrier : 0));
  });
  kingBarrierAsyncChanger->SetValueInt(live ? live->KingBarrier : 0);
  // Has to be set before the SyncUpdate below: a level that differs from the live one reads as a
  // fall and would play the death motion on opening.
  kingLevelValue = king ? king->Level : 0;
  if (CameraControlRoot) {
    // The three poses are saved before any motion hangs the rig on the dragon;
    // SetNormalCameraAnimation puts them back afterwards.
    cameraControlPose = KingDisplayParts::SavePose(CameraControlRoot);
    enemyCameraPose = KingDisplayParts::SavePose(CameraControlRoot->Find("EnemyCamera"));
    bgCameraPose = KingDisplayParts::SavePose(CameraControlRoot->Find("BGCamera"));
  }
  SyncUpdate();
}

// The fall counts from its first moment, since its banner comes up only when the death motion
// ends. Together the two conditions cover the fall without a gap.
bool KingDragonInfoCtrlForVuvevu::BannerStands() const {
  return isDying || (defeatBanner && defeatBanner->ActiveInHierarchy());
}

// Wider than BannerStands: it is also true between the push that raises the live level and the
// start of the death motion, while kingLevelValue still holds the fallen king's level.
bool KingDragonInfoCtrlForVuvevu::IsShowingAFall() const {
  const Rec<GuildBattleKing> king = LiveKing();
  return isDying || defeatBanner || (king && kingLevelValue != king->Level);
}

// Gauges.

void KingDragonInfoCtrlForVuvevu::UpdateHpAndBarrier() { RefreshGauges(); }

// These three report what the labels last said, not the live data, and the two differ during a
// fall. The HP and its maximum stay empty until the gauge's first callback.
std::optional<std::int64_t> KingDragonInfoCtrlForVuvevu::ShownKingHp() { return labelKingHp; }
std::optional<int> KingDragonInfoCtrlForVuvevu::ShownKingLevel() { return labelKingLevel; }
std::optional<std::int64_t> KingDragonInfoCtrlForVuvevu::ShownKingMaxHp() { return labelKingMaxHp; }

void KingDragonInfoCtrlForVuvevu::ShowLevel(int level) {
  labelKingLevel = level;
  kingLevelLabel->SetText(Format("Lv. {0}", level));
}

// Runs on every refresh, also while a motion holds the display. The barrier is drawn in one of two
// ways: as a gauge while it stands, or as a slider with a countdown while it regenerates. Each
// branch switches the other's objects off.
void KingDragonInfoCtrlForVuvevu::RefreshGauges() {
  const Ref<GuildDataManager> live = LiveBattle();
  const Rec<GuildBattleKing> king = LiveKing();
  if (!live || !king) return;
  const std::optional<DateTime> brokeAt = king->BarrierBrokeAt;
  const std::optional<DateTime> restoreAt = king->BarrierRestoreAt;
  // One reading of the clock serves both the choice of branch and the countdown, so the two can't
  // disagree within a refresh.
  const DateTime now = Times::Now();

  // A fallen king keeps an empty gauge until its fall and its banner have played, as its level does: the gauge showed
  // the next level's full HP under 「竜王Lv.1 撃破!」.
  const bool fallen = isDying || defeatBanner || kingLevelValue != king->Level;
  const auto hp = fallen ? 0 : live->KingHp;
  // The changer moves the sub bar and sets the number, while the main bar jumps to the same HP at
  // once; both need the same value.
  kingHpAsyncChanger->SetValueLong(hp);
  kingHpMainColorProgressBar->SetValue(KingDisplayParts::Share(hp, live->KingMaxHp));

  // At the very moment of restoring, the barrier still counts as regenerating, with 0 seconds
  // left.
  const bool regenerating = restoreAt && *restoreAt >= now;
  if (!regenerating) {
    // The restore time has passed but the data still holds a broken barrier, so the live data
    // itself is filled here. It has to happen before KingBarrier is read for the gauge below.
    if (king->BarrierHp < 1) live->SetBarrierHpToMax();
    kingBarrierAsyncChanger->Object()->SetActive(true);
    kingBarrierRegainSlider->Object()->SetActive(false);
    kingBarrierAsyncChanger->SetValueInt(live->KingBarrier);
    kingBarrierMainColorProgressBar->SetValue(KingDisplayParts::Share(live->KingBarrier, live->KingMaxBarrier));
    kingBarrierRegainTimeLabel->Object()->SetActive(false);
    // Forgotten so that the next break's first restore time isn't taken for an extension of this
    // one.
    lastDoragonBarrierRestoredAt.reset();
    // The gauge shows the barrier back even while an effect holds the king's motions, and the break's banner goes
    // with it: 「バリアブレイク中!」 stood over a full barrier until the effect ended.
    if (prevDragonBarrierState == DragonBarrierState::Break) EndBreakEffect();
    return;
  }

  // The standing barrier's badge goes with its gauge, though the break's motion and banner wait for an effect to
  // end: 「魔法バリア展開中」 stood over 「回復まで 57秒」.
  if (prevDragonBarrierState == DragonBarrierState::Magic || prevDragonBarrierState == DragonBarrierState::Attack) {
    // breakEffect holds a standing barrier's badge as well as the break's banner, so one call
    // removes either. prevDragonBarrierState is left alone, so SyncUpdate still notices the change
    // to Break later and shows its banner.
    EndBreakEffect();
  }
  kingBarrierAsyncChanger->Object()->SetActive(false);
  kingBarrierRegainSlider->Object()->SetActive(true);
  // A restore time without a broken time counts from the restore time itself: nothing has passed, nothing is left.
  const DateTime broke = brokeAt.value_or(*restoreAt);
  // Broken at 12:00:00, restored at 12:01:00 and now 12:00:15: total is 60 and elapsed 15, so the
  // slider stands at 15 of 60 and the label says 45. The clamp keeps a clock that runs behind the
  // break from showing more than the total.
  const std::int64_t total = KingDisplayParts::WholeSeconds(*restoreAt - broke);
  const std::int64_t elapsed = std::clamp<std::int64_t>(KingDisplayParts::WholeSeconds(now - broke), 0, total);
  kingBarrierRegainSlider->SetValue(KingDisplayParts::Share(elapsed, total));
  kingBarrierRegainTimeLabel->Object()->SetActive(true);
  kingBarrierRegainTimeLabel->SetText(Format("回復まで [ffd800]{0} [-]秒", total - elapsed));
  // A restore time later than the one last seen means the break was extended: from 12:01:00 to
  // 12:01:10 the effect says 10. With none stored, as on the first sight of a break, nothing is
  // shown.
  if (lastDoragonBarrierRestoredAt && *lastDoragonBarrierRestoredAt < *restoreAt && BreakTimeExtensionEffectTemplate) {
    const Ref<SceneObject> effect = KsCommon::AddChild(_2DEffectRoot, BreakTimeExtensionEffectTemplate);
    if (const Ref<SpriteLabel> label = effect->GetInChildren<SpriteLabel>(Inactive::Include)) {
      label->SetText(Format("+{0}'()", KingDisplayParts::WholeSeconds(*restoreAt - *lastDoragonBarrierRestoredAt)));
    }
  }
  lastDoragonBarrierRestoredAt = restoreAt;
}

// The refresh, and what plays next.

void KingDragonInfoCtrlForVuvevu::SyncUpdate() {
  // Without a king the display stays as it last was.
  const Rec<GuildBattleKing> king = LiveKing();
  if (!king) return;
  // The level of a king that has fallen changes once its death and its banner have played: the header named the next
  // level while 「竜王Lv.3 撃破!」 still played.
  if (!isDying && !defeatBanner && kingLevelValue == king->Level) ShowLevel(king->Level);
  // Comes before the return below, so the gauges keep up while a motion or banner holds off the
  // choice of the next one.
  RefreshGauges();
  // The barrier's badge and the king's next motion wait for the fall's banner to go, which they would lie on.
  if (IsPlayingAtomicMotion || BannerStands() || !kingDragonAnimator || !barrierAnimator) return;

  const DragonState state = currentState();
  const DragonBarrierState barrierState = CurrentBarrierState();
  // The barrier's state is read from its animator, so the effect comes a refresh after the motion:
  // PlayBarrierMotion sets Magic, and the next pass finds None turned into Magic and shows the
  // badge. The first pass has nothing to compare with and shows none.
  if (prevDragonBarrierState && *prevDragonBarrierState != barrierState) ShowBarrierEffect(barrierState);
  prevDragonBarrierState = barrierState;
  Debug::Log(std::string("current state is ") + StateName(state));
  Debug::Log(std::string("current barrier state is ") + BarrierStateName(barrierState));

  // The call also records the attack or announcement it chooses as done, so ask once per refresh
  // and play the answer; an answer thrown away doesn't come again.
  const AnimationState next = CheckAnimationState(state, barrierState);
  // A mate's dragon break that the log has handed on plays before the king's fall, which it may have brought.
  if (next == AnimationState::Death) {
    const auto hearts = Object()->Get<HeartCtrlForGuildBattleEventKing>();
    // kingLevelValue is still the old level here, so a later refresh chooses Death again and the
    // fall is put off, not lost.
    if (hearts && hearts->PlayFiredHeart()) return;
  }
  switch (next) {
    case AnimationState::Death: PlayDeathMotion(); break;
    case AnimationState::Attack: PlayAttackMotion(); break;
    case AnimationState::Break: PlayBreakMotion(barrierState, false); break;
    case AnimationState::Angry: PlayAngryMotion(state, barrierState); break;
    case AnimationState::NormalAndBarrier:
      PlayNormalMotion(state);
      PlayBarrierMotion();
      break;
    case AnimationState::Normal: PlayNormalMotion(state); break;
    case AnimationState::Barrier: PlayBarrierMotion(); break;
    case AnimationState::AttackBAnnounce: PlayAttackBAnnounceMotion(state, barrierState); break;
    case AnimationState::None:
    case AnimationState::Sync:
    case AnimationState::AngryAnnounce: break;
  }
}

// Clears the former effect first, so at most one is held in breakEffect. None leaves the place
// empty.
void KingDragonInfoCtrlForVuvevu::ShowBarrierEffect(DragonBarrierState barrierState) {
  EndBreakEffect();
  Template effect;
  switch (barrierState) {
    case DragonBarrierState::Break: effect = BreakEffectTemplate; break;
    case DragonBarrierState::Magic: effect = BarrierMagicEffectTemplate; break;
    case DragonBarrierState::Attack: effect = BarrierPhysicEffectTemplate; break;
    case DragonBarrierState::None: break;
  }
  if (effect) breakEffect = KsCommon::AddChild(_2DEffectRoot, effect);
}

// Lets the effect play its closing state, if it has one, and destroys it after a delay. The
// reference is dropped at once, so a new effect can take the place while the old one still fades,
// and a second call does nothing.
void KingDragonInfoCtrlForVuvevu::EndBreakEffect() {
  if (!breakEffect) return;
  if (const Ref<Animator> animator = breakEffect->Get<Animator>(); animator && animator->HasState("End")) {
    animator->Play("End", 0);
  }
  breakEffect->Destroy(BREAK_EFFECT_END_SECONDS);
  breakEffect = nullptr;
}

// Picks one motion, the first that applies: the fall, the break, the anger, the return to normal
// or of the barrier, the king's attack, the announcement of its strong attack. The order matters,
// as each later check relies on the earlier ones having been ruled out.
Self::AnimationState KingDragonInfoCtrlForVuvevu::CheckAnimationState(DragonState state,
                                                                      DragonBarrierState barrierState) {
  const Rec<GuildBattleKing> king = LiveKing();
  if (!king) return AnimationState::None;
  const DateTime now = Times::Now();
  // PlayDeathMotion brings kingLevelValue level with the live king, which ends this condition. A
  // jump from level 3 to 5 between two refreshes thus plays one fall.
  if (kingLevelValue != king->Level && !(kingDragonAnimator && kingDragonAnimator->IsState("Death"))) {
    Debug::Log("To Death");
    return AnimationState::Death;
  }
  if (king->BarrierHp < 1 && king->BarrierRestoreAt && now < *king->BarrierRestoreAt) {
    // A king already in its break returns here, so attacks and announcements wait until the break
    // is over.
    if (state == DragonState::Break) return AnimationState::None;
    Debug::Log("To Break");
    return AnimationState::Break;
  }
  const bool angry = king->AngryEndAt && now < *king->AngryEndAt;
  if (angry && state != DragonState::Angry) {
    Debug::Log("To Angry");
    return AnimationState::Angry;
  }
  if (!angry) {
    // A king that isn't angry should have a barrier up. After a break both models still stand in
    // Break, so both change; after a fall the king is already Normal and the barrier None, so only
    // the barrier has to rise.
    if (barrierState == DragonBarrierState::None || barrierState == DragonBarrierState::Break) {
      if (state == DragonState::Normal) {
        Debug::Log("To Barrier");
        return AnimationState::Barrier;
      }
      Debug::Log("To Normal And Barrier");
      return AnimationState::NormalAndBarrier;
    }
    if (state != DragonState::Normal) {
      Debug::Log("To Normal");
      return AnimationState::Normal;
    }
  }
  const auto found = levelToDragonAttackGuildBattleLog.find(king->Level);
  // The log is looked up by the live level, so one left from a fallen king isn't played for the
  // next. The strict comparison plays a log once, even if it is handed on again.
  if (found != levelToDragonAttackGuildBattleLog.end() && found->second &&
      (!lastDragonAttackAt || *lastDragonAttackAt < found->second->CreatedAt) &&
      !(kingDragonAnimator &&
        (kingDragonAnimator->IsState("AttackA_To_Self") || kingDragonAnimator->IsState("AttackA_To_Other") ||
         kingDragonAnimator->IsState("AttackB")))) {
    // Noted when chosen, not when the motion ends. An attack turned away above because another
    // still plays isn't noted, and a later refresh can take it up.
    lastDragonAttackAt = found->second->CreatedAt;
    Debug::Log("To Attack");
    return AnimationState::Attack;
  }
  if (const std::optional<AnimationState> announce = StrongAttackAnnouncement()) return *announce;
  return AnimationState::None;
}

// Announces the strong attack when the king's HP enters a band that calls for it. It reads the
// king without a check, relying on CheckAnimationState having returned already when there is none.
std::optional<Self::AnimationState> KingDragonInfoCtrlForVuvevu::StrongAttackAnnouncement() {
  const Rec<GuildBattleKing> king = LiveKing();
  // Fetched at the first call and kept, so later refreshes don't search again.
  if (!kingHpActions) {
    const std::int64_t kingId = king->KingId.value_or(0);
    kingHpActions = KingHpAction::Where([kingId](const KingHpAction& action) {
      return action.KingId == kingId && action.CommandKind == STRONG_ATTACK_COMMAND;
    });
  }
  if (king->MaxHp <= 0) return std::nullopt;
  // The share is rounded down to a whole percent: 4,999 of 10,000 HP gives 49, so a band that
  // starts at 50 is already left.
  const int rate = FloorToInt(100.0f * static_cast<float>(king->Hp) / static_cast<float>(king->MaxHp));
  for (const Rec<KingHpAction>& action : *kingHpActions) {
    if (!action->IsInBand(rate)) continue;
    // The first band that holds the rate decides alone. If it was announced last, or belongs to
    // another pattern than the king's current one, no further band is tried.
    if (action->Id == lastKingHpActionId || action->PatternKind != king->AiPattern) return std::nullopt;
    lastKingHpActionId = action->Id;
    return AnimationState::AttackBAnnounce;
  }
  return std::nullopt;
}

// Keeps one log per level, a later one replacing the earlier. The level comes from the first main
// effect, so a log without effects is dropped.
void KingDragonInfoCtrlForVuvevu::SetLevelToDragonAttackGuildBattleLog(const Rec<GuildBattleLog>& log) {
  if (!log || log->MainEffects.empty()) return;
  levelToDragonAttackGuildBattleLog[log->MainEffects.front()->Level] = log;
}

// Playing on the models.

Self::DragonState KingDragonInfoCtrlForVuvevu::currentState() const {
  // Needs the animator, which the callers check first; the same holds for CurrentBarrierState.
  return static_cast<DragonState>(kingDragonAnimator->GetInteger(STATE_PARAMETER));
}

Self::DragonBarrierState KingDragonInfoCtrlForVuvevu::CurrentBarrierState() const {
  return static_cast<DragonBarrierState>(barrierAnimator->GetInteger(BARRIER_STATE_PARAMETER));
}

// The enum's numbers go to the animator as they are, so renumbering the enum changes what the
// animator is told.
void KingDragonInfoCtrlForVuvevu::SetState(DragonState state) {
  kingDragonAnimator->SetInteger(STATE_PARAMETER, static_cast<int>(state));
}

void KingDragonInfoCtrlForVuvevu::SetBarrierState(DragonBarrierState state) {
  barrierAnimator->SetInteger(BARRIER_STATE_PARAMETER, static_cast<int>(state));
}

// Switches off the king's particle objects before the new state starts, so those left on by an
// interrupted motion don't carry over. It leaves the state parameter alone: a motion that changes
// the king's state calls SetState as well.
void KingDragonInfoCtrlForVuvevu::PlayOnKing(const std::string& state) {
  if (!dragonParticles) dragonParticles = KingDisplayParts::ParticleObjects(kingDragon);
  KingDisplayParts::Deactivate(*dragonParticles);
  kingDragonAnimator->Play(state, 0);
}

void KingDragonInfoCtrlForVuvevu::PlayOnBarrier(const std::string& state) {
  if (!barrierParticles) barrierParticles = KingDisplayParts::ParticleObjects(barrier);
  KingDisplayParts::Deactivate(*barrierParticles);
  barrierAnimator->Play(state, 0);
}

// Holds the display for one motion: while the flag is up, SyncUpdate chooses no other. Each use
// needs a FinishPlayingAtomicMotion later, or no further motion is ever chosen. The break, anger,
// normal and barrier motions don't use it, so refreshes can follow them at once.
void KingDragonInfoCtrlForVuvevu::StartPausedMotion(bool resetScroll) {
  if (resetScroll) ResetScrollPosition();
  HoldDisplaysForMotion();
  IsPlayingAtomicMotion = true;
  DisplayBlockForDragonMotion->SetActive(true);
}

void KingDragonInfoCtrlForVuvevu::ResetScrollPosition() { KingDisplayParts::ResetPageScroll(Object()); }

void KingDragonInfoCtrlForVuvevu::after(float seconds, std::function<void()> action) {
  ComponentExt::StartWaitingCoroutine(this, std::move(action), seconds);
}

// Gives 0 when the animator or the state is absent, so a motion that waits for the clip ends
// without a wait instead of holding the display.
float KingDragonCtrlForVuvevu::ClipLength(const std::string& clip) const {
  const Ref<Animator> animator = Get<Animator>();
  return animator && animator->HasState(clip) ? animator->Length(clip) : 0;
}

// The motions.

void KingDragonInfoCtrlForVuvevu::PlayDeathMotion() {
  Debug::Log("play death motion");
  ResetScrollPosition();
  StartPausedMotion(false);
  // From here on the levels agree, so isDying has to take over at once as the sign of the fall; it
  // keeps the gauge empty and the header on the old level.
  kingLevelValue = LiveKing()->Level;
  isDying = true;
  // Lets this fall show its banner once; Play2DDefeatEffect sets it again.
  fallBannerShown = false;
  PlayDeathAfterDamageNumbers();
}

// The fall's banner bursts where a damage number stands: a number that still stands goes first. The fall is the
// king's own presentation, which a tap on the skip band hurries.
Routine KingDragonInfoCtrlForVuvevu::PlayDeathAfterDamageNumbers() {
  // Held by the routine until it returns, so the presentation covers the wait for the numbers as
  // well as the fall.
  const ReleaseOnce presenting = KingBattleLink::KingPresentationPlays();
  co_await UntilDamageNumbersGone();
  PlayOnKing("Death");
  // Normal here and None for the barrier below are the start of the next king: unless it is angry
  // or broken, the first refresh after the banner chooses the barrier motion.
  SetState(DragonState::Normal);
  PlayOnBarrier("Revive");
  SetBarrierState(DragonBarrierState::None);
  // Forgets the last announced band, so the next level can announce the same one again.
  lastKingHpActionId = -1;
  SetDragonCameraAnimation(false);
  const Ref<KingDragonCtrlForVuvevu> clips = kingDragon->Get<KingDragonCtrlForVuvevu>();
  // Runs alongside this routine and not after it; it waits by itself for isDying to be cleared and
  // the banner to go.
  ShowNextLevelAfterFall();
  co_await KingBattleLink::KingPresentationWait(clips ? clips->ClipLength(clips->DeathClip) : 0);
  // Hurried, the fall still says which level fell, and its gauge empties under the banner as it would.
  Play2DDefeatEffect();
  // Cleared only after the banner is up. The other way round, the display would for a moment count
  // as free of the fall, and the next level's name and HP could show too early.
  isDying = false;
  FinishPlayingAtomicMotion();
  SetNormalCameraAnimation();
}

// The header names the next king once the fall and its banner have played, whatever motion holds the displays then:
// it said Lv.1 over an empty gauge while the next level already struck.
Routine KingDragonInfoCtrlForVuvevu::ShowNextLevelAfterFall() {
  co_await Until([this] { return !isDying && !defeatBanner; });
  if (const Rec<GuildBattleKing> king = LiveKing()) ShowLevel(king->Level);
  // The fall is over for RefreshGauges now, so the HP bar goes from empty to the new king's HP.
  RefreshGauges();
}

// Plays the attack from the log that CheckAnimationState has just chosen, then opens the warning
// on the root, blocks popups and touches and hangs the camera on the dragon. The timers set here
// show the damage and undo the rest.
void KingDragonInfoCtrlForVuvevu::PlayAttackMotion() {
  Debug::Log("play attack motion");
  StartPausedMotion(false);
  // at() throws when the level has no log; CheckAnimationState has found one for this level in the
  // same refresh.
  const Rec<GuildBattleLog> log = levelToDragonAttackGuildBattleLog.at(LiveKing()->Level);
  totalDamage = 0;
  bool hit = false;
  if (const Rec<GuildUser> me = User::Me() ? User::Me()->GuildUser() : nullptr) {
    for (const auto& [member, damage] : log->Damages) {
      if (member && member->Id == me->Id) {
        // Entries for the same member are added up: 300 and 450 show as 750. A hit of 0 still
        // counts as a hit and chooses the motion towards the player.
        totalDamage += damage;
        hit = true;
      }
    }
  }
  const Ref<KingDragonCtrlForVuvevu> clips = kingDragon->Get<KingDragonCtrlForVuvevu>();
  const auto finish = [this] {
    FinishPlayingAtomicMotion();
    PlayRootUIDragonPrepareClose();
    SetNormalCameraAnimation();
  };
  bool randomCamera = false;
  if (log->IsAttackA()) {
    if (hit) {
      PlayOnKing("AttackA_To_Self");
      after(ATTACK_A_DAMAGE_DELAY, [this] { ShowAttackDamage(); });
    } else {
      PlayOnKing("AttackA_To_Other");
      randomCamera = true;
    }
    PlayOnBarrier("Attack_A");
    after(clips ? clips->ClipLength(clips->AttackAClip) : 0, finish);
  } else if (log->IsAttackB()) {
    PlayOnKing("AttackB");
    PlayOnBarrier("Attack_B");
    after(clips ? clips->ClipLength(clips->AttackBClip) : 0, finish);
    // Unlike attack A, this shows a number whether or not the player was hit; without an entry for
    // the player it is 0.
    after(ATTACK_B_DAMAGE_DELAY, [this] { ShowAttackDamage(); });
  }
  if (RootAnimator) {
    RootAnimator->SetEnabled(true);
    if (RootAnimator->HasState("RootUIDragonPrepareOpen")) RootAnimator->Play("RootUIDragonPrepareOpen", 0);
  }
  KingDisplayParts::BlockPopupsForDragonAttack(Object());
  touchBlock.Raise();
  DisplayBlockForDragonMotion->SetActive(true);
  SetDragonCameraAnimation(randomCamera);
}

// Brings the king down and breaks the barrier from whatever stood before. Without a given state
// the barrier's own is read, which has to happen before SetBarrierState overwrites it.
void KingDragonInfoCtrlForVuvevu::PlayBreakMotion(std::optional<DragonBarrierState> barrierState, bool loop) {
  Debug::Log("play break motion");
  if (!kingDragonAnimator || !barrierAnimator) return;
  ResetScrollPosition();
  const DragonBarrierState shown = barrierState.value_or(CurrentBarrierState());
  PlayOnKing("Break_Start");
  SetState(DragonState::Break);
  // Stored so that the next refresh of the gauges doesn't take this break's restore time for an
  // extension.
  if (const Rec<GuildBattleKing> king = LiveKing()) lastDoragonBarrierRestoredAt = king->BarrierRestoreAt;
  switch (shown) {
    case DragonBarrierState::None: PlayOnBarrier("Break_Start_From_Angry"); break;
    case DragonBarrierState::Attack: PlayOnBarrier("Break_Start_From_Physic"); break;
    case DragonBarrierState::Magic: PlayOnBarrier("Break_Start_From_Magic"); break;
    case DragonBarrierState::Break: PlayOnBarrier("Break_Loop"); break;
  }
  SetBarrierState(DragonBarrierState::Break);
  PlayCameraRigAtRandom(loop ? "Camera_Break_Loop" : "Camera_Break_Start");
}

void KingDragonInfoCtrlForVuvevu::PlayAngryMotion(DragonState state, DragonBarrierState barrierState) {
  Debug::Log("play angry motion");
  // A king in its break first plays the state that ends the break; the parameter says Angry in
  // both cases.
  PlayOnKing(state == DragonState::Break ? "Break_End_To_IdleNormal" : "IdleAngry");
  SetState(DragonState::Angry);
  switch (barrierState) {
    case DragonBarrierState::None: PlayOnBarrier("Angry_Loop"); break;
    case DragonBarrierState::Attack: PlayOnBarrier("Angry_Start_From_Physic"); break;
    case DragonBarrierState::Magic: PlayOnBarrier("Angry_Start_From_Magic"); break;
    case DragonBarrierState::Break: PlayOnBarrier("Angry_Start_From_Break"); break;
  }
  // The barrier is down while the king is angry. Once the anger ends, CheckAnimationState reads
  // this None and raises a barrier again.
  SetBarrierState(DragonBarrierState::None);
  PlayCameraRigAtRandom("Camera_Angry_Start");
  EndBreakEffect();
  if (BarrierOffEffectTemplate) breakEffect = KsCommon::AddChild(_2DEffectRoot, BarrierOffEffectTemplate);
  // Set by hand so that the next refresh sees no change in the barrier; otherwise
  // ShowBarrierEffect would end the effect just put up.
  prevDragonBarrierState = DragonBarrierState::None;
}

void KingDragonInfoCtrlForVuvevu::PlayNormalMotion(DragonState state) {
  Debug::Log("play normal motion");
  PlayOnKing(state == DragonState::Break ? "Break_End_To_IdleNormal" : "IdleNormal");
  SetState(DragonState::Normal);
}

void KingDragonInfoCtrlForVuvevu::PlayBarrierMotion() {
  Debug::Log("play barrier motion");
  const Rec<GuildBattleKing> king = LiveKing();
  // With its HP used up, the barrier about to rise is the next kind, not the one that fell. The
  // values are compared as integers, and whatever isn't Assault gets the magic barrier.
  const int kind =
      king->BarrierHp < 1 ? static_cast<int>(king->NextBarrierKindEnum()) : static_cast<int>(king->BarrierKindEnum());
  if (kind == static_cast<int>(GuildBattleKing::BARRIER_KIND::Assault)) {
    PlayOnBarrier("Physic_Start");
    SetBarrierState(DragonBarrierState::Attack);
    PlayCameraRigAtRandom("Camera_Barrier_Assault_Start");
  } else {
    PlayOnBarrier("Magic_Start");
    SetBarrierState(DragonBarrierState::Magic);
    PlayCameraRigAtRandom("Camera_Barrier_Magic_Start");
  }
}

void KingDragonInfoCtrlForVuvevu::PlayAttackBAnnounceMotion(DragonState state, DragonBarrierState barrierState) {
  Debug::Log("play hint attackb motion");
  ResetScrollPosition();
  StartPausedMotion(false);
  const Ref<KingDragonCtrlForVuvevu> clips = kingDragon->Get<KingDragonCtrlForVuvevu>();
  // CheckAnimationState reaches an announcement only with the king Normal or Angry; in another
  // state the wait would stay 0 and the display be released without a king's motion.
  float wait = 0;
  if (state == DragonState::Angry) {
    PlayOnKing("HintAttackB_From_IdleAngry");
    wait = clips ? clips->ClipLength(clips->HintAttackBFromIdleAngryClip) : 0;
  } else if (state == DragonState::Normal) {
    PlayOnKing("HintAttackB_From_IdleNormal");
    wait = clips ? clips->ClipLength(clips->HintAttackBFromIdleNormalClip) : 0;
  }
  switch (barrierState) {
    case DragonBarrierState::None:
    case DragonBarrierState::Break: PlayOnBarrier("Hint_From_Angry"); break;
    case DragonBarrierState::Attack: PlayOnBarrier("Hint_From_Physic"); break;
    case DragonBarrierState::Magic: PlayOnBarrier("Hint_From_Magic"); break;
  }
  SetDragonCameraAnimation(false);
  after(wait, [this] {
    FinishPlayingAtomicMotion();
    SetNormalCameraAnimation();
  });
}

// Plays the flinch that fits each model's present state and leaves both parameters as they are, so
// the next refresh chooses as if no damage motion had played.
void KingDragonInfoCtrlForVuvevu::PlayDamageMotion() {
  if (!kingDragonAnimator || !barrierAnimator) return;
  PlayOnKing(currentState() == DragonState::Break ? "DamageB" : "DamageA");
  switch (CurrentBarrierState()) {
    case DragonBarrierState::None: PlayOnBarrier("Damage_From_Angry"); break;
    case DragonBarrierState::Attack: PlayOnBarrier("Damage_From_Physic"); break;
    case DragonBarrierState::Magic: PlayOnBarrier("Damage_From_Magic"); break;
    case DragonBarrierState::Break: PlayOnBarrier("Damage_From_Break"); break;
  }
}

// The ends of the motions.

void KingDragonInfoCtrlForVuvevu::FinishPlayingAtomicMotion() {
  // Can come twice for one motion, from a timer and from the model's event.
  DisplayBlockForDragonMotion->SetActive(false);
  // PlayAttackMotion raises this block; the fall and the announcement come here without having
  // raised it.
  touchBlock.Lower();
  IsPlayingAtomicMotion = false;
  // Comes last, so a refresh that follows the release already finds the flag down and can choose
  // the next motion.
  ReleaseDisplaysAfterMotion();
}

void KingDragonInfoCtrlForVuvevu::PlayRootUIDragonPrepareClose() {
  if (RootAnimator && RootAnimator->HasState("RootUIDragonPrepareClose")) {
    RootAnimator->Play("RootUIDragonPrepareClose", 0);
  }
  // Stands outside the check, so the popups held back for the attack return even without a closing
  // animation.
  KingDisplayParts::RedisplayPopupsAfterDragonAttack(Object());
}

void KingDragonInfoCtrlForVuvevu::ShowAttackDamage() {
  PlayDamageSeatEffect();
  if (DamagePlayerTemplate) {
    const Ref<SceneObject> number = KsCommon::AddChild(_13UIEffectRoot, DamagePlayerTemplate);
    if (const Ref<SpriteLabel> label = number->GetInChildren<SpriteLabel>(Inactive::Include)) {
      label->SetText(Extentions::ToCommaString(totalDamage));
    }
  }
  // Emptied once shown, so a second call can't repeat the last attack's sum.
  totalDamage = 0;
}

Ref<SceneObject> KingDragonInfoCtrlForVuvevu::PlayDamageSeatEffect() {
  if (!DamageSeatTemplate || !StgBGDayRoot) return nullptr;
  return KsCommon::AddChild(StgBGDayRoot, DamageSeatTemplate);
}

void KingDragonInfoCtrlForVuvevu::Play2DDefeatEffect() {
  // Both the model's event and the death routine call this; whichever comes first shows the banner
  // and the other does nothing.
  if (!DragonDefeatEffectTemplate || fallBannerShown) return;
  fallBannerShown = true;
  ClearStageForBanner();
  const Ref<SceneObject> effect = KsCommon::AddChild(_2DEffectRoot, DragonDefeatEffectTemplate);
  defeatBanner = effect;
  const Rec<GuildBattleKing> king = LiveKing();
  if (const Ref<SpriteLabel> label = effect->GetInChildren<SpriteLabel>(Inactive::Include)) {
    // The live king is already the next one, so the fallen level is one below: 4 gives 3. The
    // limits turn level 1 or an absent king into 1, and 1,205 into 999.
    label->SetText(std::to_string(std::max(std::min((king ? king->Level : 0) - 1, 999), 1)));
  }
}

void KingDragonInfoCtrlForVuvevu::Play2DBreakEffect() {
  const Rec<GuildBattleKing> king = LiveKing();
  // Shows the banner only while the break still runs and no other effect is held, so it can't
  // double the one from ShowBarrierEffect.
  if (!king || !king->BarrierRestoreAt || !(Times::Now() < *king->BarrierRestoreAt) || breakEffect) return;
  if (BreakEffectTemplate) breakEffect = KsCommon::AddChild(_2DEffectRoot, BreakEffectTemplate);
}

// Hiding the models from 3D skill effects.

void KingDragonInfoCtrlForVuvevu::PositionSaveFor3DObject() {
  if (kingDragon) prevKingDragonY = kingDragon->LocalPosition().y;
  if (barrier) prevBarrierY = barrier->LocalPosition().y;
}

// Saves the heights, then moves both models away. InOfScreenFor3DObject has to come before the
// next call, or the height off the screen would be saved as the one to return to.
void KingDragonInfoCtrlForVuvevu::OutOfScreenFor3DObject() {
  PositionSaveFor3DObject();
  if (kingDragon) kingDragon->SetLocalY(OUT_OF_SCREEN_FOR_3D_OBJECT_POSITION_Y);
  if (barrier) barrier->SetLocalY(OUT_OF_SCREEN_FOR_3D_OBJECT_POSITION_Y);
}

void KingDragonInfoCtrlForVuvevu::InOfScreenFor3DObject() {
  if (kingDragon) kingDragon->SetLocalY(prevKingDragonY);
  if (barrier) barrier->SetLocalY(prevBarrierY);
}

// The camera rig.

void KingDragonInfoCtrlForVuvevu::PlayCameraRig(const std::string& state) {
  // A state that the rig lacks is passed over, and the camera goes on as it was.
  if (cameraControlRootAnimator && cameraControlRootAnimator->HasState(state))
    cameraControlRootAnimator->Play(state, 0);
}

void KingDragonInfoCtrlForVuvevu::PlayCameraRigAtRandom(const std::string& prefix) {
  // The rig's states end in a number: Camera_Angry_Start and 1 make Camera_Angry_Start1.
  PlayCameraRig(prefix + std::to_string(Random::Range(1, 3)));
}

void KingDragonInfoCtrlForVuvevu::SetDragonCameraAnimation(bool random) {
  if (!CameraControlRoot || !kingDragon) return;
  Ref<SceneObject> anchor = kingDragon->Find("Root/KDCamera");
  if (random) {
    const Ref<SceneObject> side = kingDragon->FindDeep(Random::Range(0, 2) == 0 ? "KDCameraL" : "KDCameraR");
    // A model without the chosen side camera keeps the usual anchor, though still with the turn
    // used for the random view.
    if (side) anchor = side;
  }
  if (!anchor) return;
  KingDisplayParts::HangRigOn(CameraControlRoot, anchor, random ? Vec3(0, 180, 0) : Vec3(0, -90, 0));
}

void KingDragonInfoCtrlForVuvevu::SetNormalCameraAnimation() {
  Debug::Log("set normal camera");
  if (!CameraControlRoot) return;
  // The parent tells whether the rig still hangs on the dragon, so the timer and the model's event
  // may both call this and the later call changes nothing.
  if (CameraControlRoot->Parent() == cameraControlOriginParent) {
    Debug::LogWarning("already normal camera");
    return;
  }
  if (cameraControlRootAnimator) cameraControlRootAnimator->SetEnabled(true);
  // Back under its own parent first, then the poses, which were saved there.
  CameraControlRoot->SetParent(cameraControlOriginParent);
  KingDisplayParts::RestorePose(CameraControlRoot, cameraControlPose, true);
  KingDisplayParts::RestorePose(CameraControlRoot->Find("EnemyCamera"), enemyCameraPose, true);
  KingDisplayParts::RestorePose(CameraControlRoot->Find("BGCamera"), bgCameraPose, true);
}

void KingDragonInfoCtrlForVuvevu::cameraControl(bool on) { KingDisplayParts::SwitchRig(CameraControlRoot, on); }

// The model's events.

Ref<KingDragonInfoCtrlForVuvevu> KingDragonCtrlForVuvevu::display() {
  // Looked up at the first event and kept; the events below do nothing while no display is found.
  if (!kingDragonInfoCtrlForVuvevu) kingDragonInfoCtrlForVuvevu = World::FindComponent<KingDragonInfoCtrlForVuvevu>();
  return kingDragonInfoCtrlForVuvevu;
}

void KingDragonCtrlForVuvevu::FinishAtomicMotion() {
  if (const auto shown = display()) shown->FinishPlayingAtomicMotion();
}
void KingDragonCtrlForVuvevu::SetNormalCameraAnimation() {
  if (const auto shown = display()) shown->SetNormalCameraAnimation();
}
void KingDragonCtrlForVuvevu::Play2DDefeatEffect() {
  if (const auto shown = display()) shown->Play2DDefeatEffect();
}
void KingDragonCtrlForVuvevu::PlayDamageSeatEffect() {
  if (const auto shown = display()) shown->PlayDamageSeatEffect();
}
void KingDragonCtrlForVuvevu::PlayDragonPrepareClose() {
  if (const auto shown = display()) shown->PlayRootUIDragonPrepareClose();
}

}  // namespace olvane
