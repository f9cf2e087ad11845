/*
 * Shows one row with an icon, a name, a level and the gain beside it, for a card's skill, a
 * dragon's heart or sub-break, or a boost. Each Init form picks its icon and passes ShowLevel the
 * level already reached, gain included. MoveUp is separate from these and lets a column push the
 * row upwards while it is still sliding.
 */
#include "units/growth/result/ui_fr_skill.h"

#include "base/format.h"
#include "engine/animation/tweener.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card_skill.h"
#include "model/units/heart.h"
#include "model/units/heart_up.h"
#include "model/units/subbreak.h"
#include "shell/sound/audio_manager.h"
#include "units/display/unit_display_util.h"

namespace olvane {

namespace {

constexpr float MOVE_TIME = 0.15f;
constexpr float BOOST_ROW_Y = -230;
// A break's tab is wider than a skill's.
constexpr float BREAK_NAME_X = -74;

// The wide layout that makes room for the cap caption. WidenForCap applies these values together,
// and nothing here sets the narrow form back.
struct CapForm {
  static constexpr float FRAME_WIDTH = 680, ICON_WIDTH = 650;
  static constexpr float NAME_X = -142, CAPTION_X = 198, LEVEL_X = 238, GAIN_X = 258;
};

const char* getSkillIconName(const Skill& skill) {
  switch (skill.KindEnum()) {
    case Skill::KIND::Assault: return "icon_assault";
    case Skill::KIND::Magic: return "icon_magic";
    case Skill::KIND::Heal: return "icon_heal";
    case Skill::KIND::Backup: return "icon_backup";
    case Skill::KIND::Shoot: return "icon_shoot";
    case Skill::KIND::Yell: return "icon_yell";
    case Skill::KIND::FrontReactive: return "icon_front_reactive";
    case Skill::KIND::BackReactive: return "icon_back_reactive";
    // Kinds not listed above share the plain reactive icon.
    default: return "icon_reactive";
  }
}

}  // namespace

DEFINE_COMPONENT(UIFrSkill);

void UIFrSkill::Init(const Rec<UserCardSkill>& skill, int gain, bool showCap) {
  skillIconSprite->SetSprite(getSkillIconName(*skill->Skill()));
  UnitDisplayUtil::ShowName(skillNameLabel, skillResoIconSprite, *skill->Skill());
  // With `showCap` both numbers speak of the cap, so the caller must pass the cap's gain and not
  // the level's.
  ShowLevel(showCap ? skill->MaxLevel : skill->Level, gain);
  if (showCap) WidenForCap();
}

void UIFrSkill::Init(const HeartUp& heartUp) {
  skillNameLabel->Object()->SetLocalX(BREAK_NAME_X);
  if (heartUp.isMain()) {
    skillIconSprite->SetSprite("icon_heart");
    UnitDisplayUtil::ShowName(skillNameLabel, heartResoIconSprite, *heartUp.UserBeastHeart->Heart());
    ShowLevel(heartUp.UserBeastHeart->Level, heartUp.LevelUp);
  } else {
    skillIconSprite->SetSprite("icon_subdrabure");
    UnitDisplayUtil::ShowName(skillNameLabel, heartResoIconSprite, *heartUp.UserBeastSubbreak->Subbreak());
    ShowLevel(heartUp.UserBeastSubbreak->Level, heartUp.LevelUp);
  }
}

void UIFrSkill::InitBoost(int fromLevel, int gain) {
  Object()->SetLocalY(BOOST_ROW_Y);
  skillIconSprite->SetSprite("icon_boost");
  // Unlike the other forms, this one is given the starting level: 10 with a gain of 2 shows "12"
  // and "(+2)".
  ShowLevel(fromLevel + gain, gain);
  // ShowLevel has just written "(+0)", which a boost without a gain leaves blank.
  if (gain == 0) diffSkillLevelLabel->SetText("");
}

void UIFrSkill::MoveUp(float distance) {
  // Adds to the last target, not to the current position, which lags while a tween runs. A row
  // sent from -480 to -440 and pushed 40 more at -460 heads for -400; counting from where it stood
  // would end at -420 and spoil the spacing.
  destination = destination.value_or(Object()->LocalPosition()) + Vec3(0, distance, 0);
  TweenPosition::Begin(Object(), MOVE_TIME, *destination);
}

void UIFrSkill::ShowLevel(int level, int gain) {
  skillLevelLabel->SetText(ToText(level));
  diffSkillLevelLabel->SetText(Format("(+{0})", gain));
}

void UIFrSkill::WidenForCap() {
  maxLevelLabel->SetActive(true);
  skillFrame->SetWidth(CapForm::FRAME_WIDTH);
  skillIconSprite->SetWidth(CapForm::ICON_WIDTH);
  skillNameLabel->Object()->SetLocalX(CapForm::NAME_X);
  lvLabel->Object()->SetLocalX(CapForm::CAPTION_X);
  skillLevelLabel->Object()->SetLocalX(CapForm::LEVEL_X);
  diffSkillLevelLabel->Object()->SetLocalX(CapForm::GAIN_X);
}

// ACTIONS lists OnSE by name, so a rename has to reach whatever refers to it by that name.
DEFINE_COMPONENT(AnimEventUIFrSkill, ACTIONS(OnSE));

void AnimEventUIFrSkill::OnSE() { AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_06); }

}  // namespace olvane
