#pragma once

#include "framework/badge_ctrl.h"

namespace olvane {

// One set of the mission list's tab buttons, with their count badges and marks for new missions.
class MissionTabBar : public Component {
  COMPONENT(MissionTabBar, Component);

 public:
  // Ignores a tab that this set lacks.
  void ShowTab(std::size_t tab, bool isSelected, int unreceivedCount, bool hasNewMission);

 private:
  WiredList<SceneObject> offButtons{this, "offButtons"};
  WiredList<SceneObject> onButtons{this, "onButtons"};
  WiredList<BadgeCtrl> badges{this, "badges"};
  WiredList<SceneObject> newSprites{this, "newSprites"};
};

}  // namespace olvane
