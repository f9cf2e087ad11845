/*
 * Runs the show that follows a growth operation, working from its own copy of the outcome. Init
 * dresses the stage and starts startEffect, which plays the opening and then one report after
 * another, passing over those with nothing to tell. `waitTap` joins the sequence to the player:
 * startWaitTap sets it and waits, and OnTap clears it. The unit's records already hold the state
 * after the growth, so starting values come from the outcome or are worked out backwards. The
 * clock's time scale is global, which is why it is put back to 1 at every wait, before leaving and
 * on destruction.
 */
#include "units/growth/result/powerup_effect_page.h"

#include <algorithm>

#include "base/format.h"
#include "engine/content/template.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_class.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "shell/pages/page_manager.h"
#include "units/growth/result/powerup_stage.h"
#include "units/growth/result/ui_fr_skill.h"

namespace olvane {

namespace {

using enum POWERUP_TYPE;

constexpr float TEXT_FRAME_MARGIN = 50;

template <class T, class Kind>
std::vector<ImageInfo> PicturesOf(const RecList<T>& units, Kind kind) {
  std::vector<ImageInfo> pictures;
  for (const Rec<T>& unit : units) pictures.push_back(CreateImageInfo(unit, kind));
  return pictures;
}

// Entries that gained no level are not counted, so a list full of them still leads to the "no
// skill up" text for a skill item.
int SkillUpCount(const std::vector<SkillUp>& skillUps) {
  return static_cast<int>(std::ranges::count_if(skillUps, [](const SkillUp& skill) { return skill.LevelUp > 0; }));
}

}  // namespace

DEFINE_COMPONENT(PowerupEffectPage, FIELDS(SKIP_TIME_SCALE, DRAGON_BABY_SCALE, DURATION_EXP_GAUGE),
                 FIELDS(Time_Start_FromPageTrans, Time_Effect3D_FromStart, Time_Effect2D_FromEffect3D,
                        Time_LvUp_FromEffect2D, Time_ExpGaugeIn_FromLvUpStart, Time_StatusIn_FromExpGaugeIn,
                        Time_ExpGaugeEffect_FromLabelStatus, Time_SuggestTouch_FromExpGaugeEffectEnd),
                 FIELDS(Time_UISkillLvUp_FromTap, Time_EfSkillLvUp_FromUISkillLvUp, Time_SuggestTouch_FromLabelSkill,
                        Time_SuggestTouch_FromLabelText, Time_EvolOrbBurst_FromStart, Time_EvolOrb_FromEvolOrbBurst,
                        Time_EvolUIFlash_FromEvolOrb, Time_DeleteOrb_FromEvolUIFlash),
                 FIELDS(Time_UISuccess04Evol_FromDeleteOrb, Time_BurstEffect_FromBurstStart,
                        Time_BurstUnitAppear_FromBurstEffect, Time_BurstText_FromBurstUnitAppear,
                        Time_BurstAfter_FromBurstText, Time_LimitBreak_Effect3D_FromStart,
                        Time_LimitBreak_Effect2D_FromEffect3D, Time_LimitBreak_LvUp_FromEffect2D),
                 FIELDS(Time_EvolGaugeIn_FromExpGaugeIn, Time_UIDragonEvolUp_FromExpGaugeEffectEnd,
                        Time_EfDragonEvolUp_FromUIDragonEvolUp, Time_AnimDragonEvol_FromTap,
                        Time_EvolUIFlash_FromAnimDragonEvol, Time_EvolAfterDragon_FromEvolUIFlash,
                        Time_UIFrDragonAfter_FromEvolAfterDragon, Time_SuggestTouch_FromUIFrDragonAfter),
                 ACTIONS(OnTap, OnClickSkip));

Routine PowerupEffectPage::Init(Params param) {
  result = *ArgsOf<PowerupEffectPage>(param).outcome;
  // Works back from the level after the growth: level 30 with 4 levels gained started at 26. A
  // boost item raises the boost level instead, so that one is read.
  fromLevel = (Is(DragonBoostUpByItem) ? result.powerupBeast->BoostLevel : GrownUnit()->Level) - result.levelupCount;

  stage = World::Find("BGPowerup")->Get<PowerupStage>();
  if (IsBurst()) stage->PrepareBurst(*GrownUnit()->Unit());
  if (result.beastBefore && result.beastBefore->EvolStep == 1) stage->ScaleBeforeStand(DRAGON_BABY_SCALE);
  co_await PlaceFeeds();
  co_await ShowUnit();
  // Not awaited, because the sequence waits for taps and Init must not wait for those.
  startEffect();
}

// The page can also be left in the middle of a fast-forward.
void PowerupEffectPage::OnDestroy() { Clock::SetTimeScale(1); }

void PowerupEffectPage::OnTap() {
  // With a scale of 10, a wait of 2 seconds of game time passes in 0.2. The speed lasts until the
  // next reset to 1.
  if (!waitTap) return Clock::SetTimeScale(SKIP_TIME_SCALE);
  waitTap = false;
  Remove({uiSuggestTouch});
}

// Bursts and limit breaks put nothing on the stage. The types without feed units fall through to
// the item, which may be absent as well.
Routine PowerupEffectPage::PlaceFeeds() {
  if (IsBurst() || IsLimitBreak()) return {};
  if (Is(PowerupByCard) || Is(Evol)) {
    return stage->PlaceFeeds(Is(Evol) ? PowerupStage::EVOL_LAYOUT : PowerupStage::FEED_LAYOUT,
                             PicturesOf(result.feedCards, CARD_PING_TYPE::Combined));
  }
  if (Is(DragonByDragon)) {
    return stage->PlaceFeeds(PowerupStage::FEED_LAYOUT, PicturesOf(result.feedBeasts, BEAST_PING_TYPE::Combined));
  }
  if (!result.feedItem) return {};
  return stage->PlaceFeeds(PowerupStage::ITEM_LAYOUT, {CreateImageInfo(result.feedItem, ICON_PING_TYPE::LargeNoFrame)});
}

Routine PowerupEffectPage::ShowUnit() {
  using enum PowerupStage::Stand;
  if (result.IsBeast()) {
    // The outcome names a form before and after only where it has them. Otherwise the dragon's
    // current master stands in for the first, and the second stand stays empty.
    const Rec<Beast> before = result.beastBefore ? result.beastBefore : result.powerupBeast->Beast();
    co_await stage->ShowUnit(Before, CreateImageInfo(before, BEAST_PING_TYPE::Stand));
    if (result.beastAfter) co_await stage->ShowUnit(After, CreateImageInfo(result.beastAfter, BEAST_PING_TYPE::Stand));
  } else if (Is(Evol)) {
    co_await stage->ShowUnit(Before, CreateImageInfo(result.evolCardBefore, CARD_PING_TYPE::Stand512));
    co_await stage->ShowUnit(After, CreateImageInfo(result.evolCardAfter, CARD_PING_TYPE::Stand512));
  } else {
    co_await stage->ShowUnit(Before, CreateImageInfo(result.powerupCard->Card(), CARD_PING_TYPE::Stand512));
  }
}

// The order of the reports is the order the player sees. Each one waits for its tap and clears its
// own frames before the next begins, since they share the same page.
Routine PowerupEffectPage::startEffect() {
  co_await PlayOpening();
  // Ends a fast-forward begun during the opening, so that it does not run on into the gains.
  Clock::SetTimeScale(1);
  co_await Seconds(Time_LvUp_FromEffect2D);

  if (IsLimitBreak()) co_await phase_LimitBreak();
  // A skill item brings no experience, so it skips both the gauges and the stage's window.
  if (!IsSkillItem()) {
    if (HasGainedExperience()) co_await ReportExperience();
    stage->Trigger("window");
  }
  if (Is(Inherit)) co_await ReportText(Format("{0}を継承しました", result.inheritSkill->Label));
  if (Is(ReInherit)) co_await ReportText(Format("{0}を再継承しました", result.reInheritSkill->Label));
  co_await ReportSkills();
  co_await ReportHeart();
  if (result.dragonEvolCount >= 1) {
    co_await phase_EvolDragon();
    co_await startWaitTap();
    Remove({uiFrDragonAfter});
  }
  if (result.medalCount > 0) co_await ReportText(Format(KsStrings::POWERUP_EFFECT_MEDAL_GET_TEXT, result.medalCount));
  if (Is(Evol)) {
    co_await phaseTalkEvol();
    co_await startWaitTap();
    deleteUiFrText();
  }
  if (IsBurst()) {
    co_await show_BurstResult();
    co_await startWaitTap();
    burstText->SetActive(false);
  }

  Clock::SetTimeScale(1);
  PageManager::Back({}, REFRESH_TYPE::Force);
}

// A limit break has its own opening and starts it without the page transition wait that the others
// share.
Routine PowerupEffectPage::PlayOpening() {
  if (IsLimitBreak()) {
    stage->Begin("Powerup3DLimitPrepare");
    co_await phaseAbsorb_LimitBreak();
    co_return;
  }
  stage->Begin(Is(Evol) ? "Powerup3DEvolPrepare" : IsBurst() ? "Powerup3DBurstPrepare" : "");
  co_await Seconds(Time_Start_FromPageTrans);
  co_await (Is(Evol) ? phaseAbsorb_Evol() : IsBurst() ? phase_Burst() : phaseAbsorb_Powerup());
}

Routine PowerupEffectPage::ReportExperience() {
  // The boost gauge is tested before the general dragon case, which would otherwise lead to the
  // level gauges.
  co_await (Is(DragonBoostUpByItem) ? phaseGauge_DragonBoost() : result.IsBeast() ? phaseGauge_Dragon() : phaseGauge());
  co_await startWaitTap();
  deletePhaseGauge();
}

Routine PowerupEffectPage::ReportSkills() {
  if (SkillUpCount(result.skillUps) > 0) {
    co_await phaseSkillUp();
    co_await startWaitTap();
    deletePhaseSkillUp();
  } else if (Is(SkillupItem) || Is(SkillupLimitItem)) {
    co_await PhaseText(Is(SkillupItem) ? KsStrings::POWERUP_EFFECT_NOT_SKILLUP_TEXT
                                       : KsStrings::POWERUP_EFFECT_NOT_SKILLLIMITUP_TEXT);
    co_await startWaitTap();
  }
}

// The heart follows the same pattern: a gain has its phase, a failure is told only after a heart
// item. The phase's rows are cleared with those of the skills.
Routine PowerupEffectPage::ReportHeart() {
  if (!result.heartUp) co_return;
  if (result.heartUp->LevelUp > 0) {
    co_await phaseHeartUp();
    co_await startWaitTap();
    deletePhaseSkillUp();
  } else if (Is(DragonHeartUp)) {
    co_await PhaseText(KsStrings::POWERUP_EFFECT_NOT_SKILLUP_TEXT);
    co_await startWaitTap();
  }
}

Routine PowerupEffectPage::ReportText(std::string text) {
  co_await PhaseText(text);
  co_await startWaitTap();
  deleteUiFrText();
}

// The loop gives way once a frame until OnTap clears the flag. Resetting the clock first means
// that a fast-forward carries the player to the next stop and no further.
Routine PowerupEffectPage::startWaitTap() {
  Clock::SetTimeScale(1);
  waitTap = true;
  while (waitTap) co_await NextFrame();
}

bool PowerupEffectPage::IsSkillItem() const { return Is(SkillupItem) || Is(SkillupLimitItem) || Is(DragonHeartUp); }

bool PowerupEffectPage::HasGainedExperience() const {
  // The gauge alone cannot show every gain: going from 0.8 of one level to 0.3 of the next lowers
  // it, so levels gained are checked first.
  if (result.levelupCount > 0 || result.beforeExpSliderValue < GrownUnit()->ExpSliderValue()) return true;
  const Rec<UserBeast> dragon = result.powerupBeast;
  // A dragon may have gained on its boost or evolution gauge while its level stood still.
  return dragon && (result.beforeExpSliderValue < dragon->BoostExpSliderValue() || result.dragonEvolCount > 0 ||
                    result.beforeEvolSliderValue < dragon->EvolStepExpSliderValue());
}

Rec<IUserUnit> PowerupEffectPage::GrownUnit() const {
  if (result.IsBeast()) return result.powerupBeast;
  return result.powerupCard;
}

Ref<SceneObject> PowerupEffectPage::AddFrame(std::string_view path) { return Template::Load(path).Instantiate(Root()); }

void PowerupEffectPage::SetLabel(const Ref<SceneObject>& frame, std::string_view path, std::string text) {
  frame->Find(path)->Get<Label>()->SetText(std::move(text));
}

// Empty references are passed over, so a caller may name a frame that was never opened.
void PowerupEffectPage::Remove(std::initializer_list<Ref<SceneObject>> objects) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->Destroy();
  }
}

