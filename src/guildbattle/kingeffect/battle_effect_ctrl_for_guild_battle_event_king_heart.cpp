/*
 * Runs the dragon-break sequences as coroutines: the summoning, which asks the server first, and
 * two strikes, one that moves a Vuvevu display and one that moves an Atlas display. Each sequence
 * takes a hold on the screen before its first wait and gives it back through a ReleaseOnce. A
 * strike takes its values from a GuildBattleLog, loads the cut-in textures, dresses a dragon made
 * from the template, starts an animator state and then goes on by timers alone. Nothing reports
 * back from the animation, so the waits have to match the clips.
 */
#include "assets/image_download_manager.h"
#include "engine/animation/animator.h"
#include "framework/ks_const.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/effect_steps.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_base.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_vuvevu.h"
#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"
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

// The dragon breaks against a king: the summoning when the player invokes one, and the dragon's strike when one fires.
namespace olvane {

namespace {

constexpr float PREPARE_SECONDS = 4;
constexpr float PREPARE_CLOSE_SECONDS = 0.5f;
constexpr float PREPARE_SCALE = 0.006f;
// The Atlas strike waits this long whichever state it plays, where the other strike measures its
// clip. If no follow-up comes, the dragon is destroyed right after it, so a longer state would be
// cut short.
constexpr float ATLAS_DRAGON_SECONDS = 2.9f;
constexpr float DAMAGE_NUMBER_DELAY = 0.6f;
constexpr float FOLLOW_UP_SECONDS = 1.0f;
constexpr float DISPLAY_LIFE = 2;
// The part of the clip that plays before the blow lands. For a clip of 3 seconds the king is hit
// at 2.7, and the remaining 0.3 follow; the two waits add up to the clip length.
constexpr float STRIKE_SHARE = 0.9f;

void PlayCommonSE(int id) { AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, id); }

// Null when there is no data manager or no battle. The status serves only to choose the path of
// the name labels.
Rec<GuildBattleStatus> OwnStatus() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  return state && state->GuildBattle ? state->GuildBattle->Status : nullptr;
}

// Takes the first state of that name that carries a clip, and reads the clip's plain length
// without regard to playback speed. The 0 for an unknown state shrinks both share waits to
// nothing, so the blow follows at once and the sequence still finishes.
float ClipLength(const Ref<Animator>& animator, const char* state) {
  for (const AnimatorState& each : animator->States()) {
    if (each.name == state && each.clip) return each.clip->length;
  }
  return 0;
}

// An effect without an animator is left as it is; the caller's timers run all the same.
void PlayState(const Ref<SceneObject>& effect, const char* state) {
  if (const Ref<Animator> animator = effect->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play(state, 0);
  }
}

// Ends at once for a null beast, so a strike can wait on the sub dragon's load without asking
// whether there is one. The parameters are taken by value because the coroutine outlives the call
// that starts it.
Routine Download(Host host, Rec<Beast> beast) {
  if (beast)
    co_await Ended(ImageDownloadManager::DownloadTexture(CreateImageInfo(beast, BEAST_PING_TYPE::Cutin, false)));
}

}  // namespace

// What is shown depends on who watches. A break that only buffs is None for a player it did not
// buff, and one that attacks and buffs becomes a plain Attack for that player: the damage number
// appears, the buff display does not.
BattleEffectCtrlForGuildBattleEventKing::HeartEffectCategory BattleEffectCtrlForGuildBattleEventKing::CategoryOf(
    const GuildBattleLog& log, bool ownBuff) {
  if (log.IsBuffHeart()) return ownBuff ? HeartEffectCategory::Buff : HeartEffectCategory::None;
  if (log.IsHeart()) return HeartEffectCategory::Attack;
  if (log.IsAttackBuffHeart()) return ownBuff ? HeartEffectCategory::AttackBuff : HeartEffectCategory::Attack;
  return HeartEffectCategory::None;
}

