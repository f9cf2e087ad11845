#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace olvane {

// The look of one tap target: a ring that closes in on the cursor, then a lock-on or a miss. It judges nothing.
class DragonBattleCoreTargetCtrl : public Component {
  COMPONENT(DragonBattleCoreTargetCtrl, Component);

 public:
  void StartTarget(float durationTime);
  void TrueTarget(bool isTap, bool isDestroyOnEnd);
  void endTarget() { Object()->Destroy(); }
  void resetObjects();
  void showTargetingLoopAnimation();
  void resetAnimationForPractice();
  void StartTargetingLoopForTutorial();
  void EndTargetingLoopForTutorial();

 private:
  Routine EndLater();

  Wired<SceneObject> root{this, "root"};
  Wired<SceneObject> cursor{this, "cursor"};
  Wired<SceneObject> cursorArrow{this, "cursorArrow"};
  Wired<SceneObject> ringTap{this, "ringTap"};
  Wired<SceneObject> lockOnCursor{this, "lockOnCursor"};
  Wired<SceneObject> missCursor{this, "missCursor"};
  float endWaitTime = 0.5f;
};

}  // namespace olvane
