/*
 * Prepares the opening templates over several frames, so that their first use does not have to do
 * all that work at once.
 */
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
    // A template left unset is skipped, and each of the others is stepped until done before the
    // next begins, with a frame between steps.
    if (!made) continue;
    Template::Preparation preparation(made);
    while (preparation.Step()) co_await NextFrame();
  }
  co_await setStgEnemiesTexture();
}

}  // namespace olvane
