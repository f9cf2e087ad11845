/*
 * Defines the component of an empty list's row, whose code is in the header.
 */
#include "shell/lists/list_item_nothing_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(ListItemNothingCtrl);

}  // namespace olvane
