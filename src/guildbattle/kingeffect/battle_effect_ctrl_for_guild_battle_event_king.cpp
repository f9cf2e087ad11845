/*
 * Runs one action against the king as a chain of coroutines. startEffect records the action and
 * starts startEffectImpl, which waits out a banner, awaits the cut-in, hands a 3D skill to
 * phase2Impl and closes with the heals and buffs. Two flags tie these routines together:
 * Wait3DEffectEnumerator holds the outer one back, and isPlayDamageMotion tells it whether the
 * king has already reacted. The caller's block travels as a ReleaseOnce handle to the step that
 * lifts it. reset3DStatus clears the 3D effect away, both here and in FinishSkipped. Dragon breaks
 * and the hero's call go to components on the same object.
 */
#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"

#include "engine/animation/animator.h"
#include "engine/input/touch_area.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/battle_effect_behaviours.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/effect_steps.h"
#include "guildbattle/effect/skill_effect_setting.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "guildbattle/king/player_info_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_base.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_vuvevu.h"
#include "guildbattle/kingeffect/king_heart_effects.h"
#include "guildbattle/kingeffect/king_hero_call.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/heart.h"
#include "model/units/skill.h"
#include "model/units/subbreak.h"
#include "shell/overlays/block_manager.h"
#include "shell/sound/audio_manager.h"

