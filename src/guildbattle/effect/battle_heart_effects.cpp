/*
 * Plays the two presentations of a dragon break on the guild battle's stage: its preparation and
 * its cut-in. Prepare sends the request before it shows anything, while Fire only gathers the
 * beast, heart and level and starts Cutin. Both routines hold the battle's display updates and
 * block touches while they own the screen, then give both back through a ReleaseOnce. Their waits
 * go through the stage's PresentationWait, so a tap on the skip band shortens them without
 * dropping the cleanup that follows.
 */
#include "guildbattle/effect/battle_heart_effects.h"

#include "assets/image_download_manager.h"
#include "assets/resource_util.h"
#include "base/bind.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/ks_const.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/effect_steps.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_beast_heart.h"
#include "model/units/beast.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/overlays/block_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(BattleHeartEffects);

namespace {

constexpr float PREPARE_SECONDS = 4;
constexpr float PREPARE_CLOSE_SECONDS = 0.5f;
constexpr float PREPARE_SCALE = 0.006f;
constexpr float REACTION_POLL_SECONDS = 0.3f;
constexpr float REACTION_POLL_LIMIT = 5;
constexpr char PLAYER_CUTIN[] = "Battle/Cutin/Dragon/DragonInvokePlayer";
constexpr char ENEMY_CUTIN[] = "Battle/Cutin/Dragon/DragonInvokeEnemy";

// Looks the status up afresh at each call, which lets the polling in Cutin see a newer one. Null
// when no battle is loaded.
Rec<GuildBattleStatus> SideStatus(bool isEnemy) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (!state || !state->GuildBattle) return nullptr;
  return isEnemy ? state->GuildBattle->EnemyStatus : state->GuildBattle->Status;
}

}  // namespace

Ref<BattleEffectCtrl> BattleHeartEffects::Stage() const { return Get<BattleEffectCtrl>(); }

// A given record describes the break itself; with none, the side's current battle status does.
// Cutin is started and not waited for, so this returns while it still plays.
void BattleHeartEffects::Fire(Rec<UserBeastHeart> userBeastHeart, bool isEnemy, Action onEnd) {
  Rec<Beast> beast;
  Rec<Heart> heart;
  int level = 1;
  if (userBeastHeart) {
    const Rec<UserBeast> userBeast = userBeastHeart->UserBeast();
    beast = userBeast ? userBeast->Beast() : nullptr;
    heart = userBeastHeart->Heart();
    level = userBeastHeart->Level;
  } else {
    const Ref<GuildDataManager> state = GuildDataManager::Instance();
    const Rec<GuildBattleStatus> status = SideStatus(isEnemy);
    // A status also proves that state is set, as SideStatus reads the same instance; the lines
    // below depend on that. With no status nothing plays and onEnd is not called.
    if (!status) return;
    beast = Beast::Find(status->HeartBootBeastId);
    heart = isEnemy ? state->EnemyHeartInvoked() : state->AllyHeartInvoked();
    level = status->HeartLevel.value_or(1);
  }
  Cutin(beast, heart, level, isEnemy, std::move(onEnd));
}

