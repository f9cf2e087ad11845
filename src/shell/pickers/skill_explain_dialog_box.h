#pragma once

#include <string>

#include "engine/widgets/label.h"

namespace olvane {

// A speech bubble that explains a skill: "Common/SkillExplainDialogBox".
class SkillExplainDialogBox : public Component {
  COMPONENT(SkillExplainDialogBox, Component);

 public:
  // `isRight` tells on which side its tail is.
  void Init(const std::string& text, bool isRight);

 private:
  Wired<Label> skillText{this, "skillText"};
  Wired<SceneObject> leftBubble{this, "leftBubble"};
  Wired<SceneObject> rightBubble{this, "rightBubble"};
};

}  // namespace olvane