// An action against the king: the cut-in, the 3D skill effect before the king, the king's reaction, the damage
// number and the player's heals and buffs.
namespace olvane {

DEFINE_COMPONENT(BattleEffectCtrlForGuildBattleEventKing,
                 FIELDS(WaitCutinFaceLoad, CutinY, SkillNameTemplate, SkillCutinChainTemplate, SkillCutinComboTemplates,
                        DamagePlayerSkillTemplate, HealPlayerHpTemplate, PlayerBuffEffectTemplate_L,
                        PlayerBuffEffectTemplate_S, EnemyBuffEffectTemplate_L, EnemyBuffEffectTemplate_S),
                 FIELDS(PlayerDeBuffEffectTemplate_L, PlayerDeBuffEffectTemplate_S, EnemyDeBuffEffectTemplate_L,
                        EnemyDeBuffEffectTemplate_S, DragonPrepareTemplate, SubDragonPrepareTemplate),
                 ACTIONS(ShowHeroBonusInfoEffect, enableUIUpdateRestart));

namespace {

// Seconds between the damage number and the lifting of the caller's block. startEffectImpl picks
// one of the two by isSpecial and showBPGainLight waits it out.
constexpr float RELEASE_WAIT = 2.0f;
constexpr float RELEASE_WAIT_SPECIAL = 1.0f;
constexpr float METEOR_CATCH_UP_SECONDS = 0.6f;
constexpr float NO_DAMAGE_RELEASE_DELAY = 0.3f;
// Name of the clip event that ReplayFromSkillEffectSignal searches for. It has to match the
// event's call in the effect's clips exactly, or the replay finds nothing and returns false.
constexpr char SKILL_SIGNAL[] = "TurnSkillEffectWaiting";

}  // namespace

// Compares the object's name as well as the type, so a stage of this type on an object with
// another name is passed over. Callers have to be ready for null.
Ref<BattleEffectCtrlForGuildBattleEventKing> BattleEffectCtrlForGuildBattleEventKing::Find() {
  for (const Ref<BattleEffectCtrlForGuildBattleEventKing>& found :
       World::FindComponents<BattleEffectCtrlForGuildBattleEventKing>()) {
    if (found->Object()->Name() == OBJECT_NAME) return found;
  }
  return nullptr;
}

void BattleEffectCtrlForGuildBattleEventKing::Awake() {
  BattleEffectStage::Awake();
  // Any member may act or call the hero at any moment: the scene's loading pays for what every presentation shows.
  for (const Template& presentation : SkillCutinComboTemplates) Prepare(presentation);
  for (const Template& presentation :
       {SkillNameTemplate, SkillCutinChainTemplate, DamagePlayerSkillTemplate, HealPlayerHpTemplate,
        PlayerBuffEffectTemplate_L, PlayerBuffEffectTemplate_S, EnemyBuffEffectTemplate_L, EnemyBuffEffectTemplate_S,
        PlayerDeBuffEffectTemplate_L, PlayerDeBuffEffectTemplate_S, EnemyDeBuffEffectTemplate_L,
        EnemyDeBuffEffectTemplate_S, DragonPrepareTemplate, SubDragonPrepareTemplate}) {
    Prepare(presentation);
  }
}

// An empty template is skipped, so a scene may leave any of these fields unset.
void BattleEffectCtrlForGuildBattleEventKing::Prepare(const Template& presentation) {
  if (!presentation) return;
  // Inactive children count too, since a part that is switched on later would otherwise load its
  // picture in the middle of a presentation. GetTexture is called only for that loading; its
  // result is dropped.
  for (const Ref<Sprite>& sprite : presentation.Prototype()->GetAllInChildren<Sprite>(Inactive::Include)) {
    if (const std::shared_ptr<Atlas>& atlas = sprite->GetAtlas()) atlas->GetTexture();
  }
}

Ref<KingHeartEffects> BattleEffectCtrlForGuildBattleEventKing::Hearts() const {
  return Object()->Get<KingHeartEffects>();
}

Ref<KingHeroCall> BattleEffectCtrlForGuildBattleEventKing::Hero() const { return Object()->Get<KingHeroCall>(); }

Routine BattleEffectCtrlForGuildBattleEventKing::startEffect(std::shared_ptr<EffectParameter> ep, Action cancelBlock,
                                                             bool unloadUnsedAssets, bool isSpecial) {
  // Copied before the std::move below empties ep. The action and its routine both stay in members,
  // so the running sequence can be reached from outside the coroutine.
  playing = ep;
  // The hero's special is cut short as an action is: its skip goes on to the bonus, which the end hands the screen to.
  sequence = startEffectImpl(std::move(ep), std::move(cancelBlock), unloadUnsedAssets, isSpecial);
  return sequence;
}

Routine BattleEffectCtrlForGuildBattleEventKing::startEffectImpl(std::shared_ptr<EffectParameter> ep,
                                                                 Action cancelBlock, bool unloadUnsedAssets,
                                                                 bool isSpecial) {
  // The caller's block goes once: at the step that lets the player back in, or when this sequence ends any other way.
  // The displays move again then too, but for the hero's special, which holds them itself until its bonus has shown.
  const UIUpdateHold display = isSpecial ? UIUpdateHold() : GuildDataManager::HoldUIUpdate();
  const ReleaseOnce letIn(Bind(this, [cancelBlock = std::move(cancelBlock), display] {
    if (cancelBlock) cancelBlock();
    display.Release();
  }));
  // The member gets a weak handle only. A strong one would outlive the coroutine and keep the
  // block from being lifted when the sequence ends early.
  letPlayerIn = letIn.Weakly();
  if (unloadUnsedAssets) BlockManager::UnloadUnusedAssetsWithBlock();
  // The moment of asking is fixed once, before the wait, so every poll of BannerHolds is judged
  // against the same time and not against the current frame.
  const double asked = Clock::Time();
  co_await Until([&] { return !screen.BannerHolds(asked); });

  OpenStage(ep->GetSkillEffectTemplate());
  screen.ResetScrollPosition();

  const Rec<Skill> skill = ep->GetSkill();
  cutin = phase1(ep);
  co_await cutin;

  // Without a 3D effect the action has nothing left to stage but heals and buffs, so the block
  // goes right after the cut-in. A missing skill takes this path as well, with no panel update and
  // no skill name to hide.
  if (!skill || !skill->IsEffect3d()) {
    letIn();
    if (skill && skill->IsEffect2d()) {
      if (const Ref<PlayerInfoCtrlForGuildBattleEventKing> panel = screen.PlayerInfo()) panel->SyncUpdate();
      hideSkillName(Timing().DelayHideSkillNameFor2D);
    }
    display.Release();
  } else {
    // Both flags are set before phase2Impl starts, because it may change them. The sequence polls
    // the flag instead of awaiting the routine, so it goes on as soon as the flag falls, even if
    // phase2Impl has not run to its end.
    Wait3DEffectEnumerator = true;
    isPlayDamageMotion = false;
    _3DEffectEnumerator = phase2Impl(ep);
    co_await While([this] { return Wait3DEffectEnumerator; });
    // phase2Impl plays the reaction itself once its effect gives the signal. If it was cut off
    // before that, the flag is still false and the reaction is made up for here, so the king
    // reacts once either way. A heal gets no reaction.
    if (!skill->IsHeal() && !isPlayDamageMotion) screen.PlayKingReaction(ep->GetLog());

    const float wait = isSpecial ? RELEASE_WAIT_SPECIAL : RELEASE_WAIT;
    if (ep->GetTotalDamage() >= 1 || ep->GetTotalBarrierDamage() >= 1) {
      // The page returns in two parts here: this state leaves the character view out, and
      // returnCharaView, started by showBP, brings it in later. The branch without damage plays
      // the whole return at once.
      screen.PlayRoot("RootUIReturnWithoutCharaView");
      co_await Seconds(Timing().DelayShowDamageCount);
      // showBP does not wait. It starts its own timers and returns, so the HP bar changes together
      // with the number while letIn is still pending for another one or two seconds.
      showBP(ep, letIn, wait);
      if (const Ref<KingDragonInfoCtrlBase> king = screen.KingDisplay()) king->UpdateHpAndBarrier();
      co_await Seconds(Timing().DelayBuffHealEffect);
    } else {
      const Rec<GuildBattleLog>& log = ep->GetLog();
      const bool meteors = log && !log->Meteors.empty();
      // isPlayDamageMotion is false here if the effect was cut off before its signal, or if the
      // skill heals. The effect is then sent back to its signal, and 0.6 seconds are left for what
      // follows from it before the page returns.
      if (screen.IsAtlasMeteorPhase() && meteors && !isPlayDamageMotion) {
        ReplayFromSkillEffectSignal();
        co_await Seconds(METEOR_CATCH_UP_SECONDS);
      }
      screen.PlayRoot("RootUIReturn");
      co_await Seconds(Timing().DelayBuffHealEffectForNoDamage);
      if (const Ref<PlayerInfoCtrlForGuildBattleEventKing> panel = screen.PlayerInfo()) panel->SyncUpdate();
      if (screen.IsAtlasMeteorPhase() && meteors) {
        letIn();
      } else {
        // The lambda holds its own copy of letIn, so the release still comes after 0.3 seconds
        // even if the rest of the sequence takes less time than that.
        delayAction(NO_DAMAGE_RELEASE_DELAY, [letIn] { letIn(); });
      }
    }
  }

  // The 3D effect has to be gone and the camera and background back before the heals and buffs
  // show. Both branches come through here; after a 2D skill there is normally no cameraReset left
  // to run.
  reset3DStatus();
  screen.BringMeteorsBack();
  buffEffectEnumerator = showBuffEffect(ep);
  co_await buffEffectEnumerator;
}

// Looks up the state that is playing, finds the signal event in its clip and restarts the state
// from that point. Returns false, leaving the animator alone, if there is no effect, no animator,
// no playing state or no such event.
bool BattleEffectCtrlForGuildBattleEventKing::ReplayFromSkillEffectSignal() {
  if (!skillEffect) return false;
  const Ref<Animator> animator = skillEffect->Get<Animator>();
  // Without a clip playing there is nothing to go back into.
  if (!animator || animator->StateName().empty()) return false;
  for (const AnimatorState& state : animator->States()) {
    if (state.name != animator->StateName() || !state.clip) continue;
    for (const ClipEvent& event : state.clip->events) {
      if (event.call != SKILL_SIGNAL) continue;
      const float length = state.clip->length;
      animator->SetEnabled(true);
      // Play takes a fraction of the clip and not seconds: an event at 1.5 s in a 3 s clip gives
      // 0.5. A clip of zero length starts at 0 instead of dividing by zero.
      animator->Play(state.name, length > 0 ? event.time / length : 0);
      return true;
    }
  }
  return false;
}

Routine BattleEffectCtrlForGuildBattleEventKing::phase2(std::shared_ptr<EffectParameter> ep) {
  return phase2Impl(std::move(ep));
}

Routine BattleEffectCtrlForGuildBattleEventKing::phase2Impl(std::shared_ptr<EffectParameter> ep) {
  // Raised before the effect exists, so that the wait after its start cannot pass on a value left
  // over from the previous action.
  SetSkillEffectWaiting(true);
  screen.EnableRoot();
  const Rec<Skill> skill = ep->GetSkill();
  const bool heal = skill && skill->IsHeal();
  const auto playSE = [skill] {
    if (skill) AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::T3D, skill->GetSEId(), 1);
  };

