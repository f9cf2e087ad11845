#pragma once

#include <optional>

#include "home/field/home_behaviour.h"

namespace olvane {

struct Swipe;

// Turns the field when the finger swipes level across the swipe area. The turn waits for the finger to lift: a level
// slash that meets slimes on its way hunts them and turns nothing, though it crossed a turning swipe's length of
// grass before it met the first.
class HomeTouchCtrl : public HomeBehaviour {
  COMPONENT(HomeTouchCtrl, HomeBehaviour);

 public:
  void OnPressFieldChangeTrigger();
  // Also when a turn begins: the press that brought it turns nothing more.
  void OnReleaseFieldChangeTrigger();
  // The finger lifted from the swipe area: a level swipe of this press turns the field now, unless it hunted.
  void OnLiftFieldChangeTrigger();
  // The finger of this press locked on to a slime.
  void OnHunt() { hunted = true; }

 private:
  void Start() override;
  void onSwiping(const Swipe& swipe);

  bool isFieldChange = false;
  bool hunted = false;
  std::optional<bool> turnRight;  // the turn that the press's swipe asks for
};

}  // namespace olvane