Routine BattleHeartEffects::Prepare(std::int64_t id, bool isTest, bool isSub, Action onEnd) {
  const Ref<BattleEffectCtrl> stage = Stage();
  // The request keeps the touches while it is on its way, and the battle's displays go on meanwhile and behind a
  // refusal, which stands until the player closes it: both guilds' HP and AP and the log stood still behind
  // 「ほかのドラゴンブレイクが発動中です。」 for as long as the box stood, and then leapt.
  if (!isTest) {
    const Data answer = co_await (isSub ? GuildBattlesApi::ActionSubbreak(id) : GuildBattlesApi::ActionHeart(id));
    // A refused or empty answer leaves before any hold is taken, so there is nothing to give back,
    // and onEnd does not run.
    if (ApiCommon::CarriesErrors(answer) || !answer.HasValue()) co_return;
  }
  const UIUpdateHold display = GuildDataManager::HoldUIUpdate();
  const SharedBlockHold block(BlockHold::ForEffect{});
  // However this ends, the screen is given back.
  ReleaseOnce unblock([display, block] {
    block.Release();
    display.Release();
  });
  stage->MoveScrollViewHome();
  stage->HidesBPandVSEffect(true);

  stage->PlayRoot("RootUIDragonPrepareOpen");
  const Ref<SceneObject> prepare = stage->ShowDragonPrepare(isSub);
  prepare->SetLocalScale(PREPARE_SCALE);
  const ReleaseOnce presenting = stage->PresentationPlays();
  // Runs beside the wait below rather than before it, so the sound's delay adds nothing to the
  // four seconds.
  stage->delayAction(Timing().DelayPlayDragonReadySE, [] { BattleEffectCtrl::PlayCommonSE(7); });
  // Unhurried, the preparation stands for 4 seconds and closes for 0.5, so 4.5 in all. Once
  // hurried, both waits end at once, but the close animation is still started and the steps after
  // it still run.
  co_await stage->PresentationWait(PREPARE_SECONDS);
  stage->PlayRoot("RootUIDragonPrepareClose");
  co_await stage->PresentationWait(PREPARE_CLOSE_SECONDS);
  presenting();

  stage->ShowBPandVSEffect();
  stage->HideDragonPrepare(prepare);
  // Released before onEnd, so the callback starts with touches and display updates already given
  // back.
  unblock();
  if (onEnd) onEnd();
}

