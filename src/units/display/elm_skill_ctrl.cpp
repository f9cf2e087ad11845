/*
 * Fills one row of a skill list from an owned skill, from a card's skill or from a bare skill
 * gained at a limit-break step. The Init overloads draw on shared helpers for background, name and
 * badge, and fall back to InitEmpty when there is no skill. A helper changes just the widgets it
 * names, so a path that skips one leaves those widgets as they were. PowerupAfterUI builds on an
 * earlier Init, because it reads the cap text that ShowLevel wrote.
 */
#include "units/display/elm_skill_ctrl.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/animation/tweener.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "model/masters/global_setting.h"
#include "model/owned/user_card_skill.h"
#include "model/units/card_skill.h"
#include "units/display/unit_display_util.h"

namespace olvane {
namespace {

// Where the level stands while no cap is shown behind it.
constexpr float FIXED_LV_LABEL_DEFAULT = 218;
constexpr float FIXED_LEVEL_LABEL_DEFAULD = 271;
constexpr int FIXED_LEVEL_FONT_SIZE = 22;
constexpr float EXCLUDED_SKILL_ALPHA = 0.5f;

// Empty for a kind that has no background of its own.
std::string BackgroundOf(const Skill& skill) {
  // Inherited skills are tested first, since their sprite name is built from the display kind and
  // not from KindEnum: a display kind named Magic gives label_skill_magic_inherit.
  if (skill.IsInherit()) return Format("label_skill_{0}_inherit", ToLower(EnumName(skill.DisplayKind())));
  switch (skill.KindEnum()) {
    case Skill::KIND::Assault: return "label_skill_assault";
    case Skill::KIND::Magic: return "label_skill_magic";
    case Skill::KIND::Heal: return "label_skill_heal";
    case Skill::KIND::Backup: return "label_skill_backup";
    case Skill::KIND::Shoot: return "label_skill_shoot";
    case Skill::KIND::Yell: return "label_skill_yell";
    case Skill::KIND::Reactive: return "label_skill_reactive";
    case Skill::KIND::FrontReactive: return "label_skill_front_reactive";
    case Skill::KIND::BackReactive: return "label_skill_back_reactive";
    default: return {};
  }
}

}  // namespace

DEFINE_COMPONENT(ElmSKillCtrl);

void ElmSKillCtrl::Init(const Rec<UserCardSkill>& userCardSkill, bool isLimitSkill, bool isLimitSkillDisplayMode) {
  const Rec<Skill> skill = userCardSkill ? userCardSkill->Skill() : nullptr;
  if (!skill) return InitEmpty();

  // Without the cap, the level labels are moved and resized; with it, they keep the layout they
  // already have.
  const bool showsCap = GlobalSetting::IsGainSkillLevelStart();
  limitSlashLabel->SetActive(showsCap);
  limitLevelLabel->SetActive(showsCap);
  if (!showsCap) {
    lvLabel->Object()->SetLocalX(FIXED_LV_LABEL_DEFAULT);
    levelLabel->Object()->SetLocalX(FIXED_LEVEL_LABEL_DEFAULD);
    lvLabel->SetFontSize(FIXED_LEVEL_FONT_SIZE);
    levelLabel->SetFontSize(FIXED_LEVEL_FONT_SIZE);
  }
  if (isLimitSkillDisplayMode) changeLimitSkillDisplayMode(isLimitSkill);
  ChangeBg(*skill);

  const bool isSecret = userCardSkill->IsSecret();
  ShowName(*skill, isSecret);
  // Inherited and still secret skills get no level, so their level labels are left untouched.
  if (!skill->IsInherit() && !isSecret) ShowLevel(*userCardSkill);

  // The first match wins: a limit-break secret shows its own badge even when it is also inherited.
  // A learned secret keeps the secret badge although its name is no longer hidden, as isSecret
  // alone hides the name.
  if (userCardSkill->IsLimitbreakSecret()) {
    ShowBadge(Badge::LimitBreak);
  } else if (userCardSkill->IsInherits()) {
    ShowBadge(Badge::Inherit);
  } else if (isSecret || userCardSkill->IsLearnedSecret()) {
    ShowBadge(Badge::Secret);
  }
}

// cardSkill itself must not be null, as the check covers the skill behind it. No level is written
// here.
void ElmSKillCtrl::Init(const Rec<CardSkill>& cardSkill, bool isSecret, bool isLearndSecret) {
  const Rec<Skill> skill = cardSkill->Skill();
  if (!skill) return InitEmpty();
  ChangeBg(*skill);
  ShowName(*skill, isSecret);
  if (skill->IsInherit()) {
    ShowBadge(Badge::Inherit);
  } else if (isSecret || isLearndSecret) {
    ShowBadge(Badge::Secret);
  }
}

void ElmSKillCtrl::Init(const Rec<Skill>& skill, int limitBreakSkillLearnStep, bool isLimitSkillDisplayMode) {
  if (!skill) return InitEmpty();
  if (isLimitSkillDisplayMode) changeLimitSkillDisplayMode(false);
  ChangeBg(*skill);
  // Step 0 stops after the background, so name and badges keep what they had.
  if (limitBreakSkillLearnStep == 0) return;
  UnitDisplayUtil::ShowName(nameLabel, resoIconSprite,
                            Format(KsStrings::CARD_SKILL_LIMITBREAK, limitBreakSkillLearnStep));
  ShowBadge(skill->IsInherit() ? Badge::Inherit : Badge::LimitBreak);
}

void ElmSKillCtrl::InitEmpty() {
  bgSprite->SetSprite("label_skill_empty");
  lvLabel->SetActive(false);
  levelLabel->SetText("");
  UnitDisplayUtil::ShowName(nameLabel, resoIconSprite, "");
  ShowBadge(Badge::None);
}

// Call it after an Init that reached ShowLevel: the cap text is read from limitLevelLabel, which
// is hidden here. With a cap text of 20, levelupNum 2 and limitlevelupNum 5, the labels read (+2)
// and 上限Lv.20(+5). Without a cap gain neither tween starts.
void ElmSKillCtrl::PowerupAfterUI(int levelupNum, int limitlevelupNum) {
  limitSlashLabel->SetActive(false);
  limitLevelLabel->SetActive(false);
  levelupLabel->Show(Format("(+{0})", levelupNum));
  if (limitlevelupNum < 1) return;
  limitLevelUPLabel->Show(Format("上限Lv.{0}(+{1})", limitLevelLabel->Text(), limitlevelupNum));
  levelUITween->PlayForward();
  limitLevelUITween->PlayForward();
}

void ElmSKillCtrl::ChangeBg(const Skill& skill) {
  if (const std::string name = BackgroundOf(skill); !name.empty()) bgSprite->SetSprite(name);
}

// Inherit is tested before secret, so an inherited skill shows the general inherit text with its
// resonance icon even while it is secret.
void ElmSKillCtrl::ShowName(const Skill& skill, bool isSecret) {
  if (skill.IsInherit()) {
    UnitDisplayUtil::ShowName(nameLabel, resoIconSprite, KsStrings::CARD_SKILL_INHERT,
                              Skill::SkillResonanceIconSpriteName(skill.ResonanceKindEnum()));
  } else if (isSecret) {
    UnitDisplayUtil::ShowName(nameLabel, resoIconSprite, KsStrings::CARD_SKILL_SECRET);
  } else {
    UnitDisplayUtil::ShowName(nameLabel, resoIconSprite, skill);
  }
}

void ElmSKillCtrl::ShowLevel(const UserCardSkill& owned) {
  lvLabel->SetActive(true);
  levelLabel->SetText(ToText(owned.Level));
  limitSlashLabel->SetText("/");
  limitLevelLabel->SetText(UnitDisplayUtil::LevelCapText(owned.MaxLevel, owned.IsNotLimitLevelMax()));
}

// Sets all three sprites on every call, so at most one badge is on and None clears them.
void ElmSKillCtrl::ShowBadge(Badge badge) {
  secretBadgeSprite->SetActive(badge == Badge::Secret);
  inheritBadgeSprite->SetActive(badge == Badge::Inherit);
  limitBreakBadgeSprite->SetActive(badge == Badge::LimitBreak);
}

void ElmSKillCtrl::changeLimitSkillDisplayMode(bool isLimitSkill) {
  redCircleSprite->SetActive(isLimitSkill);
  // All the other parts lie below the background, and fade with it.
  if (!isLimitSkill) bgSprite->SetAlpha(EXCLUDED_SKILL_ALPHA);
}

}  // namespace olvane