void PowerupEffectPage::CreateUiFrText(const std::string& text) {
  uiFrText = AddFrame("Powerup/UIFrText");
  const Ref<Label> label = uiFrText->Find("Frame/Label")->Get<Label>();
  label->SetText(text);
  // The text has to be set before this, because the frame takes its height from the label: 120
  // becomes 170.
  uiFrText->Find("Frame")->Get<Widget>()->SetHeight(label->Height() + TEXT_FRAME_MARGIN);
}

Routine PowerupEffectPage::PhaseText(std::string text) {
  CreateUiFrText(text);
  co_await SuggestTouchAfter(Time_SuggestTouch_FromLabelText);
}

// `waitTap` is still false during this delay, so a tap here speeds it up and does not dismiss the
// report. The prompt stays until OnTap removes it.
Routine PowerupEffectPage::SuggestTouchAfter(float seconds) {
  co_await Seconds(seconds);
  uiSuggestTouch = AddFrame("Powerup/UISuggestTouch");
}

void PowerupEffectPage::deleteUiFrText() { Remove({uiFrText}); }

// The gauges and the status frame are kept apart, so both must be cleared.
void PowerupEffectPage::deletePhaseGauge() {
  gauges.Clear();
  Remove({uiFrStatus});
}

// Serves the skill and the heart phases alike.
void PowerupEffectPage::deletePhaseSkillUp() { skills.Clear(); }

}  // namespace olvane
