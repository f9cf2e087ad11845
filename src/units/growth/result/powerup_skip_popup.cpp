/*
 * Fills one window with the result of a growth: title, unit, limit break, level, status, skills
 * and medals. Init copies the outcome, then runs the Show methods, which write labels and switch
 * blocks on or off. The two Fit methods come last, because they measure the blocks that are still
 * active. ShowTitle sets `isLimitBrake` and the skill methods set `skillCount`, and later steps
 * depend on both.
 */
#include "units/growth/result/powerup_skip_popup.h"

#include <algorithm>

#include "base/format.h"
#include "engine/content/template.h"
#include "engine/controls/bar.h"
#include "engine/controls/grid.h"
#include "engine/controls/table.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "units/display/elm_skill_ctrl.h"
#include "units/display/limit_break_info_ctrl.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"
#include "units/display/unit_display_util.h"
#include "units/growth/result/limit_break_step.h"

namespace olvane {

namespace {

using enum POWERUP_TYPE;

constexpr char BADGE_EVOL_SPRITE_NAME[] = "badge_evol";
constexpr char BADGE_EVOL_OFF_SPRITE_NAME[] = "badge_evol_off";
constexpr char DRAGON_SKILL_BG_SPRITE_NAME[] = "small_label_skill_dragon";
constexpr char SUB_DRAGON_SKILL_BG_SPRITE_NAME[] = "small_label_skill_subdra";
constexpr char ADD_SKILL_PREFAB_NAME[] = "02_skill";
constexpr char LIMITBREAK_STAR[] = "elm_limitbreak_star";
constexpr char LIMITBREAK_RAINBOW_STAR[] = "star_on10";
// The content that the window holds without growing, and the result line's share of it.
constexpr float UI_OVER_SIZE = 525;
constexpr float UI_RESULT_SIZE = 30;

// A hidden block still has a height of its own, so it has to be counted as 0 here.
float HeightIfShown(const Ref<Widget>& block) { return block->Object()->ActiveSelf() ? block->Height() : 0; }

// Stops at the shorter of `count` and the list, so a step beyond the wired stars is harmless and a
// count of 0 changes nothing. Stars past `count` keep the sprite they had.
void LightStars(const std::vector<Ref<Sprite>>& stars, int count, const char* sprite) {
  for (int i = 0; i < count && i < std::ssize(stars); ++i) stars[i]->SetSprite(sprite);
}

}  // namespace

DEFINE_COMPONENT(PowerupSkipPopup);

void PowerupSkipPopup::Init(Params param) {
  // A copy of the outcome, so the window doesn't depend on the argument's lifetime after Init.
  unitParam = *ArgsOf<PowerupSkipPopup>(param).outcome;
  ShowTitle();
  if (unitParam.IsBeast()) {
    powerupUnit = unitParam.powerupBeast;
    ShowDragon(unitParam.powerupBeast);
  } else {
    // Set in both branches before the limit-break, level and cost steps, which read the unit
    // through this common handle.
    powerupUnit = unitParam.powerupCard;
    ThumbCardCtrl::Create(cardIconRoot)->Init(unitParam.powerupCard, ThumbCardCtrl::DISPLAY_TYPE::Skill);
    showSkillCard();
  }
  if (isLimitBrake) {
    ShowLimitBreakStars();
    ShowLimitBreakEffect();
  }
  nameLabel->SetText(powerupUnit->Unit()->Label);
  costLabel->SetText(ToText(powerupUnit->Cost(), "#,0"));
  ShowLevel();
  ShowStatus();
  medalFrameSprite->Object()->SetActive(unitParam.medalCount > 0);
  medalLabel->SetText(Format(KsStrings::CARD_POWERUP_SKIP_MEDAL, unitParam.medalCount));
  FitUnitFrame();
  FitPopupFrame();
}

// Any other growth type leaves the title and result line as the prefab has them. Hiding the result
// line also takes its 30 out of the sum in FitPopupFrame.
void PowerupSkipPopup::ShowTitle() {
  const POWERUP_TYPE type = unitParam.powerupType;
  isLimitBrake = type == LimitBreakCard || type == LimitBreakDragon;
  limitBrakeArea->Object()->SetActive(isLimitBrake);
  if (type == PowerupByCard || type == DragonByDragon) {
    titleLabel->SetText(KsStrings::CARD_POWERUP_SKIP_RESULT);
    resultLabel->SetText(unitParam.isBigSuccess ? KsStrings::CARD_POWERUP_SKIP_BIG_SUCCESS
                                                : KsStrings::CARD_POWERUP_SKIP_SUCCESS);
  } else if (type == Evol || isLimitBrake) {
    titleLabel->SetText(isLimitBrake ? KsStrings::CARD_LIMITBRAKE_SKIP_RESULT : KsStrings::CARD_EVOL_SKIP_RESULT);
    resultLabel->Object()->SetActive(false);
  }
}

void PowerupSkipPopup::ShowDragon(const Rec<UserBeast>& dragon) {
  ThumbBeastCtrl::Create(beastIconRoot)->Init(dragon);
  beastEvolUI->SetActive(true);
  beastEvolBar->SetValue(dragon->EvolStepExpSliderValue());
  const int step = dragon->Beast()->EvolStep;
  // Step 1 leaves both badges off, step 2 lights the first, and step 3 or more lights both.
  beastEvolStep2Sprite->SetSprite(step >= 2 ? BADGE_EVOL_SPRITE_NAME : BADGE_EVOL_OFF_SPRITE_NAME);
  beastEvolStep3Sprite->SetSprite(step >= 3 ? BADGE_EVOL_SPRITE_NAME : BADGE_EVOL_OFF_SPRITE_NAME);
  if (unitParam.heartUp && unitParam.heartUp->LevelUp != 0) showSkillBeast(*unitParam.heartUp);
}

void PowerupSkipPopup::showSkillBeast(const HeartUp& heartUp) {
  // A dragon shows at most one raised heart or sub-break, so the skill area keeps the height of a
  // single row.
  skillCount = 1;
  heartSprite->Object()->SetActive(true);
  heartSprite->SetSprite(heartUp.isMain() ? DRAGON_SKILL_BG_SPRITE_NAME : SUB_DRAGON_SKILL_BG_SPRITE_NAME);
  if (heartUp.isMain()) {
    UnitDisplayUtil::ShowName(heartNameLabel, heartResoIcon, *heartUp.UserBeastHeart->Heart());
  } else {
    UnitDisplayUtil::ShowName(heartNameLabel, heartResoIcon, *heartUp.UserBeastSubbreak->Subbreak());
  }
  const int level = heartUp.isMain() ? heartUp.UserBeastHeart->Level : heartUp.UserBeastSubbreak->Level;
  heartLevelLabel->SetText(Format("Lv.{0} ([d2d134]+{1}[-])", level, heartUp.LevelUp));
}

void PowerupSkipPopup::showSkillCard() {
  for (const auto& [skill, gain] : unitParam.skillUps) {
    // A skill whose level didn't rise gets no row, even if its cap did.
    if (gain <= 0) continue;
    ++skillCount;
    const Ref<ElmSKillCtrl> row = Template::Load(ElmSKillCtrl::TEMPLATE).Instantiate<ElmSKillCtrl>(skillGrid->Object());
    // The id is padded to six digits, so that names compare as text in the order of their numbers:
    // 45 becomes "_000045", which comes before "_000123".
    row->Object()->SetName(
        Concat(ADD_SKILL_PREFAB_NAME, UserCardSkill::SkillSort(skill), Format("_{0:000000}", skill->SkillId)));
    row->Init(skill);
    row->PowerupAfterUI(gain, CapGainOf(*skill));
  }
}

// Matches by SkillId, since level gains and cap gains come in separate lists. A skill absent from
// the cap list gained 0.
int PowerupSkipPopup::CapGainOf(const UserCardSkill& skill) const {
  if (!unitParam.isSkillLimitUp) return 0;
  const auto raised = std::ranges::find(unitParam.skillLimitUps, skill.SkillId,
                                        [](const SkillUp& cap) { return cap.UserCardSkill->SkillId; });
  return raised == unitParam.skillLimitUps.end() ? 0 : raised->LevelUp;
}

void PowerupSkipPopup::ShowLimitBreakStars() {
  constexpr int starsPerRow = CardLimitbreakPattern::DEFAULT_STEP5;
  const int step = powerupUnit->LimitbreakStep;
  limitBreakAfterLabel->SetText(Format("(+{0})", step - unitParam.limitBreakStepBefore));
  // The yellow row serves units that can't go past one row, or haven't filled it yet. If a row
  // were 5 stars and the maximum 10, step 4 would light four yellow stars and step 7 two rainbow
  // ones. A step equal to the row already switches to the rainbow row, with none lit by this call.
  if (powerupUnit->MaxLimitBreakCount() <= starsPerRow || step < starsPerRow) {
    limitBrakeYellow->SetActive(true);
    LightStars(limitBreakYellowSprite, step, LIMITBREAK_STAR);
  } else {
    limitBrakeRainbow->SetActive(true);
    LightStars(limitBreakRainbowSprite, step - starsPerRow, LIMITBREAK_RAINBOW_STAR);
  }
}

// Both branches return once they find an effect for the step reached; falling through means there
// is none, and the panel is hidden.
void PowerupSkipPopup::ShowLimitBreakEffect() {
  const int step = powerupUnit->LimitbreakStep;
  if (unitParam.IsBeast()) {
    const Rec<Beast> beast = unitParam.powerupBeast->Beast();
    if (const auto effect = LimitBreakEffectAt(*beast, step)) {
      return limitBreakInfoCtrl->Init(*effect, true, true, beast->IsSubBeast());
    }
  } else if (const auto effect = LimitBreakEffectAt(*unitParam.powerupCard->Card(), step)) {
    // A step whose own effect is the raised skill cap turns the last flag off, even though caps
    // did rise.
    const bool isCapStep = effect->EffectKind() == LimitbreakPattern::EFFECT_KIND::MaxSkillup;
    return limitBreakInfoCtrl->Init(*effect, true, true, unitParam.isSkillLimitUp && !isCapStep);
  }
  limitBreakInfoCtrl->Object()->SetActive(false);
}

void PowerupSkipPopup::ShowLevel() {
  const int level = powerupUnit->Level, maxLevel = powerupUnit->MaxLevel();
  lvLabel->SetText(unitParam.levelupCount < 1
                       ? Format("{0}/{1}", level, maxLevel)
                       : Format("{0}([d2d134]+{1}[-])/{2}", level, unitParam.levelupCount, maxLevel));
  // The cast cuts the fraction off, so 99.9 shows as 99% and a bar short of full doesn't read
  // 100%.
  lvPercentLabel->SetText(Format("{0}%", static_cast<int>(powerupUnit->ExpSliderValue() * 100)));
  lvBar->SetValue(powerupUnit->ExpSliderValue());
}

void PowerupSkipPopup::ShowStatus() {
  int totalGain = 0;
  // Takes a pointer to member, so one body serves the four values. AT going from 1200 to 1250
  // gives a gain of 50, which also counts towards the total that decides whether the area shows.
  const auto show = [&](int PowerupStatus::* value, const Ref<Label>& label, const Ref<Label>& gainLabel) {
    const int gain = unitParam.stAfter.*value - unitParam.stBefore.*value;
    label->SetText(Extentions::ToCommaString(unitParam.stAfter.*value));
    gainLabel->SetText(Format("([d2d134]+{0:#,0}[-])", gain));
    totalGain += gain;
  };
  show(&PowerupStatus::AT, assaultAtkLabel, assaultAtkAddLabel);
  show(&PowerupStatus::DF, assaultDfnLabel, assaultDfnAddLabel);
  show(&PowerupStatus::MA, magicAtkLabel, magicAtkAddLabel);
  show(&PowerupStatus::MD, magicDfnLabel, magicDfnAddLabel);
  stateArea->Object()->SetActive(totalGain > 0);
}

void PowerupSkipPopup::FitUnitFrame() {
  skillArea->Object()->SetActive(skillCount > 0);
  // The prefab's height stands for one row, so three skills make it three times as tall. The
  // product is written back to the same widget, so a second call would multiply it again.
  skillArea->SetHeight(skillArea->Height() * static_cast<float>(skillCount));
  // The prefab's frame leaves these three blocks out, so the heights of those shown are added to
  // it. This must precede FitPopupFrame, which reads the grown height.
  KsCommon::Grow(unitInfoFrameSprite,
                 HeightIfShown(limitBrakeArea) + HeightIfShown(stateArea) + HeightIfShown(skillArea));
  skillGrid->Reposition();
  unitInfoTable->Reposition();
}

void PowerupSkipPopup::FitPopupFrame() {
  mainInfoTable->Reposition();
  const float content = unitInfoFrameSprite->Height() + HeightIfShown(medalFrameSprite) +
                        (resultLabel->Object()->ActiveSelf() ? UI_RESULT_SIZE : 0);
  // With a unit frame of 480, medals of 60 and the result line of 30, content is 570 and the
  // excess 45. The popup grows by 45, the title moves up 22.5 and the buttons down 22.5. Content
  // under 525 gives 0, so the window doesn't shrink.
  const float excess = std::max(content - UI_OVER_SIZE, 0.0f);
  KsCommon::Grow(popupFrameSprite, excess);
  KsCommon::MoveDown(titleUI, -excess / 2);
  KsCommon::MoveDown(buttonUI, excess / 2);
}

}  // namespace olvane
