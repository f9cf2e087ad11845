#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Label;
class Table;
class TweenPosition;
struct UserBeast;

// A dragon's boosts, each with its power and what one limit-break step adds to it.
class UIFrBoostStatusCtrl : public Component {
  COMPONENT(UIFrBoostStatusCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "Powerup/UIFrBoostStatus";

  void Init(const UserBeast& dragon);

 private:
  WiredList<SceneObject> stateRoots{this, "stateRoot"};
  WiredList<Label> textLabels{this, "textLabel"};
  WiredList<Label> powerLabels{this, "powerLabel"};
  WiredList<Label> powerUpLabels{this, "powerUpLabel"};
  Wired<Table> table{this, "table"};
  Wired<TweenPosition> tween{this, "Frame"};
};

}  // namespace olvane
