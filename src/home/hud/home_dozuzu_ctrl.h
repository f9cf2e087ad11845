#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "home/home_quest_component_base.h"

namespace olvane {

struct Present;

// The guide's voice at home: what any part of the screen publishes is spoken one message at a time.
class HomeDozuzuCtrl : public HomeQuestComponentBase {
  COMPONENT(HomeDozuzuCtrl, HomeQuestComponentBase);

 public:
  struct MessageInfo {
    std::string message;
    float delay = 0;
    bool overwrite = false;
  };

  // With `overwrite` it jumps the queue and replaces the balloon on screen.
  void PublishMessage(std::string message, float delay, bool overwrite);
  void AlwaysUpdate() override;
  void PlayHomeStory(const MessageInfo& info);

  // Shows the level given, or the player's own.
  Routine LevelupCutin(int level = 0);
  // The reward may be null.
  void LevelupDozuzu(const Rec<Present>& reward, int levelsGained = 1);

 private:
  // The guide and her balloon stand low on the field, or this much higher while the hero's EXP frame, which follows
  // him, lies under them there.
  static constexpr float RAISED_BY = 180;

  void LateUpdate() override;
  // Whether the guide or her balloon, standing `lift` above their own place, would lie over the EXP frame's box.
  bool Covers(const Rect& frame, float lift) const;

  Wired<SceneObject> root{this, "Root"};
  Ref<SceneObject> homeStory;
  Vec3 storyPlace{0};
  bool raised = false;
  std::optional<DateTime> lastShowDozuzuMessage;
  std::deque<MessageInfo> messageQueue;
};

}  // namespace olvane