  // The effect is created inactive, which lets the sound and background handlers be attached
  // before its first animation event can fire.
  skillEffect = KsCommon::AddChild(DataRoot, ep->GetSkillEffectTemplate());
  skillEffect->SetActive(false);
  if (const Ref<KingDragonInfoCtrlBase> king = screen.KingDisplay()) king->PositionSaveFor3DObject();
  const Ref<PlaySEOnAnimationEvent> seOnEvent = skillEffect->Get<PlaySEOnAnimationEvent>();
  if (seOnEvent) seOnEvent->PlaySE.Add(playSE);
  if (const auto bg = skillEffect->Get<ChangeBGVisibilityOnAnimationEvent>()) {
    bg->BGVisibilityChanged.Add(this, [background = Ref(stgBGRoot)](bool shown) {
      if (background) background->SetActive(shown);
    });
  }
  // Set before the king is moved out for a heal, so that ending the phase at any later point still
  // brings him back. It captures this effect by value, because skillEffect will be replaced by the
  // next action's.
  cameraReset = Bind(this, [this, effect = skillEffect, heal] {
    if (effect) effect->Destroy();
    if (heal) {
      if (const Ref<KingDragonInfoCtrlBase> king = screen.KingDisplay()) king->InOfScreenFor3DObject();
    }
  });

