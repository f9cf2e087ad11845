/*
 * Lets network requests show their blocker, indicator, dialogs and pages without knowing the
 * shell. Each method passes its call to the manager concerned, and the object itself holds no
 * state. The holds are the exception in form: they come back as objects whose lifetime the caller
 * controls.
 */
#include "app/shell_request_ui.h"

#include "shell/application/application_manager.h"
#include "shell/debug/x_runtime_info.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/web/screens.h"
#include "shell/web/web_view_ctrl.h"
#include "shell/web/web_view_manager.h"
#include "store/purchase/purchase_manager.h"

namespace olvane {
namespace {

class ShellRequestUi final : public RequestUi {
  // The pointer's type is void, but make_shared remembers how to destroy a BlockHold, so its
  // destructor runs when the last copy goes. The caller must keep the pointer for as long as it
  // wants the hold.
  std::shared_ptr<void> HoldBlocker() override { return std::make_shared<BlockHold>(); }
  std::shared_ptr<void> HoldLoading(LoadingType type) override { return std::make_shared<LoadingHold>(type); }

  Routine ShowAlertDialog(std::string message, std::function<void()> onClose) override {
    // The callback is moved on, as the dialog is its only user from here.
    return KsDialogManager::ShowAlertDialog(message, std::move(onClose));
  }
  Routine ShowAlertUpDateDialog(std::string message, std::function<void()> onDecide) override {
    return KsDialogManager::ShowAlertUpDateDialog(message, std::move(onDecide));
  }

  // The way to the title always clears the history.
  void GoTitlePage() override { PageManager::GoTitle(); }
  void RestartAtTitlePage() override { PageManager::GoTitle(); }
  void GoMaintenancePage(const std::string& url) override {
    PageManager::GoScene(ScreenOf<WebViewPage>::MAINTENANCE_SCENE, ScreenOf<WebViewPage>::PATH,
                         ScreenParams<WebViewPage>({.url = url}), {.refreshType = REFRESH_TYPE::Force});
  }

  void HideCurrentPageWebView() override { WebViewManager::HideCurrentPageWebView(); }

  void SetInReview(bool inReview) override { ApplicationManager::SetInReview(inReview); }
  void SetRestoreEnabled(bool enabled) override { ApplicationManager::SetRestoreEnabled(enabled); }

  void SetXRuntime(const std::string& apiName, const std::string& seconds) override {
    // The info object may be absent, and the figures are then dropped.
    if (const Ref<XRuntimeInfo> info = XRuntimeInfo::Instance()) info->SetXRuntime(apiName, seconds);
  }

  // Read anew at each call, so a code that changes later is seen.
  std::string CountryCode() override { return PurchaseManager::Instance()->CountryCode; }
};

}  // namespace

std::unique_ptr<RequestUi> MakeShellRequestUi() { return std::make_unique<ShellRequestUi>(); }

}  // namespace olvane
