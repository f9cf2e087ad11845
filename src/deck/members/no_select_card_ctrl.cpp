/*
 * Registers OnClickSlect, spelled as declared, as the component's one action.
 */
#include "deck/members/no_select_card_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(NoSelectCardCtrl, ACTIONS(OnClickSlect));

}  // namespace olvane
