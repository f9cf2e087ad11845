/*
 * Declares the limit-break strip, in which one of four bars is on at a time and an owned unit can
 * also get its stars.
 */
#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Label;
class Sprite;
struct IUnit;
struct IUserUnit;

// The strip of a unit's panel that shows its limit-break stars, or why it has none.
class LimitBreakBar : public Component {
  COMPONENT(LimitBreakBar, Component);

 public:
  void Init(const IUnit& unit);
  void Init(const IUserUnit& userUnit, bool showDetailButton);

 private:
  void showUnitLimitBreakStepStar(const IUserUnit& userUnit);
  void ShowOnly(const Ref<SceneObject>& bar);

  // ShowOnly goes through these four by name, so a further bar has to join its list as well.
  Wired<SceneObject> limitBreakBarOn{this, "limitBreakBarOn"};
  Wired<SceneObject> limitBreakBarRainbow{this, "limitBreakBarRainbow"};
  Wired<SceneObject> limitBreakBarNone{this, "limitBreakBarNone"};
  Wired<SceneObject> limitBreakBarYet{this, "limitBreakBarYet"};
  Wired<SceneObject> limitBreakDetailButton{this, "limitBreakDetailButton"};
  Wired<Label> limitBreakEveryFiveStepLabel{this, "limitBreakEveryFiveStepLabel"};
  // Both star lists are indexed from 0 up to a full row, so they need that many sprites.
  WiredList<Sprite> limitBreakSprite{this, "limitBreakSprite"};
  WiredList<Sprite> limitBreakRainbowSprite{this, "limitBreakRainbowSprite"};
};

}  // namespace olvane
