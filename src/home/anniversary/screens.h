/*
 * Ties both anniversary popups to their template paths, which BaseAnniversaryPopup::TemplateFor
 * chooses between.
 */
#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class LoginBonusAnniversaryPopup;
class LoginDoubleBonusAnniversaryPopup;

SCREEN_PATH(LoginBonusAnniversaryPopup, "Prefab/HomeQuest/LoginBonus/LoginBonusSP");
SCREEN_PATH(LoginDoubleBonusAnniversaryPopup, "Prefab/HomeQuest/LoginBonus/LoginDoubleBonusSP");

}  // namespace olvane
