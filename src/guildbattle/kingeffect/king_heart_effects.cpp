/*
 * Plays the summoning and the strikes on either king, leaning on the stage controller on the same
 * object for presentation waits, damage numbers and buff displays, and on its KingStageScreen for
 * the hold, the banner state and the king displays. Each sequence waits until the banner lets go,
 * then marks a presentation as playing, runs its timed steps and drops the mark before the hold.
 * The strikes take the hold at the very start, so it covers the texture loads; the summoning takes
 * it only after the server has agreed.
 */
#include "guildbattle/kingeffect/king_heart_effects.h"

#include "assets/image_download_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/clock.h"
#include "framework/ks_const.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/effect_steps.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_base.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_vuvevu.h"
#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/kingeffect/king_stage_screen.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/beast.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(KingHeartEffects, FIELDS(DragonInvokePeriodKouryuu1Template, EfExplosionKouryuu1Template));

namespace {

using Category = BattleEffectCtrlForGuildBattleEventKing::HeartEffectCategory;

constexpr float PREPARE_SECONDS = 4;
constexpr float PREPARE_CLOSE_SECONDS = 0.5f;
constexpr float PREPARE_SCALE = 0.006f;
constexpr float ATLAS_DRAGON_SECONDS = 2.9f;
constexpr float DAMAGE_NUMBER_DELAY = 0.6f;
constexpr float FOLLOW_UP_SECONDS = 1.0f;
// With a 2 second clip the blow lands after 1.8, the clip ends after another 0.2, and the number
// comes AFTER_STRIKE_SECONDS later, at 2.5.
constexpr float STRIKE_SHARE = 0.9f;
constexpr float AFTER_STRIKE_SECONDS = 0.5f;

void PlayCommonSE(int id) { AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, id); }

// Without a manager or a battle the result is null, and it is handed on as it is to choose the
// label paths.
Rec<GuildBattleStatus> OwnStatus() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  return state && state->GuildBattle ? state->GuildBattle->Status : nullptr;
}

// A state that is missing or has no clip gives 0. The strike then has no wait before the blow, and
// only the fixed pause before the number remains.
float ClipLength(const Ref<Animator>& animator, const char* state) {
  for (const AnimatorState& each : animator->States()) {
    if (each.name == state && each.clip) return each.clip->length;
  }
  return 0;
}

void PlayState(const Ref<SceneObject>& effect, const char* state) {
  if (const Ref<Animator> animator = effect->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play(state, 0);
  }
}

// A null beast makes this finish straight away, which lets both strikes wait on two loads even
// when only one dragon takes part.
Routine Download(Host host, Rec<Beast> beast) {
  if (beast)
    co_await Ended(ImageDownloadManager::DownloadTexture(CreateImageInfo(beast, BEAST_PING_TYPE::Cutin, false)));
}

// The dragon, its break's name and level, and the sub dragon's beside it when one joined.
void DressDragon(const Ref<SceneObject>& dragon, const Rec<GuildBattleStatus>& status, const Rec<Beast>& beast,
                 const std::string& label, std::optional<int> level, const Rec<Beast>& subBeast,
                 const std::string* subLabel, std::optional<int> subLevel) {
  EffectSteps::ShowHeartName(dragon, EffectSteps::HeartNamePath(status, false), label, level);
  EffectSteps::ShowDragonPicture(dragon, "DragonWindow/Dragon/Texture", beast, false);
  // The pointer tells whether a sub dragon joined, the text only what it is called. Null means
  // none; an empty string means one joined whose name was not found, and its picture is still
  // shown.
  if (!subLabel) return;
  EffectSteps::ShowHeartName(dragon, EffectSteps::HeartNamePath(status, true), *subLabel, subLevel);
  EffectSteps::ShowDragonPicture(dragon, "Dragon_Sub/Texture_Sub", subBeast, false);
}

// The player's own buff kinds in a dragon break's log; none when the break did not buff the player.
std::optional<std::vector<int>> OwnBuffKinds(const GuildBattleLog& log) {
  const Rec<User> me = User::Me();
  const Rec<GuildUser> mine = me ? me->GuildUser() : nullptr;
  for (const auto& [member, kinds] : log.GuildUserBuffKinds()) {
    // Members are matched by id. The kinds may be an empty list, which is still a buff to the
    // caller, as it asks only whether there is a value.
    if (member && mine && member->Id == mine->Id) return kinds;
  }
  return std::nullopt;
}

}  // namespace

// Both templates pass through the stage's Prepare when the component wakes, ahead of the strikes
// that use them. A further template would have to be added to this list by hand.
void KingHeartEffects::Awake() {
  for (const Template& presentation : {DragonInvokePeriodKouryuu1Template, EfExplosionKouryuu1Template}) {
    BattleEffectCtrlForGuildBattleEventKing::Prepare(presentation);
  }
}

// Looked up anew on each call and used by the sequences without a check, so this component has to
// sit on the same object as the stage controller.
Ref<BattleEffectCtrlForGuildBattleEventKing> KingHeartEffects::Stage() const {
  return Object()->Get<BattleEffectCtrlForGuildBattleEventKing>();
}

