#pragma once

#include "engine/scene/component.h"

namespace olvane {

// Of its children named "Noon", "Evening" and "Night", shows only that of the hour at which it was made.
class TimeOfDaySwitch : public Component {
  COMPONENT(TimeOfDaySwitch, Component);

 private:
  void OnLoaded() override;
};

}  // namespace olvane
