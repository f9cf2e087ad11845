#include "guildbattle/effect/battle_effect_stage.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "base/per_run.h"
#include "engine/input/touch_area.h"
#include "engine/input/touches.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "guildbattle/effect/battle_effect_behaviours.h"
#include "guildbattle/effect/effect_steps.h"
#include "guildbattle/effect/skill_effect_setting.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "model/units/skill.h"
#include "shell/overlays/block_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

PerRun<bool> skillEffectWaiting;

// What an action puts over the page by itself, by the start of their names: the cut-ins, the skill's name, the damage
// number and the light of the battle points.
// A damage number already shown stays for its time, as it is what the action did, until a new cut-in takes the stage.
constexpr char DAMAGE_NUMBER[] = "DamagePlayerSkill";
constexpr std::array<std::string_view, 4> ACTION_PICTURES{"CutinCombo", "CutinChain", "SkillName", "ef_BPAdd"};

}  // namespace

DEFINE_COMPONENT(BattleEffectStage);

bool BattleEffectStage::SkillEffectWaiting() { return *skillEffectWaiting; }

void BattleEffectStage::SetSkillEffectWaiting(bool waiting) { *skillEffectWaiting = waiting; }

void BattleEffectStage::Awake() {
  if (SkillCutinComboTemplates.size() < 5) SkillCutinComboTemplates.resize(5);
  const Ref<SceneObject> taps = skipHint ? skipHint->FindById("SkipTaps") : nullptr;
  skipTaps = taps ? taps->Get<TouchArea>() : nullptr;
  skipBand = skipHint ? skipHint->FindById("SkipBand") : nullptr;
  if (skipTaps) {
    skipTaps->onClick.Add(this, [this] {
      // The tap was aimed at the band: it skips what still plays, and what lies under the band never has it.
      TouchArea::UseTap();
      if (sequence.IsRunning()) SkipEffect();
      if (presentations > 0) hurried = true;
    });
  }
  HearTheBlocker();
}

// A presentation holds the blocker, which lies over the band and keeps the taps for what lies beneath: one on the
// band's place is the band's. The blocker may come after the stage, as when the battle's scene opens first.
void BattleEffectStage::HearTheBlocker() {
  const Ref<TouchArea> blocker = BlockManager::Blocker();
  if (!blocker || blocker == heardBlocker) return;
  heardBlocker = blocker;
  blocker->onPress.Add(this, [this] { TakeBandPress(); });
  blocker->onClick.Add(this, [this] { TakeBandTap(); });
}

bool BattleEffectStage::TakeBandPress() {
  bandHasTheTouch = presentations > 0 && skipBand && skipBand->ActiveInHierarchy() && skipTaps &&
                    Placement(*skipTaps->Object()).Bounds().Contains(Touches::Pointer());
  // The touch hurries as it comes down: the cover may go before it lifts, and the tap with it.
  if (bandHasTheTouch) hurried = true;
  return bandHasTheTouch;
}

bool BattleEffectStage::TakeBandTap() {
  // A touch that came down on the band is its own, though what it hurried has ended as it lifted.
  if (!std::exchange(bandHasTheTouch, false) && !TakeBandPress()) return false;
  bandHasTheTouch = false;
  TouchArea::UseTap();
  return true;
}

ReleaseOnce BattleEffectStage::PresentationPlays() {
  ++presentations;
  return ReleaseOnce([self = Ref(this)] {
    if (!self) return;
    self->presentations = std::max(self->presentations - 1, 0);
    if (self->presentations == 0) self->hurried = false;
  });
}

Wait BattleEffectStage::PresentationWait(float seconds) {
  return Until(
      [self = Ref(this), end = Clock::Time() + seconds] { return !self || self->hurried || Clock::Time() >= end; });
}

void BattleEffectStage::OpenStage(const Template& effect) {
  // Loaded pictures and templates are shared: what the last action made goes with its objects.
  if (skillName) std::exchange(skillName, nullptr)->Destroy();
  for (Routine* task : {&_3DEffectEnumerator, &buffEffectEnumerator, &buffEffectImplEnumerator}) {
    std::exchange(*task, Routine()).Stop();
  }
  _13UISkillEffectRoot->DestroyChildren();
  _13UIBuffEffectRoot->DestroyChildren();
  reset3DStatus();
  CameraRoot->SetActive(!effect || !effect.Get<DontEnableCameraRoot>());
  DataRoot->SetActive(true);
}