// The phase numbers do not run from weak to strong: a plain attack is phase 3, while attack with
// buff is phase 2. None falls to the default, which still has a state to play.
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

// The hold is taken before the request, so the screen stays held while the server answers. A test
// run skips the request and leaves beastSkillId unused. On a missing answer or one with errors the
// routine leaves before anything is shown, and onEnd is not called.
Routine BattleEffectCtrlForGuildBattleEventKing::InvokeHeartReadyImpl(std::int64_t beastSkillId, bool isTest,
                                                                      bool isSub, Action onEnd) {
  // However this ends, the screen is given back once.
  const ReleaseOnce unblock = hold();
  if (!isTest) {
    const Data answer = co_await (isSub ? GuildBattlesApi::ActionSubbreakForGuildBattleEventKing(beastSkillId)
                                        : GuildBattlesApi::ActionHeartForGuildBattleEventKing(beastSkillId));
    if (!answer.HasValue() || ApiCommon::CarriesErrors(answer)) co_return;
  }

  PlayRoot("RootUIDragonPrepareOpen");
  if (const Ref<KingDragonInfoCtrlBase> king = KingDisplay()) king->OutOfScreenFor3DObject();
  Kcliff->SetActive(true);
  // The preparation brings its own camera.
  if (const Ref<KingDragonInfoCtrlBase> king = KingDisplay()) king->CameraControlOff();
  const Ref<SceneObject> prepare =
      KsCommon::AddChild(Object(), isSub ? SubDragonPrepareTemplate : DragonPrepareTemplate);
  prepare->SetLocalScale(PREPARE_SCALE);
  prepare->SetLocalEuler({0, 180, 0});
  // Runs beside the wait below and does not lengthen it.
  delayAction(Timing().DelayPlayDragonReadySE, [] { PlayCommonSE(7); });
  co_await Seconds(PREPARE_SECONDS);
  PlayRoot("RootUIDragonPrepareClose");
  co_await Seconds(PREPARE_CLOSE_SECONDS);

  // Takes back the opening steps. The display is looked up again instead of being kept from before
  // the 4.5 seconds of waiting, as it may have changed or gone by then.
  if (const Ref<KingDragonInfoCtrlBase> now = KingDisplay()) now->InOfScreenFor3DObject();
  Kcliff->SetActive(false);
  if (const Ref<KingDragonInfoCtrlBase> king = KingDisplay()) king->CameraControlOn();
  prepare->Destroy();
  // Released before the callback, so onEnd already finds this hold gone.
  unblock();
  if (onEnd) onEnd();
}

void BattleEffectCtrlForGuildBattleEventKing::HeartEffectForLog(const Rec<GuildBattleLog>& log) {
  if (!log) return;
  // Damage to the barrier counts in the number shown: 900 to the king and 100 to the barrier give
  // 1000.
  const std::int64_t damage = SumOf(log->Damages) + SumOf(log->BarrierDamages);
  Rec<Subbreak> sub;
  std::optional<std::int64_t> subBeastId;
  std::optional<int> subLevel;
  if (log->IsAndSubBreak()) {
    if (log->SubbreakId) sub = Subbreak::Find(*log->SubbreakId);
    subBeastId = log->SubbreakBeastId;
    subLevel = log->ReactingSubbreakLevel;
  }
  // The routine is started and not waited for. Whether a sub dragon is shown hangs on the Subbreak
  // record alone: with an id that finds nothing, the strike plays as a single one.
  heartEffectImpl(log->Heart(), log->CardId, log->Level.value_or(0), damage, sub, subBeastId, subLevel, {});
}

