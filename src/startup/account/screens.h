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
template <>
struct ScreenOf<InputRestorePopup> {
  static constexpr char PATH[] = "Prefab/Restore/InputRestorePopup";
  enum class TYPE { Register, Restore };
  struct Args {
    // Whether the form ties the data to an account, or recovers it.
    TYPE type = TYPE::Register;
  };
};
template <>
struct ScreenOf<PermissionRequestPage> {
  static constexpr char PATH[] = "Prefab/Page/PermissionRequestPage";
  static constexpr char SCENE[] = "UserRestore";
  struct Args {
    // What the restore form that the page opens once the permission is asked for does.
    ScreenOf<InputRestorePopup>::TYPE type = ScreenOf<InputRestorePopup>::TYPE::Register;
  };
};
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