GuildUserAmounts BattleEffectStage::TargetsFor2D(const EffectParameter& ep) {
  GuildUserAmounts targets = ep.HealTargets();
  return targets.empty() ? ep.BuffTargets() : targets;
}

void BattleEffectStage::Skip3DEffect(const Ref<SceneObject>& /*touchBlock*/) {
  if (!enable3DSkillEffectSKip) return;
  enable3DSkillEffectSKip = false;
  // The tap did its work: it is not also handed on to the control beneath once the effect ends.
  TouchArea::UseTap();
  std::exchange(_3DEffectEnumerator, Routine()).Stop();
  if (skillName) std::exchange(skillName, nullptr)->Destroy();
  Wait3DEffectEnumerator = false;
}

bool BattleEffectStage::CanSkipAction() const {
  return sequence.IsRunning() && !TutorialManager::NowTutorial() && PresentationInSight();
}

bool BattleEffectStage::PresentationInSight() const {
  if (Wait3DEffectEnumerator || enable3DSkillEffectSKip) return true;
  for (const SceneObject* root : {&*_13UIEffectRoot, &*_13UISkillEffectRoot, &*_13UIBuffEffectRoot}) {
    for (const Ref<SceneObject>& picture : root->Children()) {
      if (picture->ActiveSelf() && Inherited::Of(*picture).alpha > 0) return true;
    }
  }
  return false;
}

void BattleEffectStage::LateUpdate() {
  HearTheBlocker();
  const bool running = sequence.IsRunning() && !TutorialManager::NowTutorial();
  const bool seen = (running && PresentationInSight()) || (presentations > 0 && !TutorialManager::NowTutorial());
  if (seen || !running) {
    unseenSince.reset();
  } else if (!unseenSince) {
    unseenSince = Clock::Time();
  } else if (Clock::Time() - *unseenSince >= LONGEST_UNSEEN_SECONDS) {
    unseenSince.reset();
    Log::Warning("A battle action that had shown nothing for seconds was finished");
    SkipEffect();
  }
  ShowSkipHint(seen);
}

void BattleEffectStage::ShowSkipHint(bool seen) {
  if (!skipHint) return;
  const double now = Clock::Time();
  if (seen) skipBandLeftAt = -1;
  if (!seen && skipHint->ActiveSelf() && skipBandLeftAt < 0) skipBandLeftAt = now;
  // While the cover that the band lay on still holds the screen, a tap on the band's place was aimed at the band: the
  // cover would keep it for the control under the band and press that as it goes. The grace runs from the cover's end.
  if (!seen && skipBandLeftAt >= 0 && now - skipBandLeftAt < TAPS_PAST_THE_BAND_SECONDS && CoverUnderTheBand()) {
    skipBandLeftAt = now;
  }
  const bool lingers = !seen && skipBandLeftAt >= 0 && now - skipBandLeftAt < TAPS_PAST_THE_BAND_SECONDS;
  if (skipBand && skipBand->ActiveSelf() != seen) skipBand->SetActive(seen);
  const bool active = seen || (lingers && skipTaps);
  if (skipHint->ActiveSelf() != active) skipHint->SetActive(active);
}

bool BattleEffectStage::CoverUnderTheBand() const {
  if (!skipTaps) return false;
  const Ref<TouchArea> under = TouchArea::Beneath(Placement(*skipTaps->Object()).Bounds().Center(), skipTaps);
  return under && (under->KeepsTaps() || under->KeepsLastingTaps());
}

