#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace olvane {

NAMED_ENUM(TutorialActionType, None, RightMove, OpenSkillPopup, InvokeSkill, OpenDragonPopup, InvokeDragonSkill,
           OpenUnderButton, OpenTutorialBossSelectPopup);

// Marks a control that the tutorial can point at: <Add component="TutorialSetting" ActionType="OpenUnderButton"/>.
class TutorialSetting : public Component {
  COMPONENT(TutorialSetting, Component);

 public:
  TutorialActionType ActionType = TutorialActionType::None;
};

}  // namespace olvane
