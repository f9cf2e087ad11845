#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeLoginBonusPopup;
class LoginBonusPopup;

SCREEN_PATH(HomeLoginBonusPopup, "Prefab/HomeQuest/HomeLoginBonusPopup");
SCREEN_PATH(LoginBonusPopup, "Prefab/HomeQuest/LoginBonus/LoginBonus");

}  // namespace olvane
