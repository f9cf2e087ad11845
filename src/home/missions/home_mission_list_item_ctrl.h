#pragma once

#include "engine/controls/bar.h"
#include "home/missions/mission_entry.h"

namespace olvane {

// A row of the mission list: the task, its progress and its reward.
class HomeMissionListItemCtrl : public Component {
  COMPONENT(HomeMissionListItemCtrl, Component);

 public:
  void Init(const MissionEntry& mission);
  // Stamps the row, whose reward has just been paid.
  Routine CheckAchieveAndEffect();

 private:
  Wired<Label> missionLabel{this, "missionLabel"};
  Wired<Label> missionRewardLabel{this, "missionRewardLabel"};
  Wired<Picture> rewardIconTexture{this, "rewardIconTexture"};
  Wired<Label> rewardAmountLabel{this, "rewardAmountLabel"};
  Wired<Bar> missionProgressBar{this, "missionProgressBar"};
  Wired<Label> progressTextLabel{this, "progressTextLabel"};
  Wired<SceneObject> archievedBgSprite{this, "archievedBgSprite"};
  Wired<SceneObject> archievedBarObject{this, "archievedBarObject"};
  Wired<SceneObject> archievedObjectWithTween{this, "archievedObjectWithTween"};
  WiredList<SceneObject> objectsForUnarchieved{this, "objectsForUnarchieved"};
  WiredList<SceneObject> objectsForArchieved{this, "objectsForArchieved"};
};

}  // namespace olvane
