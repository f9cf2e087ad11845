/*
 * Keeps the controller it finds in a member; the result can be null, so callers may need a check.
 */
#include "home/field/home_behaviour.h"

#include "framework/scene_operations.h"
#include "home/field/home_quest_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(HomeBehaviour);

Ref<HomeQuestCtrl> HomeBehaviour::Field() {
  KsCommon::FindObj(homeQuestCtrl);
  return homeQuestCtrl;
}

}  // namespace olvane
