#include "engine/scene/component.h"

namespace olvane {

// Lets a clip or a button have the dragon battle map write the MP that its stage costs. `controller` names the stage
// selection's action for that.
class RequiredMpLabel : public Component {
  COMPONENT(RequiredMpLabel, Component);

  void apply() { controller(); }

  Event<> controller{this, "controller"};
};

DEFINE_COMPONENT(RequiredMpLabel, ACTIONS(apply));

}  // namespace olvane
