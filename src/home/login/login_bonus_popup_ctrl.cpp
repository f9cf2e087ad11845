/*
 * Opens the popup with a copy of the held rewards and waits frame by frame until it is gone; the
 * rewards stay held afterwards.
 */
#include "home/login/login_bonus_popup_ctrl.h"

#include "home/login/screens.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(LoginBonusPopupCtrl);

Routine LoginBonusPopupCtrl::ShowLoginBonusPopup() {
  const Ref<SceneObject> popup = PopupManager::CreatePopup<HomeLoginBonusPopup>({.rewards = loginRewards});
  while (popup) co_await NextFrame();
}

}  // namespace olvane
