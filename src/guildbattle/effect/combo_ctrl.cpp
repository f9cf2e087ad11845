/*
 * Shows a combo number in digit groups and changes group when the number gains a digit. The group
 * for n digits sits at index n - 1 in Digits, Animators and ComboDigits alike, so the three lists
 * must keep the same order. GetDigitChangeCount says how many digits blur, RollTo plays the
 * matching state, and ComboLabelUpdate writes the number after the blur. BattleComboCtrl rolls
 * once to the newest number, while CutinComboCtrl steps through each number on the way.
 */
#include "guildbattle/effect/combo_ctrl.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(ComboDigit, FIELDS(animatorClipNames));
DEFINE_COMPONENT(ComboDigitCtrl);
DEFINE_COMPONENT(BaseComboCtrl);
DEFINE_COMPONENT(BattleComboCtrl);
DEFINE_COMPONENT(CutinComboCtrl);

// Zero counts as one digit, so the result is at least 1 and can serve as a group number: 0 and 9
// give 1, 10 gives 2.
int BaseComboCtrl::GetDigit(int num) {
  int digits = 1;
  for (int rest = num / 10; rest > 0; rest /= 10) digits++;
  return digits;
}

// A number that gains a digit rolls in full, so 9 to 10 gives 2. At equal lengths the digits are
// compared by place: 129 and 130 differ in 2, 199 and 200 in 3. From 0 the result is 1.
int BaseComboCtrl::GetDigitChangeCount(int startCombo, int startDigit, int endDigit) {
  if (startCombo == 0) return 1;
  if (startDigit < endDigit) return endDigit;
  const std::string before = std::to_string(startCombo);
  const std::string after = std::to_string(startCombo + 1);
  int changed = 0;
  for (std::size_t i = 0; i < std::min(before.size(), after.size()); i++) {
    if (before[i] != after[i]) changed++;
  }
  return changed;
}

// Labels past the end of the text keep what they show, and 0 blanks just the first label.
void BaseComboCtrl::ComboLabelUpdate(const std::vector<Ref<Label>>& labels, int combo) {
  if (combo == 0) {
    if (!labels.empty()) labels.front()->SetText("");
    return;
  }
  const std::string text = std::to_string(combo);
  for (std::size_t i = 0; i < text.size() && i < labels.size(); i++) labels[i]->SetText(std::string(1, text[i]));
}

void BaseComboCtrl::ResetComboNum() {
  for (const Ref<ComboDigit>& group : ComboDigitCtrl->ComboDigits()) {
    for (const Ref<Label>& label : group->ComboLabels()) label->SetText("");
  }
}

// changeCount must be at least 1, as it is turned into an index; one beyond the group's clip names
// makes at() throw.
void BaseComboCtrl::RollTo(int groupIndex, int changeCount, float normalizedTime) const {
  const Ref<Animator>& animator = Animators.at(groupIndex);
  animator->SetEnabled(true);
  animator->Play(ComboDigitCtrl->ComboDigits().at(groupIndex)->AnimatorClipNames().at(changeCount - 1), normalizedTime);
}

// Sets both ends without drawing anything, so that the next blurred update rolls from this number.
void BattleComboCtrl::Init(int combo) {
  if (combo <= 0) return;
  startComboNum = combo;
  endComboNum = combo;
}

void BattleComboCtrl::ComboUpdate(int endCombo, bool isPlayBlur) {
  endComboNum = std::min(endCombo, MAX_DISPLAY_COMBO_NUM);
  const int digits = GetDigit(endComboNum);
  if (isPlayBlur) {
    if (!isPlayAnimation && startComboNum < endComboNum) {
      Animators.at(digits - 1)->SetEnabled(true);
      Digits.at(digits - 1)->SetActive(true);
      Roll();
    }
  } else {
    Animators.at(digits - 1)->SetEnabled(false);
    Digits.at(digits - 1)->SetActive(true);
    ComboLabelUpdate(Group(digits)->ComboLabels(), endComboNum);
  }
  // Roll has to read the old number before its first wait, since it is overwritten here.
  startComboNum = endComboNum;
}

