/*
 * Switches on one of two backings by item count, and later the close prompts; four items take the
 * first backing, five the second.
 */
#include "home/rewards/treasure_get_mask_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(TreasureGetMaskCtrl, ACTIONS(OnTap));

void TreasureGetMaskCtrl::SetMask(int itemCount) {
  constexpr int ITEMS_PER_ROW = 4;
  maskArray.at(itemCount > ITEMS_PER_ROW ? 1 : 0)->SetActive(true);
}

void TreasureGetMaskCtrl::ShowPrompt() {
  for (const Ref<SceneObject>& prompt : closePrompts) prompt->SetActive(true);
}

}  // namespace olvane