Routine BattleHeartEffects::Cutin(Rec<Beast> beast, Rec<Heart> heart, int level, bool isEnemy, Action onEnd) {
  const Ref<BattleEffectCtrl> stage = Stage();
  const UIUpdateHold display = GuildDataManager::HoldUIUpdate();
  const SharedBlockHold block(BlockHold::ForEffect{});
  // The order counts: the holds go first, so onEnd runs with the screen free, and the dragon
  // buttons return only after onEnd has run.
  ReleaseOnce unblock(Bind(stage.Get(), [stage = stage.Get(), onEnd, display, block] {
    display.Release();
    block.Release();
    stage->ShowBPandVSEffect();
    if (onEnd) onEnd();
    stage->ShowDragonButtons(true);
  }));
  stage->ShowDragonButtons(false);
  stage->MoveScrollViewHome();
  stage->HidesBPandVSEffect(true);

  Rec<GuildBattleStatus> status;
  Rec<Subbreak> subbreak;
  bool unknownReaction = false;
  const char* namePath = BattleEffectCtrl::SKILL_NAME_TRANSFORM_PATH;
  const Rec<User> me = User::Me();
  // During the tutorial, or with no user, status and subbreak stay null: the cut-in then shows one
  // dragon under the plain name path and never polls for a reaction.
  if (me && me->IsTutorialFinished()) {
    status = SideStatus(isEnemy);
    const Ref<GuildDataManager> state = GuildDataManager::Instance();
    unknownReaction = status && status->isUnknownHeartReaction();
    namePath = EffectSteps::HeartNamePath(status, false);
    if (state && state->GuildBattle) subbreak = isEnemy ? state->EnemySubbreakInvoked() : state->AllySubbreakInvoked();
  }

  Rec<Beast> subBeast;
  int subLevel = 1;
  // Pictures are fetched before the cut-in is created, so its animation does not start while they
  // are still on the way. A null beast just skips its download.
  if (beast)
    co_await Ended(ImageDownloadManager::DownloadTexture(CreateImageInfo(beast, BEAST_PING_TYPE::Cutin, isEnemy)));
  if (subbreak && status) {
    subBeast = Beast::Find(status->SubbreakBeastId);
    subLevel = status->SubbreakLevel.value_or(1);
    if (subBeast) {
      co_await Ended(ImageDownloadManager::DownloadTexture(CreateImageInfo(subBeast, BEAST_PING_TYPE::Cutin, isEnemy)));
    }
  }

  // Cleared only now, after the downloads, so the last action's damage number stays up until the
  // cut-in is ready to replace it.
  stage->ClearLeftDamage();
  const Template resource = ResourceUtil::LoadTemplate(isEnemy ? ENEMY_CUTIN : PLAYER_CUTIN);
  const Ref<SceneObject> cutin = KsCommon::AddChild(stage->CutinView(), resource);
  cutin->SetLocalScale(resource.Prototype()->LocalScale());
  EffectSteps::ShowHeartName(cutin, namePath, heart ? heart->Label : "", level);
  EffectSteps::ShowDragonPicture(cutin, "DragonWindow/Dragon/Texture", beast, isEnemy);
  if (subbreak) {
    EffectSteps::ShowHeartName(cutin, EffectSteps::HeartNamePath(status, true), subbreak->Label, subLevel);
    EffectSteps::ShowDragonPicture(cutin, "Dragon_Sub/Texture_Sub", subBeast, isEnemy);
  }

  EffectSteps::PlayDragonSizeSE(this, Timing(), beast ? beast->EvolStep : 0);

  const Ref<Animator> animator = cutin->Get<Animator>();
  using Kinds = BattleEffectCtrl;
  // Side and sub break together pick one of four opening animations; the reaction below depends on
  // the side alone.
  const char* kind = isEnemy
                         ? (subbreak ? Kinds::ANIMATOR_KIND_ENEMY_INSTANT_SUB : Kinds::ANIMATOR_KIND_ENEMY_INSTANT)
                         : (subbreak ? Kinds::ANIMATOR_KIND_PLAYER_INSTANT_SUB : Kinds::ANIMATOR_KIND_PLAYER_INSTANT);
  const char* reaction = isEnemy ? Kinds::ANIMATOR_KIND_ENEMY_REACTIVATE : Kinds::ANIMATOR_KIND_PLAYER_REACTIVATE;
  if (animator) {
    animator->SetEnabled(true);
    animator->Play(kind, 0);
  }
  {
    // The block ends this presentation before the strike's begins. When the last running
    // presentation ends, the stage resets its hurried flag, so the strike does not inherit an
    // earlier tap.
    const ReleaseOnce presenting = stage->PresentationPlays();
    co_await stage->PresentationWait(Timing().DelayDragonInvokeInstantTime);
    // Hurried, the cut-in goes with the screen's hold: it would play on over the screen given back.
    if (stage->PresentationHurried()) {
      // The flag has to be read before this release, which may reset it. The strike is skipped
      // altogether on this path.
      presenting();
      unblock();
      cutin->Destroy();
      co_return;
    }
  }
  // onEnd runs here, while the cut-in is still on screen: it marks the screen being given back,
  // not the end of the strike.
  unblock();

  // The break's strike plays on over the screen given back, and still says that a tap skips it: of either side, the
  // strike was the part of the cut-in that stood longest with no band.
  const ReleaseOnce striking = stage->PresentationPlays();
  // The status did not yet tell the heart's reaction when the cut-in began, so it is polled.
  // Checks fall at 0, 0.3, 0.6 and so on to 4.8 seconds, which makes 17 at most. If no answer
  // comes by then, the cut-in goes without the reaction animation.
  if (unknownReaction) {
    const std::int64_t booter = status->HeartBootGuildUserId;
    for (float elapsed = 0; elapsed < REACTION_POLL_LIMIT && !stage->PresentationHurried();
         elapsed += REACTION_POLL_SECONDS) {
      const Rec<GuildBattleStatus> now = SideStatus(isEnemy);
      // The booter must still be the same member, or the answer would belong to another break that
      // has since replaced this one.
      if (now && !now->isUnknownHeartReaction() && now->HeartBootGuildUserId == booter) {
        if (animator) animator->Play(reaction, 0);
        co_await stage->PresentationWait(Timing().DelayDragonInvokePeiodTime);
        break;
      }
      co_await stage->PresentationWait(REACTION_POLL_SECONDS);
    }
  } else if (heart && !heart->IsImmidiate()) {
    if (animator) animator->Play(reaction, 0);
    co_await stage->PresentationWait(Timing().DelayDragonInvokePeiodTime);
  }
  cutin->Destroy();
}

}  // namespace olvane