  screen.PlayRoot("RootUIEscape");
  if (heal) {
    if (const Ref<KingDragonInfoCtrlBase> king = screen.KingDisplay()) king->OutOfScreenFor3DObject();
  }
  co_await Seconds(Timing().DelayShow3DSkillEffect);

  // Skipping is enabled only now, after the page has left and the delay has passed, when the
  // effect is about to show.
  enable3DSkillEffectSKip = true;
  screen.RestKingCamera(true);
  skillEffect->SetActive(true);
  if (const Ref<Animator> animator = skillEffect->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play("SkillAnim", 0);
  }
  // An effect that carries PlaySEOnAnimationEvent chooses the moment of its sound itself; without
  // that component the sound starts together with the animation.
  if (!seOnEvent) playSE();
  co_await While([] { return SkillEffectWaiting(); });

  if (!heal) {
    screen.PlayKingReaction(ep->GetLog());
    isPlayDamageMotion = true;
  }
  hideSkillName(Timing().DelayHideSkillName);
  // The stage's timing gives the default delay. An effect may replace it with its own value, but
  // only if its UseDelayShowUI is set.
  float uiDelay = Timing().DelayShowUI;
  if (const Ref<SkillEffectSetting> setting = skillEffect->Get<SkillEffectSetting>();
      setting && setting->UseDelayShowUI) {
    uiDelay = setting->_DelayShowUI;
  }
  co_await Seconds(uiDelay);

  End3DPhase();
}

// Brings the screen to the action's end state at once, without the waits of the normal path. Null
// means that no number is owed. Total damage comes before barrier damage: 1200 and 500 show 1200,
// while 0 and 500 show 500 on the barrier plate.
void BattleEffectCtrlForGuildBattleEventKing::FinishSkipped(std::shared_ptr<EffectParameter> unshownDamage) {
  reset3DStatus();
  if (unshownDamage) {
    if (unshownDamage->GetTotalDamage() >= 1) {
      damageCount = ShowDamageNumber(unshownDamage->GetTotalDamage());
    } else if (unshownDamage->GetTotalBarrierDamage() >= 1) {
      damageCount = ShowDamageNumber(unshownDamage->GetTotalBarrierDamage(), true);
    }
  }
  screen.PlayRoot("RootUIReturn");
  if (const Ref<KingDragonInfoCtrlBase> king = screen.KingDisplay()) king->UpdateHpAndBarrier();
  if (const Ref<PlayerInfoCtrlForGuildBattleEventKing> panel = screen.PlayerInfo()) panel->SyncUpdate();
  screen.BringMeteorsBack();
}

void BattleEffectCtrlForGuildBattleEventKing::reset3DStatus() {
  // The action is taken out of the member before it runs, so calling this again, as a skip and the
  // sequence's end may both do, does not destroy the effect twice.
  if (cameraReset) cameraReset.Take()();
  screen.RestKingCamera(false);
  // An animation event of the effect may have hidden the background, and a cut-off effect never
  // reaches the event that would show it again.
  stgBGRoot->SetActive(true);
}

// The dragon breaks and the hero's call, played by the parts beside the stage.

BattleEffectCtrlForGuildBattleEventKing::HeartEffectCategory BattleEffectCtrlForGuildBattleEventKing::CategoryOf(
    const GuildBattleLog& log, bool ownBuff) {
  // A pure buff that missed the player shows as None, while an attack with a buff that missed the
  // player still shows as a plain attack.
  if (log.IsBuffHeart()) return ownBuff ? HeartEffectCategory::Buff : HeartEffectCategory::None;
  if (log.IsHeart()) return HeartEffectCategory::Attack;
  if (log.IsAttackBuffHeart()) return ownBuff ? HeartEffectCategory::AttackBuff : HeartEffectCategory::Attack;
  return HeartEffectCategory::None;
}

