/*
 * Turns a press of the back key into one action on whatever the player has in front of them. The
 * web view is offered the key first, and what it leaves goes to a chain of checks where the first
 * match wins. Refusals come first, with a toast, then dialogs, the mini tutorial, popups and
 * pages. The order of the checks therefore decides which layer reacts when several are showing.
 */
#include "shell/application/android_hardware_key_manager.h"

#include <algorithm>
#include <array>

#include "engine/content/scenes.h"
#include "engine/input/app_events.h"
#include "engine/web/web_view.h"
#include "framework/ks_strings.h"
#include "home/screens.h"
#include "shell/application/application_util.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/pages/page_roles.h"
#include "shell/popups/popup_manager.h"
#include "shell/shell_features.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/web/screens.h"
#include "shell/web/web_view_ctrl.h"
#include "startup/account/screens.h"
#include "startup/title/screens.h"
#include "units/grid/screens.h"
#include "units/sort/screens.h"

namespace olvane {
namespace {

// These pages keep their sort popup to show it again with its tabs as they were left.
constexpr std::array SORT_KEEPING_PAGES{ScreenOf<GridPowerupBeastBasePage>::PATH,
                                        ScreenOf<GridLimitBreakBeastBasePage>::PATH};

// During the tutorial the key works only while the notification permission popup, a dialog or the
// agreements page is there to take it. The popup is known by the end of its name, so a path in
// front of it does no harm.
bool IsForbiddenByTutorial() {
  if (!TutorialManager::NowTutorial()) return false;
  const Ref<SceneObject> popup = PopupManager::FindFrontPopupObj();
  const bool asksForPermission = popup && popup->Name().ends_with("NotificationUrgePermissionPopup");
  return !asksForPermission && !KsDialogManager::IsDialogShowing() && !PageManager::IsCurrentPage<AgreementsPage>();
}

// Loading refuses the key in any case. The mini tutorial's info lifts the other two refusals,
// because OnBackPressed passes the key on to it: a story alone gives the toast, a story with the
// info showing reaches TapStory.
bool IsBusy() {
  if (KsLoadingManager::IsShowing()) return true;
  ShellFeatures& features = ShellFeatures::Current();
  return !features.IsShowMiniTutorialInfo() && (BlockManager::IsBlock() || features.IsShowStory());
}

// Expects the front popup, since the closing call takes no popup and acts on the front one.
void ClosePopup(const Ref<SceneObject>& popup) {
  const bool isKept =
      popup->Name() == ScreenOf<SortPopup>::PATH &&
      std::ranges::any_of(SORT_KEEPING_PAGES, [](auto page) { return PageManager::IsCurrentPage(page); });
  isKept ? popup->SetActive(false) : PopupManager::ClickCloseFrontPopup();
}

}  // namespace

DEFINE_COMPONENT(AndroidHardwareKeyManager);

void AndroidHardwareKeyManager::Start() {
  AppEvents::Back().Add(this, [] {
    if (!WebView::TakeBackKey()) OnBackPressed();
  });
}

void AndroidHardwareKeyManager::OnBackPressed() {
  if (IsForbiddenByTutorial() || IsBusy()) {
    ApplicationUtil::DispToast(KsStrings::ANDROID_BACK_KEY_NOT_USE);
  } else if (KsDialogManager::IsAlertShowing()) {
    KsDialogManager::CancelAlert();
  } else if (KsDialogManager::IsDialogShowing()) {
    KsDialogManager::CancelDialog();
  } else if (ShellFeatures::Current().IsShowMiniTutorialInfo()) {
    ShellFeatures::Current().TapStory();
  } else if (const Ref<SceneObject> popup = PopupManager::FindFrontPopupObj()) {
    ClosePopup(popup);
  } else if (Scenes::ActiveName() == ScreenOf<TitlePage>::SCENE || PageManager::IsCurrentPage<HomeQuestPage>()) {
    KsDialogManager::ShowAlertDialog(KsStrings::QUIT_APP, AppEvents::RequestQuit, {});
  } else if (Scenes::ActiveName() == ScreenOf<WebViewPage>::MAINTENANCE_SCENE) {
    // As the page's own button does, which a page that came broken may lack.
    PageManager::GoTitle();
  } else if (PageManager::IsCurrentPage<AgreementsPage>()) {
    // On a page without this role the key does nothing.
    if (auto* page = RoleOf<IAgreementsPage>(PageManager::GetCurrentPage())) page->OnClickBackToRegisterPage();
  } else {
    CommonFooterCtrl::Back();
  }
}

}  // namespace olvane
