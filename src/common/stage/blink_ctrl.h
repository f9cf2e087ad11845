#pragma once

#include "base/per_run.h"
#include "engine/scene/component.h"

namespace olvane {

class Animator;

// A unit figure's eyes and fainting: it blinks from "CharaIdle" now and then, falls with "Faint" and stands up again
// with "Reborn".
class BlinkCtrl : public Component {
  COMPONENT(BlinkCtrl, Component);

 public:
  // Shared by all figures; the member display sets them.
  static float MinWaitSecs() { return waits->min; }
  static float MaxWaitSecs() { return waits->max; }
  static void SetWaitSecs(float min, float max) { *waits = {min, max}; }

  void Faint();
  // Only a fainted figure stands up.
  void Reborn();

 private:
  struct Waits {
    float min = 2;
    float max = 5;
  };
  static inline PerRun<Waits> waits;

  void Start() override { Blink(); }
  Routine Blink();

  Wired<Animator> animator{this, "BlinkAnimator", Need::Optional};
  Ref<Animator> Find() const;
};

}  // namespace olvane
