#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace olvane {

class Animator;
class Label;

// One group of digit labels, most significant first, and its roll states: entry k - 1 rolls k digits.
class ComboDigit : public Component {
  COMPONENT(ComboDigit, Component);

 public:
  const std::vector<Ref<Label>>& ComboLabels() const { return comboLabels; }
  const std::vector<std::string>& AnimatorClipNames() const { return animatorClipNames; }

  std::vector<std::string> animatorClipNames;

 private:
  WiredList<Label> comboLabels{this, "digit"};
};

// The digit groups of a display, one for each digit count, the 1-digit group first.
class ComboDigitCtrl : public Component {
  COMPONENT(ComboDigitCtrl, Component);

 public:
  const std::vector<Ref<ComboDigit>>& ComboDigits() const { return comboDigits; }

 private:
  WiredList<ComboDigit> comboDigits{this, "Digits"};
};

// A number shown in rolling digits, by the group that has as many digits as the number.
class BaseComboCtrl : public Component {
  COMPONENT(BaseComboCtrl, Component);

 public:
  static constexpr int MAX_DISPLAY_COMBO_NUM = 99999;
  static constexpr float ANIMATOR_CHANGE_WAIT_TIME = 0.05f;

  virtual void Init(int combo) {}

  static int GetDigit(int num);
  // How many digits change from startCombo to startCombo + 1.
  static int GetDigitChangeCount(int startCombo, int startDigit, int endDigit);
  static void ComboLabelUpdate(const std::vector<Ref<Label>>& labels, int combo);
  void ResetComboNum();

 protected:
  const Ref<ComboDigit>& Group(int digits) const { return ComboDigitCtrl->ComboDigits().at(digits - 1); }
  void RollTo(int groupIndex, int changeCount, float normalizedTime) const;

  WiredList<SceneObject> Digits{this, "Digits"};
  WiredList<Animator> Animators{this, "Digits"};
  Wired<olvane::ComboDigitCtrl> ComboDigitCtrl{this, "ComboDigitCtrl"};
};

// The combo count on a skill button of the battle screen.
class BattleComboCtrl : public BaseComboCtrl {
  COMPONENT(BattleComboCtrl, BaseComboCtrl);

 public:
  static constexpr float COMBO_CHANGE_WAIT_TIME = 0.08f;

  void Init(int combo) override;
  // With the blur, the digits roll from the number shown; a roll that is running goes on to the new number.
  void ComboUpdate(int endCombo, bool isPlayBlur);
  void ResetAndHideComboUIs();

  int StartComboNum() const { return startComboNum; }
  int EndComboNum() const { return endComboNum; }
  bool IsPlayAnimation() const { return isPlayAnimation; }

 private:
  Routine Roll();

  bool isPlayAnimation = false;
  int startComboNum = 0;
  int endComboNum = 0;
};

// The number inside a combo cut-in, which counts up to the combo that this action reached.
class CutinComboCtrl : public BaseComboCtrl {
  COMPONENT(CutinComboCtrl, BaseComboCtrl);

 public:
  static constexpr float CUTIN_COMBO_ANIMATION_FIRST_HALF_WAIT_TIME = 0.1f;
  static constexpr float CUTIN_COMBO_ANIMATION_LATTER_HALF_WAIT_TIME = 0.1f;
  static constexpr float LAST_CUTIN_COMBO_WAIT_TIME = 0.3f;
  static constexpr float CUTIN_COMBO_CHANGE_WAIT_TIME = 0.045f;
  static constexpr float CUTIN_COMBO_SE_WAIT_TIME = 0.005f;
  static constexpr float CUTIN_COMBO_LAST_SE_WAIT_TIME = 0.012f;
  static constexpr float BLUR_WAIT_TIME = 0.5f;

  // Calls showSkillName on reaching endCombo, and never for a combo of 1 or less.
  Routine PlayAnimaton(int endCombo, int cutinCount, std::function<void()> showSkillName);

 private:
  Wired<Animator> animator{this, "CutinAnimator", Need::Optional};
};

}  // namespace olvane
