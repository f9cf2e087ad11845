/*
 * Passes the page's calls on to display components on the page object and to the stage found in
 * the scene, looking both up afresh on each call and keeping no state of its own. Calls that go
 * through Stage() first hand the stage the page's parts; those that skip, hurry or time a
 * presentation take the stage as it stands. Where the receiver is absent, each query has a fixed
 * answer and a waiting caller is released.
 */
#include "guildbattle/king/king_battle_link.h"

#include "assets/simple_assets.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "guildbattle/effect/effect_parameter.h"
#include "guildbattle/king/action_buttons_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/guild_battle_event_king_page.h"
#include "guildbattle/king/heart_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"
#include "model/king/special.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"

namespace olvane::KingBattleLink {

namespace {

// A null page gives a null display, so callers have only the display to check.
Ref<KingDragonInfoCtrlBase> Display(const Ref<SceneObject>& page) {
  return page ? page->Get<KingDragonInfoCtrlBase>() : nullptr;
}

Ref<KingDragonInfoCtrlForAtlas> AtlasDisplay(const Ref<SceneObject>& page) {
  return page ? page->Get<KingDragonInfoCtrlForAtlas>() : nullptr;
}

// The scene's stage, told which of the page's parts its presentations move; null outside the king scenes.
Ref<BattleEffectCtrlForGuildBattleEventKing> Stage() {
  // Both are looked up on each call, so the parts handed over belong to the page found now. A
  // stage without a page is still returned, with nothing attached by this call.
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = BattleEffectCtrlForGuildBattleEventKing::Find();
  const Ref<GuildBattleEventKingPage> page = World::FindComponent<GuildBattleEventKingPage>();
  if (!stage || !page) return stage;
  KingBattleScreenParts parts{.Page = page, .ActionButtons = page->Get<ActionButtonsCtrlForGuildBattleEventKing>()};
  parts.ScrollView = page->Object()->FindById("ScrollView");
  // RootAnimator keeps its default when the page has no such object, and the other parts are
  // attached all the same.
  if (const Ref<SceneObject> root = page->Object()->FindById("RootAnimator"))
    parts.RootAnimator = root->Get<Animator>();
  stage->AttachScreen(std::move(parts));
  return stage;
}

}  // namespace

void InitResource(const Ref<SceneObject>& page, std::shared_ptr<SimpleAssets> assets) {
  if (const auto display = Display(page)) display->InitResource(std::move(assets));
}

void SetLevelToDragonAttackGuildBattleLog(const Ref<SceneObject>& page, const Rec<GuildBattleLog>& log) {
  if (const auto display = Display(page)) display->SetLevelToDragonAttackGuildBattleLog(log);
}

// Default is also the answer when there is no such display, so it does not prove that one exists.
GuildBattleKing::BATTLE_PHASE BattlePhase(const Ref<SceneObject>& page) {
  const auto display = AtlasDisplay(page);
  return display ? display->battlePhase() : GuildBattleKing::BATTLE_PHASE::Default;
}
bool IsCatchingUp(const Ref<SceneObject>& page) { return AtlasDisplay(page) && AtlasDisplay(page)->IsCatchingUp(); }
// Page is checked first because the hearts are read from it directly. They do not depend on the
// second king's display, so a page without that display can still answer true.
bool IsPresentationAhead(const Ref<SceneObject>& page) {
  if (!page) return false;
  if (AtlasDisplay(page) && AtlasDisplay(page)->IsChangeAhead()) return true;
  const auto hearts = page->Get<HeartCtrlForGuildBattleEventKing>();
  return hearts && hearts->HasFiredHeartToPlay();
}
bool IsMeteorPhase(const Ref<SceneObject>& page) { return AtlasDisplay(page) && AtlasDisplay(page)->IsMeteorPhase(); }
bool IsDefendPhase(const Ref<SceneObject>& page) { return AtlasDisplay(page) && AtlasDisplay(page)->IsDefendPhase(); }
bool IsDefeatPhase(const Ref<SceneObject>& page) { return AtlasDisplay(page) && AtlasDisplay(page)->IsDefeatPhase(); }
bool IsAssaultBarrier(const Ref<SceneObject>& page) {
  return AtlasDisplay(page) && AtlasDisplay(page)->IsAssaultBarrier();
}
bool IsMagicBarrier(const Ref<SceneObject>& page) { return AtlasDisplay(page) && AtlasDisplay(page)->IsMagicBarrier(); }
// Unlike the other queries, this one is true without a display: such a page counts as normal,
// while its phase and barrier queries are all false.
bool IsNormalStatus(const Ref<SceneObject>& page) {
  const auto display = AtlasDisplay(page);
  return !display || display->IsNormalStatus();
}

// The caller's cancel goes one of two ways: moved into the stage, which then answers for it, or
// run here before this returns. An empty cancel is passed over.
void StartEffect(std::shared_ptr<EffectParameter> parameter, Done cancel, bool unloadAssets, bool special) {
  if (const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage()) {
    stage->startEffect(std::move(parameter), std::move(cancel), unloadAssets, special);
  } else if (cancel) {
    cancel();  // without a stage nothing plays: the caller's block goes at once
  }
}

void PrepareEffect(const Template& presentation) { BattleEffectCtrlForGuildBattleEventKing::Prepare(presentation); }

// Nothing is reported back: without a stage the call does nothing, and the caller is not told.
void InvokeSpecial(const Ref<SceneObject>& displayBlock, bool self, int damage, const Rec<Special>& sp) {
  if (const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage())
    stage->InvokeSpecial(displayBlock, self, damage, sp);
}

// Uses Find rather than Stage(), as cutting short what already plays needs no parts attached. The
// block is not consulted: the skip goes to the stage as a whole.
void Skip3DEffect(const Ref<SceneObject>& /*displayBlock*/) {
  if (const auto stage = BattleEffectCtrlForGuildBattleEventKing::Find()) stage->SkipEffect();
}

Routine InvokeHeartReady(Host host, std::int64_t id, bool isSub) {
  if (const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage()) {
    // Suspends until the stage's own routine has ended, so awaiting this function waits out the
    // whole preparation. Without a stage it finishes with no wait.
    co_await Ended(stage->InvokeHeartReadyImpl(id, false, isSub, {}));
  }
}

void HeartEffectForLog(const Rec<GuildBattleLog>& log) {
  if (const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage()) stage->HeartEffectForLog(log);
}

void HeartEffectForAtlas(const Rec<GuildBattleLog>& log) {
  if (const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage()) stage->HeartEffectForAtlas(log);
}

void ShowHeroBonusInfoEffect() {
  if (const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage()) stage->ShowHeroBonusInfoEffect();
}

// The caller must keep the returned hold for as long as the presentation plays, since dropping it
// marks the end. Without a stage the hold is empty and releases nothing.
ReleaseOnce KingPresentationPlays() {
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = BattleEffectCtrlForGuildBattleEventKing::Find();
  return stage ? stage->PresentationPlays() : ReleaseOnce();
}

Wait KingPresentationWait(float seconds) {
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = BattleEffectCtrlForGuildBattleEventKing::Find();
  // The stage makes the wait so that a tap on the band can shorten it. Without a stage, 2.5 gives
  // a plain wait of 2.5 seconds.
  return stage ? stage->PresentationWait(seconds) : Seconds(seconds);
}

bool KingPresentationHurried() {
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = BattleEffectCtrlForGuildBattleEventKing::Find();
  return stage && stage->PresentationHurried();
}

// False means that the touch was not the band's, which is also the answer when there is no stage.
bool TakeBandPress() {
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = BattleEffectCtrlForGuildBattleEventKing::Find();
  return stage && stage->TakeBandPress();
}

bool TakeBandTap() {
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = BattleEffectCtrlForGuildBattleEventKing::Find();
  return stage && stage->TakeBandTap();
}

}  // namespace olvane::KingBattleLink
