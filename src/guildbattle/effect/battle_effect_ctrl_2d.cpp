#include <algorithm>

#include "base/log.h"
#include "common/stage/blink_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "framework/transform_util.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/effect_steps.h"
#include "guildbattle/effect/skill_effect_setting.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "shell/sound/audio_manager.h"

// The 2D effects of heals and buffs, and the labels that name the values each member gained or lost.
namespace olvane {

namespace {

constexpr float EFFECT_LIFE = 2;
constexpr float DEBUFF_HOLD = 1.3f;

bool IsEnemyMember(const Rec<GuildUser>& member) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  return state && state->GuildBattle && member && state->GuildBattle->IsEnemy(member);
}

int DisplayNoOf(const Rec<GuildUser>& member) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  return state && state->GuildBattle && member ? state->DisplayNo(member) : -1;
}

}  // namespace

Ref<SceneObject> BattleEffectCtrl::Show2DEffectMask() { return KsCommon::AddChild(CutinView(), _2DEffectMaskTemplate); }

Vec3 BattleEffectCtrl::buffEffectPosition(bool isEnemy, int no) const {
  if (no < 0) {
    Log::Info("noの値が不正です" + std::to_string(no));
    no = 0;
  }
  const auto& own = isEnemy ? screen.EnemyEfGenes : screen.PlayerEfGenes;
  const auto& stage = isEnemy ? stageEnemyEfGenes : stagePlayerEfGenes;
  const auto& anchors = own.empty() ? static_cast<const std::vector<Ref<SceneObject>>&>(stage) : own;
  return TransformUtil::PositionFromOrigin(anchors.at(no));
}

Template BattleEffectCtrl::getBuffEffectTemplate(bool isBuff, bool isEnemy, int no) const {
  const bool large = no == 0;
  if (isBuff) {
    if (isEnemy) return large ? EnemyBuffEffectTemplate_L : EnemyBuffEffectTemplate_S;
    return large ? PlayerBuffEffectTemplate_L : PlayerBuffEffectTemplate_S;
  }
  if (isEnemy) return large ? EnemyDeBuffEffectTemplate_L : EnemyDeBuffEffectTemplate_S;
  return large ? PlayerDeBuffEffectTemplate_L : PlayerDeBuffEffectTemplate_S;
}

Routine BattleEffectCtrl::effect2DPhase1(std::shared_ptr<EffectParameter> ep) {
  const Rec<Skill> skill = ep->GetSkill();
  const GuildUserAmounts targets = TargetsFor2D(*ep);
  if (targets.empty()) co_return;
  const Template effect = ep->GetSkillEffectTemplate();
  if (!effect) co_return;
  const float delay = DelayBuffHealFor2D(effect);
  if (skill) AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::T2D, skill->GetSEId());
  if (skill && skill->ParticleKind == static_cast<int>(Skill::PARTICLE_KIND::AllTarget2d)) {
    KsCommon::AddChild(_13UISkillEffectRoot, effect, buffEffectPosition(false, 0))->Destroy(EFFECT_LIFE);
  } else {
    for (const auto& [member, value] : targets) {
      const bool enemy = IsEnemyMember(member);
      int no = DisplayNoOf(member);
      if (no < 0 || no > 4) no = 0;
      if (skill && skill->IsHeal() && value < 0 && !enemy && no < static_cast<int>(screen.Players.size())) {
        if (const Ref<BlinkCtrl> blink = screen.Players[no]->Get<BlinkCtrl>()) blink->Reborn();
      }
      KsCommon::AddChild(_13UISkillEffectRoot, effect, buffEffectPosition(enemy, no))->Destroy(EFFECT_LIFE);
    }
  }
  co_await Seconds(delay);
}

