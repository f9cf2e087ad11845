/*
 * Draws one row of the limit-break list from a single effect of a card or a dragon. Each Init
 * first writes the sprites and texts for the kind of effect, then hands over to Finish, which sets
 * star and step number, greys a step not yet reached and narrows the row for a popup. Finish has
 * to come last, because its grey state overwrites sprites and colours set before it.
 */
#include "units/display/limit_break_info_ctrl.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "model/units/card_limitbreak_skill.h"
#include "model/units/skill.h"
#include "shell/labels/custom_label.h"

namespace olvane {
namespace {

using EFFECT_KIND = LimitbreakPattern::EFFECT_KIND;

constexpr float DECREASE_BG_WIDTH_INPOPUP = 40;

// Null for an effect that raises no stat.
const char* StatName(EFFECT_KIND kind) {
  switch (kind) {
    case EFFECT_KIND::AssaultAtk: return KsStrings::STATUS_ASSAULT_ATK;
    case EFFECT_KIND::AssaultDfn: return KsStrings::STATUS_ASSAULT_DFN;
    case EFFECT_KIND::MagicAtk: return KsStrings::STATUS_MAGIC_ATK;
    case EFFECT_KIND::MagicDfn: return KsStrings::STATUS_MAGIC_DFN;
    case EFFECT_KIND::All: return KsStrings::STATUS_ALL;
    default: return nullptr;
  }
}

}  // namespace

DEFINE_COMPONENT(LimitBreakInfoCtrl);

// raisesSkillCap just switches the mark and does not depend on the effect's own kind; a MaxSkillup
// effect is worded in the description instead.
void LimitBreakInfoCtrl::Init(const CardEffect& effect, bool learned, bool inPopup, bool raisesSkillCap) {
  if (effect.EffectKind() == EFFECT_KIND::GiveSkill) {
    ShowGivenSkill(effect.GiveSkill);
  } else if (effect.EffectKind() == EFFECT_KIND::MaxSkillup) {
    kindLabel->SetText(KsStrings::SKILL);
    descriptionLabel->SetText(Format("{0}+{1}", "スキルLv上限", effect.Value()));
  } else {
    ShowStatEffect(effect);
  }
  skillLimitLvUpSprite->SetActive(raisesSkillCap);
  Finish(effect.Step(), learned, inPopup);
}

void LimitBreakInfoCtrl::Init(const BeastEffect& effect, bool learned, bool inPopup, bool isSubBeast) {
  // For a dragon GiveSkill stands for an evolved break, so the row takes the heart or sub sprites
  // and no skill is looked up.
  if (effect.EffectKind() == EFFECT_KIND::GiveSkill) {
    bgSprite->SetSprite("bg_heart");
    kindBgSprite->SetSprite(isSubBeast ? "band_sub" : "band_heart");
    kindLabel->SetText(isSubBeast ? KsStrings::SUBBREAK_SHORT : KsStrings::HEART_SHORT);
    descriptionLabel->SetText(isSubBeast ? "サブドラブレ進化" : "ドラゴンブレイク進化");
  } else {
    ShowStatEffect(effect);
  }
  Finish(effect.Step(), learned, inPopup);
}

void LimitBreakInfoCtrl::ShowStatEffect(const LimitbreakStepEffect& effect) {
  // An effect without a stat name keeps the present kind label but still shows its value, such as
  // +50.
  if (const char* name = StatName(effect.EffectKind())) kindLabel->SetText(name);
  descriptionLabel->SetText(Format("+{0}", effect.Value()));
}

void LimitBreakInfoCtrl::ShowGivenSkill(const Rec<CardLimitbreakSkill>& given) {
  const Rec<Skill> skill = given ? given->Skill() : nullptr;
  if (!skill) return;
  const std::string line = ToLower(EnumName(skill->DisplayKind()));
  bgSprite->SetSprite(Format("bg_skill_{0}", line));
  kindBgSprite->SetSprite(Format("band_{0}", line));
  kindLabel->SetText(skill->DisplayKindLabel());
  descriptionLabel->SetColor(CustomLabelSetting::TextColor(COLOR_TYPE::PINK));
  // An unset flag counts as false. The secret wins over inherit, and a skill that is neither
  // leaves the description text unchanged.
  if (given->LimitbreakSecret.value_or(false)) {
    descriptionLabel->SetText("究極秘技解放");
  } else if (skill->IsInherit()) {
    descriptionLabel->SetText("継承枠解放");
  }
}

void LimitBreakInfoCtrl::Finish(int step, bool learned, bool inPopup) {
  if (learned) {
    // With a first row of five, step 3 gives star_on and text_3, while step 7 gives star_on10 and
    // text10_7.
    const bool inSecondRow = step > CardLimitbreakPattern::DEFAULT_STEP5;
    starSprite->SetSprite(inSecondRow ? "star_on10" : "star_on");
    stepSprite->SetSprite(Format(inSecondRow ? "text10_{0}" : "text_{0}", step));
  } else {
    bgSprite->SetSprite("bg_off");
    kindBgSprite->SetSprite("band_off");
    starSprite->SetSprite("star_off");
    stepSprite->SetSprite(Format("txt_{0}_off", step));
    bgHighlightSprite->SetAlpha(0);
    const Color grey = CustomLabelSetting::TextColor(COLOR_TYPE::GRAY);
    kindLabel->SetColor(grey);
    descriptionLabel->SetColor(grey);
    skillLimitLvUpSprite->SetColor(grey);
  }
  if (!inPopup) return;
  // The widths are reduced from their present values, so this may run once for each row: 640
  // becomes 600, and a second run would give 560.
  bgSprite->SetWidth(bgSprite->Width() - DECREASE_BG_WIDTH_INPOPUP);
  bgHighlightSprite->SetWidth(bgHighlightSprite->Width() - DECREASE_BG_WIDTH_INPOPUP);
  const Ref<SceneObject> mark = skillLimitLvUpSprite->Object();
  mark->SetLocalX(mark->LocalPosition().x - DECREASE_BG_WIDTH_INPOPUP);
  // The row has shrunk towards its left end.
  bgSprite->Object()->SetLocalX(-bgSprite->Width() / 2);
}

}  // namespace olvane