Routine BattleEffectCtrlForGuildBattleEventKing::heartEffectImpl(Rec<Heart> heart, std::int64_t beastId, int level,
                                                                 std::int64_t damageValue, Rec<Subbreak> subBeastSkill,
                                                                 std::optional<std::int64_t> subBeastId,
                                                                 std::optional<int> subBeastSkillLevel, Action onEnd) {
  // Ties onEnd to the release, so it runs after the hold is given back, even if the strike stops
  // early. The summoning differs: there only a full run reaches onEnd.
  const ReleaseOnce unblock(Bind(this, [given = hold(), onEnd] {
    given();
    if (onEnd) onEnd();
  }));
  const Rec<GuildBattleStatus> status = OwnStatus();
  const Rec<Beast> beast = Beast::Find(beastId);
  const bool sub = static_cast<bool>(subBeastSkill);
  const Rec<Beast> subBeast = sub && subBeastId ? Beast::Find(*subBeastId) : nullptr;
  // Both loads are started before either is waited for, so the pause is as long as the slower one
  // and not the sum.
  const Routine mainLoad = Download(this, beast);
  const Routine subLoad = Download(this, subBeast);
  co_await Ended(mainLoad);
  co_await Ended(subLoad);

  const Ref<SceneObject> dragon = KsCommon::AddChild(scrollView(), DragonInvokePeriodKouryuu1Template);
  dragon->SetLocalScale(DragonInvokePeriodKouryuu1Template.Prototype()->LocalScale());
  EffectSteps::ShowHeartName(dragon, EffectSteps::HeartNamePath(status, false), heart ? heart->Label : "", level);
  EffectSteps::ShowDragonPicture(dragon, "Dragon/Texture", beast, false);
  if (sub) {
    EffectSteps::ShowHeartName(dragon, EffectSteps::HeartNamePath(status, true), subBeastSkill->Label,
                               subBeastSkillLevel);
    EffectSteps::ShowDragonPicture(dragon, "Dragon_Sub/Texture_Sub", subBeast, false);
  }
  EffectSteps::PlayDragonSizeSE(this, Timing(), beast ? beast->EvolStep : 0);

  const char* kind = sub ? ANIMATOR_KIND_PLAYER_INSTANT_SUB : ANIMATOR_KIND_PLAYER_INSTANT;
  const Ref<Animator> animator = dragon->Get<Animator>();
  const float length = animator ? ClipLength(animator, kind) : 0;
  PlayState(dragon, kind);
  co_await Seconds(STRIKE_SHARE * length);
  // Only a Vuvevu display flinches; without one the explosion and the number still appear.
  if (const Ref<KingDragonInfoCtrlForVuvevu> vuvevu = VuvevuDisplay()) vuvevu->PlayDamageMotion();
  KsCommon::AddChild(scrollView(), EfExplosionKouryuu1Template);
  co_await Seconds((1 - STRIKE_SHARE) * length);
  co_await Seconds(0.5f);
  ShowDamageNumber(damageValue);
  dragon->Destroy();
  unblock();
}

void BattleEffectCtrlForGuildBattleEventKing::HeartEffectForAtlas(const Rec<GuildBattleLog>& log) {
  if (log) heartEffectImplForAtlas(log);
}

