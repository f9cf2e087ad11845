#include "base/log.h"
#include "engine/scene/clock.h"
#include "net/api_request.h"
#include "platform/http.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {

// The last resort for an error that nobody handles: the routine that it ended may have held the touch blocker or the
// indicator, which would then stay up for good.
class StallGuard : public Component {
  COMPONENT(StallGuard, Component);

  // Longer than any presentation that holds the blocker without asking the server or the player for something.
  static constexpr float PATIENCE_SECONDS = 12;

  void Update() override {
    if (!BlockManager::IsBlock() && !KsLoadingManager::IsShowing()) errorsWhenLastFree = Log::ErrorCount();
    const bool isAsking =
        HttpClient::Current().InFlight() > 0 || KsDialogManager::IsAlertShowing() || KsDialogManager::IsDialogShowing();
    const bool isStalled = Log::ErrorCount() != errorsWhenLastFree && !isAsking;
    stalledSeconds = isStalled ? stalledSeconds + Clock::RealDeltaTime() : 0;
    if (stalledSeconds > PATIENCE_SECONDS) Recover();
  }

  static void Recover() {
    BlockManager::HideAll();
    KsLoadingManager::HideAll();
    KsDialogManager::ShowAlertDialog(CONNECTION_ERROR_TEXT, PageManager::GoTitle);
  }

  int errorsWhenLastFree = 0;
  float stalledSeconds = 0;
};

DEFINE_COMPONENT(StallGuard);

}  // namespace olvane
