/*
 * Defines a component with no fields or behaviour of its own.
 */
#include "framework/ui_input_custom_hook.h"

namespace olvane {

DEFINE_COMPONENT(UIInputCustomHook);

}  // namespace olvane