Routine BattleEffectCtrl::effect2DPhase1ForTest(std::shared_ptr<EffectParameterForTest> ep) {
  GuildUserAmounts targets = ep->HealTargets();
  if (targets.empty()) targets = ep->BuffTargets();
  const Template effect = ep->GetSkillEffectTemplate();
  if (targets.empty() || !effect) co_return;
  const float delay = DelayBuffHealFor2D(effect);
  const Rec<Skill> skill = ep->GetSkill();
  if (skill) AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::T2D, skill->GetSEId());
  if (skill && skill->ParticleKind == static_cast<int>(Skill::PARTICLE_KIND::AllTarget2d)) {
    KsCommon::AddChild(_13UISkillEffectRoot, effect, buffEffectPosition(false, 0))->Destroy(EFFECT_LIFE);
  } else {
    for (int k = 0; k < static_cast<int>(targets.size()); k++) {
      KsCommon::AddChild(_13UISkillEffectRoot, effect, buffEffectPosition(true, k >= 5 ? 0 : k))->Destroy(EFFECT_LIFE);
    }
  }
  co_await Seconds(delay);
}

Routine BattleEffectCtrl::showBuffEffect(std::shared_ptr<EffectParameter> ep) {
  co_await NextFrame();
  if (const auto test = std::dynamic_pointer_cast<EffectParameterForTest>(ep)) {
    if (!_2DEffectMask && test->ShowBuffAndDebuffEffect) _2DEffectMask = Show2DEffectMask();
    buffEffectImplEnumerator = effect2DPhase3ForTest(test);
  } else {
    if (!_2DEffectMask && !ep->BuffTargets().empty()) _2DEffectMask = Show2DEffectMask();
    buffEffectImplEnumerator = effect2DPhase3(ep);
  }
  co_await buffEffectImplEnumerator;
  if (_2DEffectMask) {
    if (const Ref<Animator> animator = _2DEffectMask->Get<Animator>()) {
      animator->SetEnabled(true);
      animator->Play("End");
    }
    _2DEffectMask->Destroy(EFFECT_LIFE);
  }
  buffEffectEnumerator = Routine();
}

void BattleEffectCtrl::ShowLabels(const GuildUserGainKinds& kinds, bool isBuff, int sound) {
  for (const auto& [member, list] : kinds) {
    const bool enemy = IsEnemyMember(member);
    const int no = DisplayNoOf(member);
    if (no < 0 || no > 4) continue;
    const Ref<SceneObject> label = KsCommon::AddChild(_13UIBuffEffectRoot, getBuffEffectTemplate(isBuff, enemy, no));
    const Vec3 at = buffEffectPosition(enemy, no);
    label->SetLocalPosition({at.x, at.y - _13UIEffectRoot->LocalPosition().y, at.z});
    setBuffEffectItem(label, list);
    PlayCommonSE(sound);
    label->Destroy(EFFECT_LIFE);
  }
}

Routine BattleEffectCtrl::effect2DPhase3(std::shared_ptr<EffectParameter> ep) {
  const GuildUserGainKinds buffs = ep->BuffKinds();
  if (!buffs.empty()) {
    ShowLabels(buffs, true, 2);
    co_await Seconds(Timing().DelayDebuffEffect);
  }
  const GuildUserGainKinds debuffs = ep->DebuffKinds();
  if (!debuffs.empty()) {
    ShowLabels(debuffs, false, 3);
    co_await Seconds(DEBUFF_HOLD);
  }
  buffEffectImplEnumerator = Routine();
}

Routine BattleEffectCtrl::effect2DPhase3ForTest(std::shared_ptr<EffectParameterForTest> ep) {
  if (!ep->ShowBuffAndDebuffEffect) {
    co_await NextFrame();
    co_return;
  }
  for (const bool buff : {true, false}) {
    for (int no = 0; no < 5; no++) {
      const Ref<SceneObject> label = KsCommon::AddChild(_13UIBuffEffectRoot, getBuffEffectTemplate(buff, !buff, no),
                                                        buffEffectPosition(!buff, no));
      setBuffEffectItem(label, {1});
      PlayCommonSE(buff ? 2 : 3);
      label->Destroy(EFFECT_LIFE);
    }
    co_await Seconds(buff ? Timing().DelayDebuffEffect : DEBUFF_HOLD);
  }
}

void BattleEffectCtrl::setBuffEffectItem(const Ref<SceneObject>& label, std::vector<int> kinds) const {
  EffectSteps::SetBuffEffectItem(label, std::move(kinds));
}

}  // namespace olvane
