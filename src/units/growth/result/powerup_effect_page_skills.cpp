#include "shell/sound/audio_manager.h"
#include "units/growth/result/powerup_effect_page.h"
#include "units/growth/result/powerup_stage.h"
#include "units/growth/result/ui_fr_skill.h"

namespace olvane {

namespace {

// The first rows build a block that grows both ways; later ones take the lowest place and push the block up.
constexpr float SKILL_UP_START_Y = -400;
constexpr std::size_t SKILL_UP_DEFAULT_COUNT = 5;
constexpr float SKILL_UP_ADD_Y = -40;
constexpr float SKILL_UP_DISTANCE_Y = 80;
constexpr float ROW_INTERVAL = 0.2f;

// More rows than these cover the tap prompt's usual place.
constexpr std::size_t ROWS_ABOVE_PROMPT = 3;
constexpr float HIGH_PROMPT_Y = 596;

constexpr char LEVEL_TITLE[] = "Powerup/UISkillLevelUp";
constexpr char CAP_TITLE[] = "Powerup/UISkillLimit";

}  // namespace

Routine PowerupEffectPage::phaseSkillUp() {
  co_await Seconds(Time_UISkillLvUp_FromTap);
  if (!result.skillLimitUps.empty()) co_await ReportSkillCaps();

  const bool showCaps = Is(POWERUP_TYPE::SkillupLimitItem);
  uiSkillLevelup = AddFrame(showCaps ? CAP_TITLE : LEVEL_TITLE);
  AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_05);
  co_await StackSkillRows(result.skillUps, showCaps);
  if (!showCaps) co_await CelebrateSkills();
  co_await SuggestTouchBesideSkills();
}

Routine PowerupEffectPage::ReportSkillCaps() {
  uiSkillLevelup = AddFrame(CAP_TITLE);
  AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_05);
  co_await StackSkillRows(result.skillLimitUps, true);
  co_await SuggestTouchBesideSkills();
  co_await startWaitTap();
  deletePhaseSkillUp();
  co_await Seconds(Time_UISkillLvUp_FromTap);
}

Routine PowerupEffectPage::phaseHeartUp() {
  co_await Seconds(Time_UISkillLvUp_FromTap);
  uiSkillLevelup = AddFrame(LEVEL_TITLE);
  AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_05);
  AddSkillRow(SKILL_UP_START_Y)->Init(result.heartUp.value());
  co_await CelebrateSkills();
  co_await SuggestTouchBesideSkills();
}

Routine PowerupEffectPage::StackSkillRows(std::vector<SkillUp> entries, bool showCaps) {
  float y = SKILL_UP_START_Y;
  for (const SkillUp& entry : entries) {
    const float addY = uiFrSkills.size() < SKILL_UP_DEFAULT_COUNT ? SKILL_UP_ADD_Y : 0;
    y += addY;
    for (const Ref<UIFrSkill>& row : uiFrSkills) row->MoveUp(addY + SKILL_UP_DISTANCE_Y);
    AddSkillRow(y)->Init(entry.UserCardSkill, entry.LevelUp, showCaps);
    co_await Seconds(ROW_INTERVAL);
  }
}

Ref<UIFrSkill> PowerupEffectPage::AddSkillRow(float y) {
  const Ref<SceneObject> row = AddFrame(UIFrSkill::TEMPLATE);
  row->SetLocalY(y);
  return uiFrSkills.emplace_back(row->Get<UIFrSkill>());
}

Routine PowerupEffectPage::CelebrateSkills() {
  co_await Seconds(Time_EfSkillLvUp_FromUISkillLvUp);
  efSkillLevelup = stage->AddEffect("Powerup/EfSkillLevelUp");
  stage->Trigger("chara_flash");
}

Routine PowerupEffectPage::SuggestTouchBesideSkills() {
  co_await SuggestTouchAfter(Time_SuggestTouch_FromLabelSkill);
  if (uiFrSkills.size() > ROWS_ABOVE_PROMPT) uiSuggestTouch->SetLocalY(HIGH_PROMPT_Y);
}

}  // namespace olvane