Routine KingHeartEffects::Summon(std::int64_t beastSkillId, bool isTest, bool isSub, Action onEnd) {
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage();
  KingStageScreen& screen = stage->Screen();
  // The request keeps the touches while it is on its way, and the battle's displays go on meanwhile and behind a
  // refusal, which stands until the player closes it: the king's HP stood still behind
  // 「ほかのドラゴンブレイクが発動中です。」 for as long as the box stood, and then leapt.
  if (!isTest) {
    const Data answer = co_await (isSub ? GuildBattlesApi::ActionSubbreakForGuildBattleEventKing(beastSkillId)
                                        : GuildBattlesApi::ActionHeartForGuildBattleEventKing(beastSkillId));
    // Leaves before the hold is taken, so there is nothing to give back; onEnd is not called
    // either.
    if (!answer.HasValue() || ApiCommon::CarriesErrors(answer)) co_return;
  }
  // However this ends, the screen is given back once.
  const ReleaseOnce unblock = screen.Hold();
  // The moment is fixed once, before the polling, so that each check asks about the same point in
  // time. The lambda refers to locals, which stay alive in the coroutine's frame during the wait.
  const double asked = Clock::Time();
  co_await Until([&] { return !screen.BannerHolds(asked); });

  screen.PlayRoot("RootUIDragonPrepareOpen");
  if (const Ref<KingDragonInfoCtrlBase> king = screen.KingDisplay()) king->OutOfScreenFor3DObject();
  Kcliff->SetActive(true);
  // The preparation brings its own camera.
  if (const Ref<KingDragonInfoCtrlBase> king = screen.KingDisplay()) king->CameraControlOff();
  const Ref<SceneObject> prepare = KsCommon::AddChild(Object(), stage->DragonPrepare(isSub));
  prepare->SetLocalScale(PREPARE_SCALE);
  prepare->SetLocalEuler({0, 180, 0});
  // Taken only after the banner wait, so the mark covers just the timed steps. As a ReleaseOnce it
  // is also dropped if the routine ends between them.
  const ReleaseOnce presenting = stage->PresentationPlays();
  // The sound's delay counts from the same start as the wait below and adds nothing to it.
  stage->delayAction(Timing().DelayPlayDragonReadySE, [] { PlayCommonSE(7); });
  co_await stage->PresentationWait(PREPARE_SECONDS);
  screen.PlayRoot("RootUIDragonPrepareClose");
  co_await stage->PresentationWait(PREPARE_CLOSE_SECONDS);
  presenting();

  // Mirrors the opening: display back, Kcliff off, camera control returned. The display is fetched
  // again because the one seen before the waits may no longer be there.
  if (const Ref<KingDragonInfoCtrlBase> now = screen.KingDisplay()) now->InOfScreenFor3DObject();
  Kcliff->SetActive(false);
  if (const Ref<KingDragonInfoCtrlBase> king = screen.KingDisplay()) king->CameraControlOn();
  prepare->Destroy();
  // The hold goes first, so whatever onEnd starts is not held up by this sequence.
  unblock();
  if (onEnd) onEnd();
}

Routine KingHeartEffects::AgainstFirstKing(Rec<Heart> heart, std::int64_t beastId, int level, std::int64_t damageValue,
                                           Rec<Subbreak> subBeastSkill, std::optional<std::int64_t> subBeastId,
                                           std::optional<int> subBeastSkillLevel, Action onEnd) {
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage();
  KingStageScreen& screen = stage->Screen();
  // The hold and onEnd are bound together, in this order, so a strike that breaks off still
  // reports its end. Summon has no such tie and calls onEnd only after a full run.
  const ReleaseOnce unblock(Bind(this, [given = screen.Hold(), onEnd] {
    given();
    if (onEnd) onEnd();
  }));
  const Rec<GuildBattleStatus> status = OwnStatus();
  const Rec<Beast> beast = Beast::Find(beastId);
  const bool sub = static_cast<bool>(subBeastSkill);
  const Rec<Beast> subBeast = sub && subBeastId ? Beast::Find(*subBeastId) : nullptr;
  // Started together and then waited for in turn, so the strike is delayed by the slower load
  // only.
  const Routine mainLoad = Download(this, beast);
  const Routine subLoad = Download(this, subBeast);
  co_await Ended(mainLoad);
  co_await Ended(subLoad);
  // Read after the loads, so the banner is judged from the moment the strike is ready to show and
  // not from when it was called.
  const double asked = Clock::Time();
  co_await Until([&] { return !screen.BannerHolds(asked); });

  const Ref<SceneObject> dragon = KsCommon::AddChild(screen.ScrollView(), DragonInvokePeriodKouryuu1Template);
  dragon->SetLocalScale(DragonInvokePeriodKouryuu1Template.Prototype()->LocalScale());
  // The sub label's address points into the Subbreak record, which this coroutine keeps; null
  // stands for a single dragon.
  DressDragon(dragon, status, beast, heart ? heart->Label : "", level, subBeast, sub ? &subBeastSkill->Label : nullptr,
              subBeastSkillLevel);
  EffectSteps::PlayDragonSizeSE(this, Timing(), beast ? beast->EvolStep : 0);

  const char* kind = sub ? BattleEffectCtrlForGuildBattleEventKing::ANIMATOR_KIND_PLAYER_INSTANT_SUB
                         : BattleEffectCtrlForGuildBattleEventKing::ANIMATOR_KIND_PLAYER_INSTANT;
  const Ref<Animator> animator = dragon->Get<Animator>();
  const float length = animator ? ClipLength(animator, kind) : 0;
  const ReleaseOnce presenting = stage->PresentationPlays();
  PlayState(dragon, kind);
  co_await stage->PresentationWait(STRIKE_SHARE * length);
  if (const Ref<KingDragonInfoCtrlForVuvevu> vuvevu = screen.VuvevuDisplay()) vuvevu->PlayDamageMotion();
  KsCommon::AddChild(screen.ScrollView(), EfExplosionKouryuu1Template);
  co_await stage->PresentationWait((1 - STRIKE_SHARE) * length);
  co_await stage->PresentationWait(AFTER_STRIKE_SECONDS);
  // This strike receives one sum without knowing how much went to the barrier, so it passes false
  // where the other strike passes toBarrier.
  stage->ShowDamageNumber(damageValue, false, true);
  dragon->Destroy();
  presenting();
  unblock();
}

