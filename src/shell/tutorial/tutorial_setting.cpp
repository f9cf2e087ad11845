/*
 * Registers the tutorial's marker component, with ActionType as its one field.
 */
#include "shell/tutorial/tutorial_setting.h"

namespace olvane {

DEFINE_COMPONENT(TutorialSetting, FIELDS(ActionType));

}  // namespace olvane
