#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeQuestPage;
class NotificationUrgePermissionPopup;

SCREEN_IN_SCENE(HomeQuestPage, "Prefab/Page/HomeQuestPage", "HomeQuest");
SCREEN_PATH(NotificationUrgePermissionPopup, "Prefab/Popup/NotificationUrgePermissionPopup");

}  // namespace olvane
