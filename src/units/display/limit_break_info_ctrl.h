#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "model/units/beast.h"
#include "model/units/card.h"

namespace olvane {

class Label;
class Sprite;

// What one limit-break step brings: 640 x 64 round its origin, and 40 narrower in a popup.
class LimitBreakInfoCtrl : public Component {
  COMPONENT(LimitBreakInfoCtrl, Component);

 public:
  using CardEffect = Card::LimitbreakEffectInfo::LimitbreakEffect;
  using BeastEffect = Beast::LimitbreakEffectInfo::LimitbreakEffect;

  static constexpr char TEMPLATE[] = "UnitDetailPopup/LimitBreakInfoCtrl";

  // `raisesSkillCap` marks a step that also raises the level cap of the skills.
  void Init(const CardEffect& effect, bool learned, bool inPopup, bool raisesSkillCap);
  void Init(const BeastEffect& effect, bool learned, bool inPopup, bool isSubBeast);

 private:
  void ShowStatEffect(const LimitbreakStepEffect& effect);
  void ShowGivenSkill(const Rec<CardLimitbreakSkill>& given);
  void Finish(int step, bool learned, bool inPopup);

  Wired<Sprite> bgSprite{this, "bgSprite"};
  Wired<Sprite> kindBgSprite{this, "kindBgSprite"};
  Wired<Sprite> bgHighlightSprite{this, "bgHighlightSprite"};
  Wired<Sprite> starSprite{this, "starSprite"};
  Wired<Sprite> stepSprite{this, "stepSprite"};
  Wired<Sprite> skillLimitLvUpSprite{this, "skillLimitLvUpSprite"};
  Wired<Label> kindLabel{this, "kindLabel"};
  Wired<Label> descriptionLabel{this, "descriptionLabel"};
};

}  // namespace olvane