void BattleEffectStage::SkipEffect() {
  if (TutorialManager::NowTutorial() || !sequence.IsRunning()) return Skip3DEffect();
  for (Routine* task :
       {&sequence, &cutin, &skillNameDelay, &_3DEffectEnumerator, &buffEffectEnumerator, &buffEffectImplEnumerator}) {
    std::exchange(*task, Routine()).Stop();
  }
  enable3DSkillEffectSKip = false;
  Wait3DEffectEnumerator = false;
  SetSkillEffectWaiting(false);
  skillName = nullptr;
  bool damageShown = false;
  for (const Ref<SceneObject>& picture : _13UIEffectRoot->Children()) {
    damageShown = damageShown || picture->Name().starts_with(DAMAGE_NUMBER);
    for (const std::string_view name : ACTION_PICTURES) {
      if (picture->Name().starts_with(name)) picture->Destroy();
    }
  }
  _13UISkillEffectRoot->DestroyChildren();
  _13UIBuffEffectRoot->DestroyChildren();
  const std::shared_ptr<EffectParameter> ep = std::exchange(playing, nullptr);
  const Rec<Skill> skill = ep ? ep->GetSkill() : nullptr;
  FinishSkipped(!damageShown && skill && skill->IsEffect3d() ? ep : nullptr);
  if (const auto letIn = std::exchange(letPlayerIn, nullptr)) letIn();
}

void BattleEffectStage::End3DPhase() {
  enable3DSkillEffectSKip = false;
  _3DEffectEnumerator = Routine();
  Wait3DEffectEnumerator = false;
}

Routine BattleEffectStage::delayAction(float seconds, Action action) {
  co_await Seconds(seconds);
  if (action) action();
}

void BattleEffectStage::ClearLeftDamage() {
  for (const Ref<SceneObject>& picture : _13UIEffectRoot->Children()) {
    if (picture->Name().starts_with(DAMAGE_NUMBER)) picture->Destroy();
  }
}

Routine BattleEffectStage::phase1(std::shared_ptr<EffectParameter> ep) {
  ClearLeftDamage();
  EffectSteps::CutinParts parts{
      .parent = _13UIEffectRoot,
      .chain = SkillCutinChainTemplate,
      .combos = SkillCutinComboTemplates,
      .timing = &Timing(),
      .waitFaceLoad = WaitCutinFaceLoad,
      .y = CutinY,
      .showSkillName = Bind(this, [this, ep](float extraDelay) { showSkillName(ep, extraDelay); }),
  };
  // The cut-in's own routine, so that a skip that stops it stops the cut-in.
  return EffectSteps::PlayCutin(this, std::move(parts), std::move(ep));
}

Routine BattleEffectStage::setComboCutinFace(Ref<SceneObject> cutin, std::vector<std::int64_t> cardIds, bool isMagic) {
  co_await EffectSteps::SetComboCutinFace(this, std::move(cutin), std::move(cardIds), isMagic, WaitCutinFaceLoad);
}

Template BattleEffectStage::getCutinComboTemplate(int count) const {
  return EffectSteps::CutinComboTemplate(SkillCutinComboTemplates, count);
}

float BattleEffectStage::getCiComboWaitSecs(int count, bool isMagic, const Rec<Skill>& skill) const {
  return EffectSteps::CutinWaitSeconds(Timing(), count, isMagic, skill);
}

void BattleEffectStage::showSkillName(std::shared_ptr<EffectParameter> ep, float extraDelay) {
  skillNameDelay = delayAction(Timing().DelayShowSkillName + extraDelay, Bind(this, [this, ep] {
                                 skillName =
                                     EffectSteps::ShowSkillName(_13UIEffectRoot, SkillNameTemplate, ep->GetSkill());
                               }));
}

void BattleEffectStage::hideSkillName(float delay) {
  if (!skillName) return;
  delayAction(delay, Bind(this, [this, panel = skillName] {
                if (!panel) return;
                if (skillName == panel) skillName = nullptr;
                EffectSteps::RetireSkillName(panel);
              }));
}

float BattleEffectStage::DelayBuffHealFor2D(const Template& effect) const {
  if (effect) {
    if (const Ref<SkillEffectSettingFor2D> own = effect.Get<SkillEffectSettingFor2D>();
        own && own->UseCustomDelayBuffHealEffectFor2D) {
      return own->DelayBuffHealEffectFor2D;
    }
  }
  return Timing()._GlobalDelayBuffHealEffectFor2D;
}

}  // namespace olvane
