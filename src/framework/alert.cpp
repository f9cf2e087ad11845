/*
 * Registers the alert's component with OnClose, which hides it, as an action.
 */
#include "framework/alert.h"

namespace olvane {

DEFINE_COMPONENT(Alert, ACTIONS(OnClose));

}  // namespace olvane
