#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace olvane {

class Label;
class Sprite;

// One running raid fever: how much of it is left, and what it does while the slot is held down.
class RaidEventHomeFeverItem : public Component {
  COMPONENT(RaidEventHomeFeverItem, Component);

 public:
  static constexpr float BALLOON_FADE_SECONDS = 0.1f;

  void UpdateGauge(TimeSpan remaining, TimeSpan full);
  void SetInfo(const std::string& text);
  void OnPress(bool pressed);

 private:
  Wired<Label> timeLabel{this, "timeLabel"};
  Wired<Sprite> gaugeValue{this, "gaugeValue"};
  Wired<SceneObject> longTapBalloonRoot{this, "longTapBalloonRoot"};
  Wired<Label> longTapBalloonLabel{this, "longTapBalloonLabel"};
};

}  // namespace olvane
