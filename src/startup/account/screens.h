#pragma once

#include <string>

#include "shell/pages/screen_of.h"

namespace olvane {

class AgreementsPage;
class InputRestorePopup;
class PermissionRequestPage;
class PrivacyPolicyConfirmPopup;
class RestoreInfoPopup;
class UserRegisterPage;

SCREEN_IN_SCENE(AgreementsPage, "Prefab/Page/AgreementsPage", "Agreements");
SCREEN_PATH(InputRestorePopup, "Prefab/Restore/InputRestorePopup");
SCREEN_IN_SCENE(PermissionRequestPage, "Prefab/Page/PermissionRequestPage", "UserRestore");
template <>
struct ScreenOf<PrivacyPolicyConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Etc/PrivacyPolicyConfirmPopup";
  struct Args {
    // The terms' message, and the version that agreeing accepts.
    std::string message;
    int version = 0;
  };
};
SCREEN_PATH(RestoreInfoPopup, "Prefab/Restore/RestoreInfoPopup");
SCREEN_IN_SCENE(UserRegisterPage, "Prefab/Page/UserRegisterPage", "UserRegister");

}  // namespace olvane
