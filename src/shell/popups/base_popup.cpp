/*
 * Closes a popup by hiding it at once, then has `PopupManager` destroy it; a dead one is ignored.
 */
#include "shell/popups/base_popup.h"

#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(BasePopup, ACTIONS(OnClickClose));
DEFINE_COMPONENT(SkinnedPopup);

void BasePopup::Close() {
  if (!Alive()) return;
  SetActive(false);
  PopupManager::DestroyPopup(Object());
}

}  // namespace olvane
