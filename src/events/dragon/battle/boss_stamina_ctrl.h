#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace olvane {

class BadgeCtrl;
class Label;

// The home boss's stamina on a badge, regained over time up to its own cap, with the time left until the next
// point. It counts by itself from the player's record and changes nothing.
class BossStaminaCtrl : public Component {
  COMPONENT(BossStaminaCtrl, Component);

 public:
  static constexpr int TEST_MAX_STAMINA = 3;

  void SetStamina();

 private:
  void Start() override;
  Routine RefreshEverySecond();

  Wired<Label> timeLabel{this, "timeLabel", Need::Optional};
  Wired<BadgeCtrl> badgeCtrl{this, "badgeCtrl"};
};

}  // namespace olvane
