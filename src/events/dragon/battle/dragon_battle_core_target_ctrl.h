#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/wired.h"
#include "engine/widgets/label.h"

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
  // Under a miss, how far the tap was from the moment the ring met the cursor, so that the player sees which way to
  // change it: negative for a tap too soon, none for no tap.
  void SayWhyMissed(std::optional<float> by);
  static std::string MissWords(std::optional<float> by);
  // A tap came before the ring could be tapped and counts for nothing: for a moment the marker says to wait.
  void SayWait();
  bool SaysWait() const { return waitWord->ActiveSelf(); }
  // A distance from the moment in tenths of a second, never less than one tenth: a tap just out of it was still out.
  static std::string Tenths(float by);
  // Whether the next tap is for this target: only that one carries the arrow, and the others wait dimmed.
  void MarkNext(bool next);
  // Whether a tap now would hit: the cursor glows for just as long.
  void LightHitTime(bool lit);
  bool IsMarkedNext() const { return cursorArrow->ActiveSelf(); }
  bool IsLit() const { return hitGlow->ActiveSelf(); }

 private:
  Routine EndLater();
  Routine HideWaitLater(int shownAt);

  Wired<SceneObject> root{this, "root"};
  Wired<SceneObject> cursor{this, "cursor"};
  Wired<SceneObject> cursorArrow{this, "cursorArrow"};
  Wired<SceneObject> cursorBody{this, "cursorBody"};
  Wired<SceneObject> hitGlow{this, "hitGlow"};
  Wired<SceneObject> ringTap{this, "ringTap"};
  Wired<SceneObject> lockOnCursor{this, "lockOnCursor"};
  Wired<SceneObject> missCursor{this, "missCursor"};
  Wired<Label> missReason{this, "missReason"};
  Wired<SceneObject> waitWord{this, "waitWord"};
  // Each wait word shown, so that only the last one's time hides it.
  int waitsShown = 0;
  float endWaitTime = 0.5f;
};

}  // namespace olvane
