/*
 * Opens the allocation page when the button is pressed, without passing it any parameters.
 */
#include "deck/cost_up_button_ctrl.h"

#include "deck/cost/screens.h"
#include "shell/pages/page_manager.h"

namespace olvane {

DEFINE_COMPONENT(CostUpButtonCtrl, ACTIONS(GoCostUp));

void CostUpButtonCtrl::GoCostUp() { PageManager::Go<StatusAllocatePage>({}, {.refreshType = REFRESH_TYPE::Force}); }

}  // namespace olvane
