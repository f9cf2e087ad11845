/*
 * Shows the figures and icons around an action, most of them as short-lived children of the
 * stage's UI roots. showBP puts up the total and starts two timers that run beside the main
 * sequence. showBuffEffect drives effect2DPhase3, which shows heals first and buffs second, and
 * only those that reached the player. damageCount remembers the last action's number so that
 * ClearDamageNumber can take it away.
 */
#include "base/log.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/effect_steps.h"
#include "guildbattle/effect/skill_effect_setting.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"
#include "model/guild/guild_user.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "shell/sound/audio_manager.h"

// What the king battle's stage shows around an action: the cut-in's faces and wait, the skill's name, the damage
// number, and the heals and buffs that reached the player.
namespace olvane {

namespace {

// Seconds that a heal or buff display and a 2D skill effect stay before they are destroyed.
constexpr float DISPLAY_LIFE = 2;
const Vec3 BUFF_DISPLAY_AT{-50, -75, 0};

constexpr const char* BARRIER_DAMAGE_PLATE = "bfx_barrier_damage_plate";
constexpr const char* HEART_DAMAGE_PLATE = "bfx_heart_damage_plate";

// The damage plate says 「総ダメージ」, the total of an action's hits; a figure that the barrier took says
// 「バリアダメージ」 instead, and one that a dragon break dealt 「ドラゴンブレイク」.
void NameDamage(const Ref<SceneObject>& shown, const char* plateSprite) {
  if (!shown) return;
  if (const Ref<SceneObject> plate = shown->Find("Count/Plate")) {
    if (const Ref<Sprite> sprite = plate->Get<Sprite>()) sprite->SetSprite(plateSprite);
  }
}

// Compares guild members by Id. Without a logged-in user or a guild membership the answer is
// false, so nothing is taken for the player's own.
bool IsMe(const Rec<GuildUser>& member) {
  const Rec<User> me = User::Me();
  const Rec<GuildUser> mine = me ? me->GuildUser() : nullptr;
  return member && mine && member->Id == mine->Id;
}

// Returns a pointer into the map, or null if the player is not in it. The map has to outlive the
// pointer, so callers keep it in a local variable and never pass a temporary.
template <class Map>
auto FindMine(const Map& map) -> decltype(&map.begin()->second) {
  for (const auto& [member, value] : map) {
    if (IsMe(member)) return &value;
  }
  return nullptr;
}

}  // namespace

float BattleEffectCtrlForGuildBattleEventKing::getComboEffectSec(int count) const {
  switch (count) {
    case 1: return 1.16f;
    case 2: return 1.25f;
    case 3: return 1.58f;
    case 4: return 1.75f;
    case 5: return 2.0f;
    // A count outside 1 to 5 is logged and then timed like a combo of five, so the cut-in still
    // ends.
    default: Log::Error("コンボカットインのコンボカード数が不正です"); return 2.0f;
  }
}

void BattleEffectCtrlForGuildBattleEventKing::showBP(std::shared_ptr<EffectParameter> ep, ReleaseOnce enableUI,
                                                     float waitTime) {
  // The barrier's figure is used only when no damage reached the king: 0 and 800 show 800 on the
  // barrier plate, while 300 and 800 show 300 on the usual one.
  std::optional<std::int64_t> shown;
  bool toBarrier = false;
  if (ep->GetTotalDamage() >= 1) {
    shown = ep->GetTotalDamage();
  } else if (ep->GetTotalBarrierDamage() >= 1) {
    shown = ep->GetTotalBarrierDamage();
    toBarrier = true;
  }
  damageCount = EffectSteps::ShowDamageNumber(_13UIEffectRoot, DamagePlayerSkillTemplate, shown);
  if (toBarrier) NameDamage(damageCount, BARRIER_DAMAGE_PLATE);
  AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, 19);
  // Neither routine is awaited, so both delays run side by side and showBP returns at once. The
  // release handle moves into the second one, which lifts the block after waitTime.
  returnCharaView();
  showBPGainLight(std::move(enableUI), waitTime);
}

Routine BattleEffectCtrlForGuildBattleEventKing::returnCharaView() {
  co_await Seconds(Timing().DelayReturnCharaView);
  screen.PlayRoot("RootUIReturnCharaView");
}

Routine BattleEffectCtrlForGuildBattleEventKing::showBPGainLight(ReleaseOnce enableUI, float waitTime) {
  co_await Seconds(waitTime);
  enableUI();
}

Routine BattleEffectCtrlForGuildBattleEventKing::showBuffEffect(std::shared_ptr<EffectParameter> ep) {
  buffEffectImplEnumerator = effect2DPhase3(ep);
  co_await buffEffectImplEnumerator;
  // The member is emptied at the end, so that it does not go on naming a routine that has
  // finished.
  buffEffectEnumerator = Routine();
}

