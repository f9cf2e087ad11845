#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeQuestPage;
class NotificationUrgePermissionPopup;

template <>
struct ScreenOf<HomeQuestPage> {
  static constexpr char PATH[] = "Prefab/Page/HomeQuestPage";
  static constexpr char SCENE[] = "HomeQuest";
};

SCREEN_PATH(NotificationUrgePermissionPopup, "Prefab/Popup/NotificationUrgePermissionPopup");

}  // namespace olvane
