#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "startup/account/input_restore_popup.h"

namespace olvane {

// Holds the restore form, on systems whose account chooser cannot open over a web view.
class PermissionRequestPage : public BasePage {
  COMPONENT(PermissionRequestPage, BasePage);

  BG_KIND GetBgKind() const override { return BG_KIND::None; }

  Routine Init(Params param) override {
    PopupManager::CreatePopup<InputRestorePopup>({.type = ArgsOf<PermissionRequestPage>(param).type}, [] {
      // Another change, such as that to the maintenance page, closes the form too.
      if (!PageManager::IsLoading()) PageManager::Back();
    });
    co_return;
  }
};

DEFINE_COMPONENT(PermissionRequestPage);

}  // namespace olvane
