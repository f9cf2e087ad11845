/*
 * Checks for a current raid event and, when there is none, closes the popups and goes home, at
 * once or from the dialog's callback.
 */
#include "events/raid/raid_event_guard.h"

#include "model/raid/raid_event.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane::RaidEventGuard {

namespace {

void Leave(const std::function<void()>& onLeft) {
  PopupManager::DestroyAllPopup();
  PageManager::GoHome();
  // The default argument is an empty function, and calling one would throw.
  if (onLeft) onLeft();
}

}  // namespace

void GoHomeWhenNotOpened(std::function<void()> onLeft) {
  if (!RaidEvent::CurrentEvent()) Leave(onLeft);
}

void GoHomeWhenNotOpenedShowDialog(std::function<void()> onLeft) {
  if (!RaidEvent::CurrentEvent()) KsDialogManager::ShowDialog("イベントは終了しました", [onLeft] { Leave(onLeft); });
}

}  // namespace olvane::RaidEventGuard
