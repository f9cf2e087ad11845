#pragma once

#include "home/field/home_behaviour.h"

namespace olvane {

struct Swipe;

// Turns the field when the finger swipes level across the swipe area.
class HomeTouchCtrl : public HomeBehaviour {
  COMPONENT(HomeTouchCtrl, HomeBehaviour);

 public:
  void OnPressFieldChangeTrigger() { isFieldChange = true; }
  void OnReleaseFieldChangeTrigger() { isFieldChange = false; }

 private:
  void Start() override;
  void onSwiping(const Swipe& swipe);

  bool isFieldChange = false;
};

}  // namespace olvane
