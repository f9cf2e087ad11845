#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeQuestPage;
class NotificationUrgePermissionPopup;

SCREEN_IN_SCENE(HomeQuestPage, "Prefab/Page/HomeQuestPage", "HomeQuest");
template <>
struct ScreenOf<NotificationUrgePermissionPopup> {
  static constexpr char PATH[] = "Prefab/Popup/NotificationUrgePermissionPopup";
  enum class Type { Tutorial = 1, HomeQuest };
  struct Args {
    // Where it is shown; another closes it at once.
    Type type{};
  };
};

}  // namespace olvane
