#include "shell/application/android_hardware_key_manager.h"

#include "engine/content/scenes.h"
#include "engine/input/app_events.h"
#include "engine/web/web_view.h"
#include "framework/ks_strings.h"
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

namespace olvane {
namespace {

constexpr char AGREEMENTS_PAGE[] = "Page/AgreementsPage";

bool IsForbiddenByTutorial() {
  if (!TutorialManager::NowTutorial()) return false;
  const Ref<SceneObject> popup = PopupManager::FindFrontPopupObj();
  const bool asksForPermission = popup && popup->Name().ends_with("NotificationUrgePermissionPopup");
  return !asksForPermission && !KsDialogManager::IsDialogShowing() && !PageManager::IsCurrentPage(AGREEMENTS_PAGE);
}

bool IsBusy() {
  if (KsLoadingManager::IsShowing()) return true;
  ShellFeatures& features = ShellFeatures::Current();
  return !features.IsShowMiniTutorialInfo() && (BlockManager::IsBlock() || features.IsShowStory());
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
  } else if (PopupManager::FindFrontPopupObj()) {
    PopupManager::ClickCloseFrontPopup();
  } else if (Scenes::ActiveName() == "Title" || PageManager::IsCurrentPage("Page/HomeQuestPage")) {
    KsDialogManager::ShowAlertDialog(KsStrings::QUIT_APP, AppEvents::RequestQuit, {});
  } else if (PageManager::IsCurrentPage(AGREEMENTS_PAGE)) {
    if (auto* page = RoleOf<IAgreementsPage>(PageManager::GetCurrentPage())) page->OnClickBackToRegisterPage();
  } else {
    CommonFooterCtrl::Back();
  }
}

}  // namespace olvane
