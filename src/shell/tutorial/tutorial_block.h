#pragma once

#include "engine/scene/component.h"

namespace olvane {

// The sheet and the arrow that leave the player one control to use. A scene whose controls the tutorial points at has
// a <TutorialOverlay/>.
class TutorialBlock : public Component {
  COMPONENT(TutorialBlock, Component);

 public:
  Wired<SceneObject> Root{this, "tutorialRoot"};
  Wired<SceneObject> Block{this, "Block"};
  Wired<SceneObject> Arrow{this, "Arrow"};
  // Where the pointed control stands: above the sheet and above a line of the story left open over it.
  Wired<SceneObject> Front{this, "tutorialFront"};
  // Says where the tap is wanted when the sheet has taken one.
  Wired<SceneObject> Hint{this, "tutorialHint"};
};

}  // namespace olvane
