/*
 * Shows the total damage, then runs the return of the figures' view and the flight of the light
 * side by side as separate coroutines. The right to enable the UI travels with the light and is
 * used when it arrives.
 */
#include "assets/resource_util.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/effect_steps.h"
#include "guildbattle/effect/guild_effect_manager.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "shell/labels/sprite_label.h"
#include "shell/sound/audio_manager.h"

// The damage count after a 3D effect, and the light that carries the battle points to their counter.
namespace olvane {

namespace {

constexpr char BP_LIGHT[] = "Battle/Common/Hit/ef_BPAdd00";
constexpr char BP_BURST[] = "Battle/Common/Hit/ef_BPAdd01";

}  // namespace

void BattleEffectCtrl::showBP(std::shared_ptr<EffectParameter> ep, ReleaseOnce enableUI) {
  EffectSteps::ShowDamageNumber(_13UIEffectRoot, DamagePlayerSkillTemplate, ep->GetTotalDamage());
  AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, 19);
  returnCharaView();
  showBPGainLight(std::move(enableUI));
}

Routine BattleEffectCtrl::returnCharaView() {
  co_await Seconds(Timing().DelayReturnCharaView);
  PlayRoot("RootUIReturnCharaView");
}

Routine BattleEffectCtrl::showBPGainLight(ReleaseOnce enableUI) {
  co_await Seconds(Timing().DelayShowBPGainLightEffect);
  // At least three points are needed: the first gives the starting height and the third the place
  // of the burst, and at() throws on a shorter list.
  const std::vector<Vec2> points = Timing().BPGainLightPoints;
  const Ref<SceneObject> light = KsCommon::AddChild(_13UIEffectRoot, ResourceUtil::LoadTemplate(BP_LIGHT));
  light->SetLocalY(points.at(0).y);
  co_await Seconds(Timing().DelayMovingBPGainLightEffect);
  co_await GuildEffectManager::MoveAlongBezier(this, light, points, Timing().DurationMovingBPGainLightEffect);
  // The UI is released only after the flight has ended, just before the counter's animation
  // starts.
  enableUI();
  PlayRoot("RootUIBPPlayerCountUp");
  light->Destroy();
  KsCommon::AddChild(_13UIEffectRoot, ResourceUtil::LoadTemplate(BP_BURST), Vec3(points.at(2), 0));
}

}  // namespace olvane
