/*
 * Joins the guild battle page to the effect stage. `Stage` finds both and lends the page's objects
 * to the stage; the functions that start or prepare an effect go through it, so the stage has the
 * page's current objects before anything plays. `StartEffect` and `HeartEffect` run the caller's
 * callback themselves when there is no stage, so that whoever waits for it can go on.
 */
#include "guildbattle/live/battle_effect_link.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/content/bundle_contents.h"
#include "engine/scene/world.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/live/guild_battle_page.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"

namespace olvane::BattleEffectLink {

namespace {
constexpr int SLOTS = 5;
}  // namespace

Ref<BattleEffectCtrl> Stage() {
  const Ref<BattleEffectCtrl> stage = BattleEffectCtrl::Find();
  const Ref<GuildBattlePage> page = World::FindComponent<GuildBattlePage>();
  // Without a page the stage is returned with the parts it already has; without a stage the result
  // is null, which the callers check.
  if (!stage || !page) return stage;
  BattleScreenParts parts;
  for (int i = 0; i < SLOTS; i++) {
    // Empty slots are skipped, so a place in the list need not be the slot's number: with
    // "Player1" missing, "Player2" stands at index 1.
    if (const Ref<SceneObject> ally = page->Object()->FindById("Player" + std::to_string(i))) {
      parts.Players.push_back(ally);
      parts.PlayerEfGenes.push_back(ally);
    }
    if (const Ref<SceneObject> enemy = page->Object()->FindById("Enemy" + std::to_string(i))) {
      parts.EnemyEfGenes.push_back(enemy);
    }
  }
  const Ref<SceneObject> root = page->Object();
  parts.BPEffect = root->FindById("BPEffect");
  // A missing animator leaves this part empty and the rest is still attached.
  if (const auto animator = root->FindById("RootAnimator")) parts.RootAnimator = animator->Get<Animator>();
  // The page does not scroll, and the footer's clipped list is no place for the mask and the dragon-break cut-ins:
  // those stay on the stage's own layer over the whole page.
  parts.PlayerDragonButtonEffect = root->FindById("PlayerDragonActiveEffect");
  parts.EnemyDragonButtonEffect = root->FindById("EnemyDragonActiveEffect");
  stage->AttachScreen(std::move(parts));
  return stage;
}

Routine BeforeInitForTutorial(Host host) {
  if (const Ref<BattleEffectCtrl> stage = Stage()) co_await stage->BeforeInitForTutorial();
}

Routine ReadAhead(Host host) {
  if (const Ref<BattleEffectCtrl> stage = Stage()) co_await stage->ReadAhead();
}

void StartEffect(const Rec<GuildBattleLog>& entry, std::shared_ptr<AssetBundle> effect, Done lift) {
  const Ref<BattleEffectCtrl> stage = Stage();
  if (!stage || !entry) {
    // Stands in for the end of an effect that will not play; a caller still waiting for `lift`
    // would otherwise stay held.
    if (lift) lift();
    return;
  }
  // The effect may come without a bundle; the entry then plays with an empty template.
  const Template skillEffect = effect ? BundleContents::LoadMainTemplate(*effect) : Template();
  stage->startEffect(std::make_shared<EffectParameter>(entry, skillEffect), std::move(lift));
}

void Skip3DEffect() {
  // Asks for the stage alone: a skip concerns an effect already under way, so the page's parts
  // need not be gathered and attached again.
  if (const Ref<BattleEffectCtrl> stage = BattleEffectCtrl::Find()) stage->SkipEffect();
}

Routine InvokeHeartReady(Host host, std::int64_t id, bool isSub, Done onEnd) {
  if (const Ref<BattleEffectCtrl> stage = Stage()) co_await Ended(stage->InvokeHeartReadyImpl(id, false, isSub, onEnd));
}

void HeartEffect(const Rec<UserBeastHeart>& owned, bool isEnemy, Done onEnd) {
  if (const Ref<BattleEffectCtrl> stage = Stage()) {
    // From here the stage owns the callback, which is moved and must not be used again on this
    // path.
    stage->HeartEffect(owned, isEnemy, std::move(onEnd));
  } else if (onEnd) {
    onEnd();
  }
}

}  // namespace olvane::BattleEffectLink
