#pragma once

#include "engine/scene/component.h"

namespace olvane {

class HomeQuestCtrl;

// The base of the field's scripts, which find its controller on first use.
class HomeBehaviour : public Component {
  COMPONENT(HomeBehaviour, Component);

 protected:
  Ref<HomeQuestCtrl> Field();

 private:
  Ref<HomeQuestCtrl> homeQuestCtrl;
};

}  // namespace olvane
