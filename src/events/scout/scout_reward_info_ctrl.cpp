/*
 * Completes the types the panel's Wired members name and registers its component.
 */
#include "events/scout/scout_reward_info_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace olvane {

DEFINE_COMPONENT(ScoutRewardInfoCtrl);

}  // namespace olvane
