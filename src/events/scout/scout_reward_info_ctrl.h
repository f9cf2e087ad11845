#pragma once

#include "engine/scene/component.h"

namespace olvane {

class Animator;
class Bar;
class Label;
class Picture;

// The home screen's panel of the next reward by scout points. The home component fills and animates it.
class ScoutRewardInfoCtrl : public Component {
  COMPONENT(ScoutRewardInfoCtrl, Component);

 public:
  static constexpr char ANIM_ENTER[] = "ScoutEventInfoEnter";
  static constexpr char ANIM_EXIT[] = "ScoutEventInfoExit";

  Wired<Label> m_NextNumLabel{this, "m_NextNumLabel"};
  Wired<Bar> m_ProgressBar{this, "m_ProgressBar"};
  Wired<Label> m_NextRewardLabel{this, "m_NextRewardLabel"};
  Wired<Label> m_NextRewardAmount{this, "m_NextRewardAmount"};
  Wired<Picture> m_NextRewardIcon{this, "m_NextRewardIcon"};
  Wired<SceneObject> m_NextRewardThumRoot{this, "m_NextRewardThumRoot"};
  Wired<Animator> m_Animator{this, "m_Animator"};
};

}  // namespace olvane
