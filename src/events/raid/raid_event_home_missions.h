#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace olvane {

class Label;
class Picture;

// The raid's panel of the next reward and today's missions on the home screen, and the guide's word when a mission of
// today is done. The raid's home component owns it and says which of its panels stands.
class RaidEventHomeMissions {
 public:
  // The thumbnails of a card or a dragon that the next reward may be, as the owner's template names them.
  struct Thumbs {
    const Template& card;
    const Template& beast;
  };

  RaidEventHomeMissions(Component* owner, Thumbs thumbs);

  void setNextRewardIconForDefeatedCount();
  // Today's mission while one is left, else the next reward.
  void displayEventMissionOrDailyMission();
  // Neither, while the player's own boss lives or the summon stands ready.
  void HideMissionAndReward();
  // The mark of a mission not yet looked at goes once the list is opened.
  void MarkListSeen();
  void postClearEventMission();

 private:
  void postDozuzu(int missionId);

  Component* const owner;
  const Thumbs thumbs;
  Wired<SceneObject> eventMissionRoot{owner, "eventMissionRoot"};
  Wired<SceneObject> nextRewardRoot{owner, "nextRewardRoot"};
  Wired<Picture> nextRewardTexture{owner, "nextRewardTexture"};
  Wired<Label> nextRewardAmount{owner, "nextRewardAmount"};
  Wired<Label> nextRewardLimitCountLabel{owner, "nextRewardLimitCountLabel"};
  Wired<SceneObject> dailyMissionRoot{owner, "dailyMissionRoot"};
  Wired<Picture> dailyMissionRewardTexture{owner, "dailyMissionRewardTexture"};
  Wired<Label> dailyMissionRewardAmount{owner, "dailyMissionRewardAmount"};
  Wired<SceneObject> dailyMissionRewardEffect{owner, "dailyMissionRewardEffect"};
};

}  // namespace olvane
