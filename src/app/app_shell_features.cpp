/*
 * Answers the shell's requests for story, notification and purchase features by passing them to
 * the managers concerned. It keeps no state; only the purchase callbacks are adapted on the way.
 */
#include "app/app_shell_features.h"

#include "common/notifications/notification_manager.h"
#include "common/story/story_manager.h"
#include "store/purchase/purchase_manager.h"

namespace olvane {
namespace {

class AppShellFeatures final : public ShellFeatures {
  bool IsShowMiniTutorialInfo() override { return StoryManager::IsShowMiniTutorialInfo(); }
  bool IsShowStory() override { return StoryManager::IsShowRoot(); }
  void TapStory() override { StoryManager::Tap(); }

  void DeleteAllPastNotifications() override { NotificationManager::DeleteAllPastNotifications(); }

  void ShowPurchasePopup(Action onPurchased, Action onFailed, Action onCancel) override {
    // Fits an action without arguments to a callback that receives the purchase, which is dropped.
    const auto withProduct = [](Action action) -> PurchaseManager::PurchaseAction {
      // A missing action stays null; wrapped, it would pass for a real callback.
      if (!action) return nullptr;
      return [action](Rec<Purchase>) { action(); };
    };
    PurchaseManager::ShowPurchasePopup({withProduct(onPurchased), withProduct(onFailed), onCancel});
  }
};

}  // namespace

std::unique_ptr<ShellFeatures> MakeShellFeatures() { return std::make_unique<AppShellFeatures>(); }

}  // namespace olvane