Ref<SceneObject> BattleEffectCtrlForGuildBattleEventKing::ShowPlayerDisplay(const Template& display, Vec3 at) {
  const Ref<SceneObject> shown = KsCommon::AddChild(_13UIBuffEffectRoot, display, at);
  // The display hangs under the buff root but is shifted by the effect root's height, so moving
  // _13UIEffectRoot moves these displays as well.
  KsCommon::MoveDown(shown, _13UIEffectRoot->LocalPosition().y);
  shown->Destroy(DISPLAY_LIFE);
  return shown;
}

void BattleEffectCtrlForGuildBattleEventKing::ShowOwnBuffs(std::vector<int> kinds) {
  EffectSteps::SetBuffEffectItem(ShowPlayerDisplay(PlayerBuffEffectTemplate_L, BUFF_DISPLAY_AT), std::move(kinds));
  AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, 2);
}

Ref<SceneObject> BattleEffectCtrlForGuildBattleEventKing::ShowDamageNumber(std::int64_t value, bool toBarrier,
                                                                           bool ofBreak) {
  const Ref<SceneObject> shown = EffectSteps::ShowDamageNumber(_13UIEffectRoot, DamagePlayerSkillTemplate, value);
  // The barrier plate wins if both flags are set. The number is only returned, not stored: a
  // caller that wants ClearDamageNumber to reach it has to keep it in damageCount, as
  // FinishSkipped does.
  if (toBarrier) {
    NameDamage(shown, BARRIER_DAMAGE_PLATE);
  } else if (ofBreak) {
    NameDamage(shown, HEART_DAMAGE_PLATE);
  }
  return shown;
}

void BattleEffectCtrlForGuildBattleEventKing::ClearDamageNumber() {
  if (damageCount) damageCount->Destroy();
}

Routine BattleEffectCtrlForGuildBattleEventKing::effect2DPhase3(std::shared_ptr<EffectParameter> ep) {
  const GuildUserAmounts heals = ep->HealTargets();
  if (!heals.empty()) {
    // The wait below runs even if the player is not among those healed, so the action takes
    // equally long on every member's screen. An action with heals and buffs waits
    // DelayDebuffEffect twice, one with neither ends at once.
    if (FindMine(heals)) ShowPlayerDisplay(HealPlayerHpTemplate, Vec3(0));
    co_await Seconds(Timing().DelayDebuffEffect);
  }
  const GuildUserGainKinds buffs = ep->BuffKinds();
  if (buffs.empty()) {
    buffEffectImplEnumerator = Routine();
    co_return;
  }
  if (const std::vector<int>* mine = FindMine(buffs)) ShowOwnBuffs(*mine);
  co_await Seconds(Timing().DelayDebuffEffect);
  buffEffectImplEnumerator = Routine();
}

Routine BattleEffectCtrlForGuildBattleEventKing::effect2DPhase3ForTest(std::shared_ptr<EffectParameter> /*ep*/) {
  const Ref<SceneObject> heal = ShowPlayerDisplay(HealPlayerHpTemplate, Vec3(0));
  // Replaces the position given by ShowPlayerDisplay with the template's own, lowered by the
  // effect root's height.
  heal->SetLocalPosition(HealPlayerHpTemplate.Prototype()->LocalPosition() -
                         Vec3(0, _13UIEffectRoot->LocalPosition().y, 0));
  co_await Seconds(Timing().DelayDebuffEffect);
  ShowOwnBuffs({1, 2, 3});
  co_await Seconds(Timing().DelayDebuffEffect);
  buffEffectImplEnumerator = Routine();
}

Routine BattleEffectCtrlForGuildBattleEventKing::effect2DPhase1(std::shared_ptr<EffectParameter> ep) {
  const GuildUserAmounts targets = TargetsFor2D(*ep);
  if (targets.empty()) co_return;
  const Template effect = ep->GetSkillEffectTemplate();
  if (!effect) co_return;
  const float delay = DelayBuffHealFor2D(effect);
  const Rec<Skill> skill = ep->GetSkill();
  if (skill) AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::T2D, skill->GetSEId());
  const bool allTargets = skill && skill->ParticleKind == static_cast<int>(Skill::PARTICLE_KIND::AllTarget2d);
  // An effect for all targets is one picture for the whole group; otherwise each target gets a
  // copy, so three targets make three. Without a skill the copies are still made, but no sound
  // plays.
  const int copies = allTargets ? 1 : static_cast<int>(targets.size());
  for (int k = 0; k < copies; k++) KsCommon::AddChild(_13UISkillEffectRoot, effect, Vec3(0))->Destroy(DISPLAY_LIFE);
  co_await Seconds(delay);
}

Routine BattleEffectCtrlForGuildBattleEventKing::effect2DPhase1ForTest(std::shared_ptr<EffectParameterForTest> ep) {
  co_await effect2DPhase1(std::move(ep));
}

Routine BattleEffectCtrlForGuildBattleEventKing::appearTargetEnemiesForTest(int /*targetCount*/,
                                                                            std::vector<int> /*cardIds*/) {
  // Both arguments are ignored; the routine only lets one frame pass.
  co_await NextFrame();
}

}  // namespace olvane
