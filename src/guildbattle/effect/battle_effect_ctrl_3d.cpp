/*
 * Runs one long coroutine that builds a skill's clip inactive, wires its animation events, and
 * starts it once the UI has had time to leave. It raises the shared SkillEffectWaiting flag itself
 * and later blocks until other code lowers it. The reactions, their spacing and the delay before
 * the UI returns come from the global timings unless the clip carries a SkillEffectSetting that
 * overrides them. The last step is End3DPhase, while cameraReset is left behind as the way to
 * destroy the clip.
 */
#include <algorithm>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/world3d/quad.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/battle_effect_behaviours.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/skill_effect_setting.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "shell/sound/audio_manager.h"
#include "shell/tutorial/tutorial_manager.h"

// The 3D phase of an action: the UI slides away, the skill's clip plays before the figures, and at its signal the
// hit enemies react one after another.
namespace olvane {

namespace {

constexpr int MAX_HITS = 5;

void PlaySkill3DSE(const Rec<Skill>& skill, int count) {
  if (skill) AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::T3D, skill->GetSEId(), count);
}

void PlayTestSE(const std::string& name) {
  if (!name.empty()) AudioManager::PlaySE(name, 1, 1, false);
}

}  // namespace

Routine BattleEffectCtrl::phase2Impl(std::shared_ptr<EffectParameter> ep) {
  // The flag goes up before the clip exists, so a signal from the clip cannot be overwritten by
  // this line.
  SetSkillEffectWaiting(true);
  if (screen.RootAnimator) screen.RootAnimator->SetEnabled(true);
  int enemyCount = ep->GetTargetCount();
  const Rec<Skill> skill = ep->GetSkill();
  const auto test = std::dynamic_pointer_cast<EffectParameterForTest>(ep);
  const bool testSounds = test && !TutorialManager::NowTutorial();

  const Ref<SceneObject> effect = KsCommon::AddChild(DataRoot, ep->GetSkillEffectTemplate());
  effect->SetActive(false);
  const Ref<PlaySEOnAnimationEvent> seOnEvent = effect->Get<PlaySEOnAnimationEvent>();
  if (seOnEvent) seOnEvent->PlaySE.Add([skill] { PlaySkill3DSE(skill, 1); });
  if (const auto bg = effect->Get<ChangeBGVisibilityOnAnimationEvent>()) {
    bg->BGVisibilityChanged.Add(this, [background = Ref(stgBGRoot)](bool shown) {
      if (background) background->SetActive(shown);
    });
  }
  const Ref<PlayDamageReactionAnimation> customReaction = effect->Get<PlayDamageReactionAnimation>();
  if (customReaction) {
    // With five figures in the clip and three targets, figures 0 to 2 take the stage pictures'
    // materials and 3 and 4 are hidden.
    const auto& own = customReaction->StgEnemies();
    for (int i = 0; i < static_cast<int>(own.size()); i++) {
      own[i]->SetActive(i < enemyCount);
      if (i >= enemyCount) continue;
      const Ref<SceneObject> picture = own[i]->Find("RotateControl/Chara");
      const Ref<SceneObject> stage = figures.Picture(i);
      if (picture && stage) picture->Get<Quad>()->SetMaterial(stage->Get<Quad>()->GetMaterial());
    }
    hideTargetEnemies();
  }
  cameraReset = [effect] {
    if (effect) effect->Destroy();
  };

  PlayRoot("RootUIEscape");
  co_await Seconds(Timing().DelayShow3DSkillEffect);

  enable3DSkillEffectSKip = true;
  effect->SetActive(true);
  if (const Ref<Animator> animator = effect->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play("SkillAnim", 0);
  }
  if (testSounds) {
    PlayTestSE(test->SE1_FILENAME());
  } else if (!seOnEvent) {
    // A clip with a sound event plays the skill's sound from its handler, so starting it here too
    // would double it.
    PlaySkill3DSE(skill, 1);
  }
  co_await While([] { return SkillEffectWaiting(); });
  hideSkillName(Timing().DelayHideSkillName);

  // These are copies, so a clip's overrides last for this action only.
  std::vector<float> delays = Timing().DelayTimesShowSecondDamagedEffect;
  SkillEffectSetting::DamagedEffect family = Timing()._GlobalDamagedEffect;
  float uiDelay = Timing().DelayShowUI;
  if (const Ref<SkillEffectSetting> setting = effect->Get<SkillEffectSetting>()) {
    if (setting->UseCustomDelayTiemsShowSecondDamagedEffect) delays = setting->DelayTimesShowSecondDamagedEffect;
    if (setting->UseCustomDamagedEffect) family = setting->_DamagedEffect;
    if (setting->UseDelayShowUI) uiDelay = setting->_DelayShowUI;
  }

  // The cap keeps the row index within 0 to 4: seven targets use row 4, as five do.
  enemyCount = std::min(enemyCount, MAX_HITS);
  if (enemyCount >= 1) {
    const std::vector<EffectParameter::DamageTarget> targets = ep->DamageTargetList();
    const Ref<GuildDataManager> state = GuildDataManager::Instance();
    const bool allFront = state && state->GuildBattle && state->IsAllFront();
    int count = 0;
    // Hits after the first wait for their own delay: with delays of 0.2 and 0.3 and four hits,
    // they fall at 0, 0.2, 0.5 and again 0.5 seconds, as a missing delay counts as 0.
    for (const bool hit : hitEffectActiveIndexes.at(enemyCount - 1)) {
      if (!hit) continue;
      if (count > 0) co_await Seconds(count - 1 < static_cast<int>(delays.size()) ? delays[count - 1] : 0);
      const std::string reaction = EnumName(family) + std::to_string(Random::Range(1, 4));
      // A hit without a pair or a figure plays no reaction.
      if (count < static_cast<int>(targets.size())) {
        // With allFront the figure follows the hit order, otherwise the target's own index: a
        // first pair holding 3 plays on figure 0 or on figure 3.
        const int figure = allFront ? count : targets[count].first;
        if (!customReaction) figures.Play(figure, reaction);
      }
      if (count == 0) testSounds ? PlayTestSE(test->SE2_FILENAME()) : PlaySkill3DSE(skill, 2);
      count++;
    }
  }
  AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, 14);
  co_await Seconds(uiDelay);

  End3DPhase();
}

}  // namespace olvane