Routine KingHeartEffects::AgainstSecondKing(Rec<GuildBattleLog> log) {
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage();
  const ReleaseOnce unblock = stage->Screen().Hold();
  const Rec<GuildBattleStatus> status = OwnStatus();
  const Rec<Beast> beast = Beast::Find(log->CardId);
  const bool sub = log->IsAndSubBreak();
  const Rec<Beast> subBeast = sub ? Beast::Find(*log->SubbreakBeastId) : nullptr;
  const Routine mainLoad = Download(this, beast);
  const Routine subLoad = Download(this, subBeast);
  co_await Ended(mainLoad);
  co_await Ended(subLoad);
  const double asked = Clock::Time();
  co_await Until([&] { return !stage->Screen().BannerHolds(asked); });

  const Ref<SceneObject> dragon = KsCommon::AddChild(effectRoot, DragonInvokePeriodKouryuu1Template);
  dragon->SetLocalScale(1);
  const Rec<Heart> heart = log->Heart();
  const Rec<Subbreak> subbreak = sub && log->SubbreakId ? Subbreak::Find(*log->SubbreakId) : nullptr;
  const std::string subLabel = subbreak ? subbreak->Label : "";
  DressDragon(dragon, status, beast, heart ? heart->Label : "", log->Level, subBeast, sub ? &subLabel : nullptr,
              log->ReactingSubbreakLevel.value_or(1));
  EffectSteps::PlayDragonSizeSE(this, Timing(), beast ? beast->EvolStep : 0);

  const std::int64_t damage = SumOf(log->Damages) + SumOf(log->BarrierDamages);
  // True only when all the damage went to the barrier. 0 to the king and 300 to the barrier give
  // true; 200 and 100 give false, and so does a break without damage, where both sums are 0.
  const bool toBarrier = SumOf(log->Damages) == 0 && damage > 0;
  const std::optional<std::vector<int>> ownKinds = OwnBuffKinds(*log);
  const Category category = BattleEffectCtrlForGuildBattleEventKing::CategoryOf(*log, ownKinds.has_value());
  const ReleaseOnce presenting = stage->PresentationPlays();
  PlayState(dragon, BattleEffectCtrlForGuildBattleEventKing::CategoryState(category, sub));
  co_await stage->PresentationWait(ATLAS_DRAGON_SECONDS);
  if (category == Category::Attack || category == Category::AttackBuff)
    co_await attackEffectImplForAtlas(damage, toBarrier);
  // ownKinds has a value whenever this branch is taken, because CategoryOf returns Buff or
  // AttackBuff only if it was told that the player was buffed. A change there would touch this
  // dereference too. For AttackBuff the buffs come after the attack has run to its end.
  if (category == Category::Buff || category == Category::AttackBuff) co_await buffEffectImplForAtlas(*ownKinds);
  dragon->Destroy();
  presenting();
  unblock();
}

Routine KingHeartEffects::attackEffectImplForAtlas(std::int64_t damageValue, bool toBarrier) {
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage();
  // The motion starts 0.6 seconds ahead of the number, and is skipped if no Atlas display is
  // there.
  if (const Ref<KingDragonInfoCtrlForAtlas> atlas = stage->Screen().AtlasDisplay()) atlas->PlayDamageMotion(0);
  co_await stage->PresentationWait(DAMAGE_NUMBER_DELAY);
  stage->ShowDamageNumber(damageValue, toBarrier, true);
  co_await stage->PresentationWait(FOLLOW_UP_SECONDS);
}

// Waits a fixed second after asking the stage for the display, and does not watch for the display
// itself to end.
Routine KingHeartEffects::buffEffectImplForAtlas(std::vector<int> selfBuffKinds) {
  Stage()->ShowOwnBuffs(std::move(selfBuffKinds));
  co_await Stage()->PresentationWait(FOLLOW_UP_SECONDS);
}

}  // namespace olvane