// The phase numbers do not follow the enum's values: Attack is 2 but plays Phase3, and AttackBuff
// is 3 but plays Phase2. So Attack with sub gives "DragonBreakKD2Phase3_Sub".
const char* BattleEffectCtrlForGuildBattleEventKing::CategoryState(HeartEffectCategory category, bool sub) {
  switch (category) {
    case HeartEffectCategory::Buff: return sub ? ANIMATOR_KIND_PLAYER_PHASE_1_SUB : ANIMATOR_KIND_PLAYER_PHASE_1;
    case HeartEffectCategory::Attack: return sub ? ANIMATOR_KIND_PLAYER_PHASE_3_SUB : ANIMATOR_KIND_PLAYER_PHASE_3;
    case HeartEffectCategory::AttackBuff: return sub ? ANIMATOR_KIND_PLAYER_PHASE_2_SUB : ANIMATOR_KIND_PLAYER_PHASE_2;
    default: return sub ? ANIMATOR_KIND_PLAYER_NO_SUB : ANIMATOR_KIND_PLAYER_NO;
  }
}

Routine BattleEffectCtrlForGuildBattleEventKing::InvokeHeartReady(std::int64_t beastSkillId, bool isTest, bool isSub,
                                                                  Action onEnd) {
  return InvokeHeartReadyImpl(beastSkillId, isTest, isSub, std::move(onEnd));
}

Routine BattleEffectCtrlForGuildBattleEventKing::InvokeHeartReadyImpl(std::int64_t beastSkillId, bool isTest,
                                                                      bool isSub, Action onEnd) {
  return Hearts()->Summon(beastSkillId, isTest, isSub, std::move(onEnd));
}

void BattleEffectCtrlForGuildBattleEventKing::HeartEffectForLog(const Rec<GuildBattleLog>& log) {
  if (!log) return;
  // Hits on the king and on his barrier are shown as one figure: damages of 300 and 200 with 100
  // on the barrier give 600.
  const std::int64_t damage = SumOf(log->Damages) + SumOf(log->BarrierDamages);
  Rec<Subbreak> sub;
  std::optional<std::int64_t> subBeastId;
  std::optional<int> subLevel;
  // The sub break's values stay empty unless the log says that one took part, and a log without
  // SubbreakId leaves the record null even then.
  if (log->IsAndSubBreak()) {
    if (log->SubbreakId) sub = Subbreak::Find(*log->SubbreakId);
    subBeastId = log->SubbreakBeastId;
    subLevel = log->ReactingSubbreakLevel;
  }
  heartEffectImpl(log->Heart(), log->CardId, log->Level.value_or(0), damage, sub, subBeastId, subLevel, {});
}

Routine BattleEffectCtrlForGuildBattleEventKing::heartEffectImpl(Rec<Heart> heart, std::int64_t beastId, int level,
                                                                 std::int64_t damageValue, Rec<Subbreak> subBeastSkill,
                                                                 std::optional<std::int64_t> subBeastId,
                                                                 std::optional<int> subBeastSkillLevel, Action onEnd) {
  return Hearts()->AgainstFirstKing(std::move(heart), beastId, level, damageValue, std::move(subBeastSkill), subBeastId,
                                    subBeastSkillLevel, std::move(onEnd));
}

void BattleEffectCtrlForGuildBattleEventKing::HeartEffectForAtlas(const Rec<GuildBattleLog>& log) {
  if (log) heartEffectImplForAtlas(log);
}

Routine BattleEffectCtrlForGuildBattleEventKing::heartEffectImplForAtlas(Rec<GuildBattleLog> log) {
  return Hearts()->AgainstSecondKing(std::move(log));
}

// Starts the presentation and drops the routine, so the caller cannot wait for its end;
// invokeSpecialImpl returns it for those who need to.
void BattleEffectCtrlForGuildBattleEventKing::InvokeSpecial(const Ref<SceneObject>& displayBlock, bool self, int damage,
                                                            const Rec<Special>& sp) {
  invokeSpecialImpl(displayBlock, self, damage, sp);
}

Routine BattleEffectCtrlForGuildBattleEventKing::invokeSpecialImpl(Ref<SceneObject> displayBlock, bool self, int damage,
                                                                   Rec<Special> sp) {
  return Hero()->Play(std::move(displayBlock), self, damage, std::move(sp));
}

void BattleEffectCtrlForGuildBattleEventKing::ShowHeroBonusInfoEffect() { Hero()->ShowBonusInfo(); }

void BattleEffectCtrlForGuildBattleEventKing::enableUIUpdateRestart() { Hero()->Release(); }

}  // namespace olvane
