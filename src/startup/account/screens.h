#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class AgreementsPage;
class InputRestorePopup;
class PermissionRequestPage;
class PrivacyPolicyConfirmPopup;
class RestoreInfoPopup;
class UserRegisterPage;

template <>
struct ScreenOf<AgreementsPage> {
  static constexpr char PATH[] = "Prefab/Page/AgreementsPage";
  static constexpr char SCENE[] = "Agreements";
};

SCREEN_PATH(InputRestorePopup, "Prefab/Restore/InputRestorePopup");

template <>
struct ScreenOf<PermissionRequestPage> {
  static constexpr char PATH[] = "Prefab/Page/PermissionRequestPage";
  static constexpr char SCENE[] = "UserRestore";
};

SCREEN_PATH(PrivacyPolicyConfirmPopup, "Prefab/Etc/PrivacyPolicyConfirmPopup");
SCREEN_PATH(RestoreInfoPopup, "Prefab/Restore/RestoreInfoPopup");

template <>
struct ScreenOf<UserRegisterPage> {
  static constexpr char PATH[] = "Prefab/Page/UserRegisterPage";
  static constexpr char SCENE[] = "UserRegister";
};

}  // namespace olvane