Routine BattleComboCtrl::Roll() {
  isPlayAnimation = true;
  const int start = GetDigit(startComboNum);
  const int end = GetDigit(endComboNum);
  const int changes = GetDigitChangeCount(startComboNum, start, end);
  if (start < end) {
    Digits.at(end - 1)->SetActive(true);
    // From 9 to 10 the 1-digit group blurs its one digit while the 2-digit group blurs both, and
    // the old group is hidden after 0.08 s. The constant is passed as a normalized time here, not
    // as seconds.
    RollTo(start - 1, start, ANIMATOR_CHANGE_WAIT_TIME);
    RollTo(end - 1, changes, ANIMATOR_CHANGE_WAIT_TIME);
    co_await Seconds(COMBO_CHANGE_WAIT_TIME);
    Animators.at(start - 1)->Restart();
    Digits.at(start - 1)->SetActive(false);
  } else {
    RollTo(end - 1, changes, ANIMATOR_CHANGE_WAIT_TIME);
    co_await Seconds(COMBO_CHANGE_WAIT_TIME);
  }
  // endComboNum is read afresh because ComboUpdate may have changed it during the wait: a roll
  // begun for 13 writes 15 if that arrived meanwhile.
  ComboLabelUpdate(Group(GetDigit(endComboNum))->ComboLabels(), endComboNum);
  isPlayAnimation = false;
}

// A roll still waiting now will find endComboNum at 0 and merely blank a label, unless a new
// update comes first.
void BattleComboCtrl::ResetAndHideComboUIs() {
  startComboNum = 0;
  endComboNum = 0;
  for (const Ref<Animator>& animator : Animators) animator->Restart();
  for (const Ref<SceneObject>& digits : Digits) digits->SetActive(false);
  ResetComboNum();
}

// The steps keep to their times from the start, however long the frames are: a wait of a few milliseconds takes a
// whole frame, and on a slow machine the count would otherwise run past the cut-in's clip, which takes it away before
// the number reaches the combo that the log gives.
Routine CutinComboCtrl::PlayAnimaton(int endCombo, int cutinCount, std::function<void()> showSkillName) {
  double due = Clock::Time();
  const auto after = [&due](float seconds) {
    due += seconds;
    return Until([&due] { return Clock::Time() >= due; });
  };
  endCombo = std::min(endCombo, MAX_DISPLAY_COMBO_NUM);
  // An endCombo of 12 with a cutinCount of 3 starts at 9 and counts 10, 11, 12; the floor keeps
  // the start from falling below 1.
  const int first = std::max(endCombo - cutinCount, 1);
  // The first number goes into the group that the next one will need, so that 9, 99, ... roll on in place.
  const int firstGroup = std::min(GetDigit(first + 1), static_cast<int>(Digits.size()));
  for (const Ref<Label>& label : Group(firstGroup)->ComboLabels()) label->SetText("");
  Digits.at(GetDigit(first) - 1)->SetActive(true);
  if (const Ref<Animator> own = animator ? Ref<Animator>(animator) : Get<Animator>()) own->SetEnabled(true);
  co_await after(CUTIN_COMBO_ANIMATION_FIRST_HALF_WAIT_TIME);
  ComboLabelUpdate(Group(GetDigit(first))->ComboLabels(), first);
  co_await after(CUTIN_COMBO_ANIMATION_LATTER_HALF_WAIT_TIME);
  // Each middle step takes 0.1 s and the last one 0.362 s. Counting from 9 to 12, showSkillName is
  // due 0.75 s after the start and the closing sound at 0.762 s.
  for (int i = first; i < endCombo; i++) {
    const bool last = i + 1 == endCombo;
    const int start = GetDigit(i);
    const int end = GetDigit(i + 1);
    const int changes = GetDigitChangeCount(i, start, end);
    if (last) {
      co_await after(LAST_CUTIN_COMBO_WAIT_TIME);
    } else {
      co_await after(CUTIN_COMBO_SE_WAIT_TIME);
      BattleEffectCtrl::PlayCommonSE(5);
    }
    if (start < end) {
      Digits.at(end - 1)->SetActive(true);
      RollTo(start - 1, start, BLUR_WAIT_TIME);
    }
    RollTo(end - 1, changes, BLUR_WAIT_TIME);
    co_await after(ANIMATOR_CHANGE_WAIT_TIME);
    if (start < end) Digits.at(start - 1)->SetActive(false);
    ComboLabelUpdate(Group(end)->ComboLabels(), i + 1);
    if (last) {
      if (showSkillName) showSkillName();
      co_await after(CUTIN_COMBO_LAST_SE_WAIT_TIME);
      BattleEffectCtrl::PlayCommonSE(6);
    } else {
      co_await after(CUTIN_COMBO_CHANGE_WAIT_TIME);
    }
  }
}

}  // namespace olvane
