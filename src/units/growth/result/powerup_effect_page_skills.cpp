/*
 * Reports skill gains row by row in one shared panel, skills. A phase opens the panel, stacks rows
 * or adds a heart, celebrates where that applies and suggests a touch. Raised skill caps get a
 * round of their own first, which ends with a tap and clears the panel for the levels.
 */
#include "shell/sound/audio_manager.h"
#include "units/growth/result/powerup_effect_page.h"
#include "units/growth/result/powerup_stage.h"

namespace olvane {

namespace {

// More rows than these cover the tap prompt's usual place.
constexpr std::size_t ROWS_ABOVE_PROMPT = 3;
constexpr float HIGH_PROMPT_Y = 596;
constexpr float ROW_INTERVAL = 0.2f;

}  // namespace

Routine PowerupEffectPage::phaseSkillUp() {
  co_await Seconds(Time_UISkillLvUp_FromTap);
  if (!result.skillLimitUps.empty()) co_await ReportSkillCaps();

  // For a cap item the rows show caps instead of levels, and the celebration is left out.
  const bool showCaps = Is(POWERUP_TYPE::SkillupLimitItem);
  skills.Open(showCaps);
  AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_05);
  co_await StackSkillRows(result.skillUps, showCaps);
  if (!showCaps) co_await CelebrateSkills();
  co_await SuggestTouchBesideSkills();
}

Routine PowerupEffectPage::ReportSkillCaps() {
  skills.Open(true);
  AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_05);
  co_await StackSkillRows(result.skillLimitUps, true);
  co_await SuggestTouchBesideSkills();
  co_await startWaitTap();
  // The panel has to be cleared here, because phaseSkillUp opens it again straight after this
  // returns.
  deletePhaseSkillUp();
  co_await Seconds(Time_UISkillLvUp_FromTap);
}

Routine PowerupEffectPage::phaseHeartUp() {
  co_await Seconds(Time_UISkillLvUp_FromTap);
  skills.Open(false);
  AudioManager::PlayPowerupSE(POWERUP_SE::Kyoka_05);
  // heartUp must be set for this phase; value() throws if it is empty.
  skills.AddHeart(result.heartUp.value());
  co_await CelebrateSkills();
  co_await SuggestTouchBesideSkills();
}

// The entries are taken by value, so the loop keeps its own copy while it is suspended between
// rows.
Routine PowerupEffectPage::StackSkillRows(std::vector<SkillUp> entries, bool showCaps) {
  for (const SkillUp& entry : entries) {
    skills.AddRow(entry, showCaps);
    co_await Seconds(ROW_INTERVAL);
  }
}

Routine PowerupEffectPage::CelebrateSkills() {
  co_await Seconds(Time_EfSkillLvUp_FromUISkillLvUp);
  skills.Celebrate(*stage);
}

Routine PowerupEffectPage::SuggestTouchBesideSkills() {
  co_await SuggestTouchAfter(Time_SuggestTouch_FromLabelSkill);
  // Comes after the wait, so it has the last word on the prompt's height. Three rows leave the
  // prompt where it is; a fourth moves it.
  if (skills.Rows() > ROWS_ABOVE_PROMPT) uiSuggestTouch->SetLocalY(HIGH_PROMPT_Y);
}

}  // namespace olvane
