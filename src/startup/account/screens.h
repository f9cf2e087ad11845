#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/web_page.h"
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
  struct Args {
    // The terms or the privacy policy; without an address, the terms.
    WebPage page;
    // What the player had typed on the page that opened this one, handed back to it on the way back.
    std::string input;
    std::function<void(const std::string& input)> onBack;
  };
};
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
    // Told once the server has taken the agreement, just before the popup closes.
    std::function<void()> onAgreed;
  };
};
SCREEN_PATH(RestoreInfoPopup, "Prefab/Restore/RestoreInfoPopup");
template <>
struct ScreenOf<UserRegisterPage> {
  static constexpr char PATH[] = "Prefab/Page/UserRegisterPage";
  static constexpr char SCENE[] = "UserRegister";
  struct Args {
    // The name that the player had typed before they read the terms.
    std::optional<std::string> typed;
  };
};

}  // namespace olvane
