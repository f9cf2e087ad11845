#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "guildbattle/effect/effect_steps.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "model/units/card.h"
#include "model/units/skill.h"
#include "shell/sound/audio_manager.h"

// The combo cut-in that opens an action, and the skill's name.
namespace olvane {

Routine BattleEffectCtrl::ReadAhead() {
  std::vector<Template> opening = SkillCutinComboTemplates;
  opening.push_back(SkillCutinChainTemplate);
  opening.push_back(SkillNameTemplate);
  for (const Template& made : opening) {
    if (!made) continue;
    Template::Preparation preparation(made);
    while (preparation.Step()) co_await NextFrame();
  }
  co_await setStgEnemiesTexture();
}

Routine BattleEffectCtrl::phase1(std::shared_ptr<EffectParameter> ep) {
  EffectSteps::CutinParts parts{
      .parent = _13UIEffectRoot,
      .chain = SkillCutinChainTemplate,
      .combos = SkillCutinComboTemplates,
      .timing = &Timing(),
      .waitFaceLoad = WaitCutinFaceLoad,
      .showSkillName = Bind(this, [this, ep](float extraDelay) { showSkillName(ep, extraDelay); }),
  };
  co_await EffectSteps::PlayCutin(this, std::move(parts), ep);
}

Routine BattleEffectCtrl::setComboCutinFace(Ref<SceneObject> cutin, std::vector<std::int64_t> cardIds, bool isMagic) {
  co_await EffectSteps::SetComboCutinFace(this, std::move(cutin), std::move(cardIds), isMagic, WaitCutinFaceLoad);
}

Template BattleEffectCtrl::getCutinComboTemplate(int count) const {
  return EffectSteps::CutinComboTemplate(SkillCutinComboTemplates, count);
}

float BattleEffectCtrl::getCiComboWaitSecs(int count, bool isMagic, const Rec<Skill>& skill) const {
  return EffectSteps::CutinWaitSeconds(Timing(), count, isMagic, skill);
}

void BattleEffectCtrl::showSkillName(std::shared_ptr<EffectParameter> ep, float extraDelay) {
  delayAction(Timing().DelayShowSkillName + extraDelay, Bind(this, [this, ep] {
                skillName = EffectSteps::ShowSkillName(_13UIEffectRoot, SkillNameTemplate, ep->GetSkill());
              }));
}

void BattleEffectCtrl::hideSkillName(float delay) {
  if (!skillName) return;
  delayAction(delay, Bind(this, [this, panel = skillName] {
                if (!panel) return;
                if (skillName == panel) skillName = nullptr;
                EffectSteps::RetireSkillName(panel);
              }));
}

}  // namespace olvane