// Unlike the other strike, this one reads the log itself, because the category and the buff
// display need more than a damage sum. The dragon hangs under the effect root at scale 1, not in
// the scroll view.
Routine BattleEffectCtrlForGuildBattleEventKing::heartEffectImplForAtlas(Rec<GuildBattleLog> log) {
  const ReleaseOnce unblock = hold();
  const int subLevel = log->ReactingSubbreakLevel.value_or(1);
  const Rec<GuildBattleStatus> status = OwnStatus();
  const Rec<Beast> beast = Beast::Find(log->CardId);
  const bool sub = log->IsAndSubBreak();
  const Rec<Beast> subBeast = sub ? Beast::Find(*log->SubbreakBeastId) : nullptr;
  const Routine mainLoad = Download(this, beast);
  const Routine subLoad = Download(this, subBeast);
  co_await Ended(mainLoad);
  co_await Ended(subLoad);

  const Ref<SceneObject> dragon = KsCommon::AddChild(_13UIEffectRoot, DragonInvokePeriodKouryuu1Template);
  dragon->SetLocalScale(1);
  const Rec<Heart> heart = log->Heart();
  EffectSteps::ShowHeartName(dragon, EffectSteps::HeartNamePath(status, false), heart ? heart->Label : "", log->Level);
  EffectSteps::ShowDragonPicture(dragon, "Dragon/Texture", beast, false);
  if (sub) {
    const Rec<Subbreak> subbreak = log->SubbreakId ? Subbreak::Find(*log->SubbreakId) : nullptr;
    EffectSteps::ShowHeartName(dragon, EffectSteps::HeartNamePath(status, true), subbreak ? subbreak->Label : "",
                               subLevel);
    EffectSteps::ShowDragonPicture(dragon, "Dragon_Sub/Texture_Sub", subBeast, false);
  }
  EffectSteps::PlayDragonSizeSE(this, Timing(), beast ? beast->EvolStep : 0);

  const std::int64_t damage = SumOf(log->Damages) + SumOf(log->BarrierDamages);
  bool ownBuff = false;
  std::vector<int> ownKinds;
  const Rec<User> me = User::Me();
  const Rec<GuildUser> mine = me ? me->GuildUser() : nullptr;
  // Looks for the player's own entry by guild user id. An entry with an empty list of kinds still
  // counts as a buff; with no user or guild user, ownBuff stays false.
  for (const auto& [member, kinds] : log->GuildUserBuffKinds()) {
    if (member && mine && member->Id == mine->Id) {
      ownBuff = true;
      ownKinds = kinds;
      break;
    }
  }
  const HeartEffectCategory category = CategoryOf(*log, ownBuff);
  PlayState(dragon, CategoryState(category, sub));
  co_await Seconds(ATLAS_DRAGON_SECONDS);
  // AttackBuff passes through both branches, the attack first. Its waits come to 2.9 + 0.6 + 1.0 +
  // 1.0 = 5.5 seconds before the dragon goes; None goes after 2.9.
  if (category == HeartEffectCategory::Attack || category == HeartEffectCategory::AttackBuff) {
    co_await attackEffectImplForAtlas(damage);
  }
  if (category == HeartEffectCategory::Buff || category == HeartEffectCategory::AttackBuff) {
    co_await buffEffectImplForAtlas(ownKinds);
  }
  dragon->Destroy();
  unblock();
}

Routine BattleEffectCtrlForGuildBattleEventKing::attackEffectImplForAtlas(std::int64_t damageValue) {
  // The king flinches first and the number follows 0.6 seconds later. Without an Atlas display
  // only the motion is left out.
  if (const Ref<KingDragonInfoCtrlForAtlas> atlas = AtlasDisplay()) atlas->PlayDamageMotion(0);
  co_await Seconds(DAMAGE_NUMBER_DELAY);
  ShowDamageNumber(damageValue);
  co_await Seconds(FOLLOW_UP_SECONDS);
}

Routine BattleEffectCtrlForGuildBattleEventKing::buffEffectImplForAtlas(std::vector<int> selfBuffKinds) {
  const Ref<SceneObject> display = KsCommon::AddChild(_13UIBuffEffectRoot, PlayerBuffEffectTemplate_L, {-50, -75, 0});
  KsCommon::MoveDown(display, _13UIEffectRoot->LocalPosition().y);
  EffectSteps::SetBuffEffectItem(display, std::move(selfBuffKinds));
  PlayCommonSE(2);
  // The display lives for 2 seconds but the routine waits 1, so the buffs stay on for about a
  // second after the dragon is gone and the screen is released.
  display->Destroy(DISPLAY_LIFE);
  co_await Seconds(FOLLOW_UP_SECONDS);
}

Ref<SceneObject> BattleEffectCtrlForGuildBattleEventKing::ShowDamageNumber(std::int64_t value) {
  return EffectSteps::ShowDamageNumber(_13UIEffectRoot, DamagePlayerSkillTemplate, value);
}

}  // namespace olvane
