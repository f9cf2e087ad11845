#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class LimitBreakDetailPopup;
class SelectSkillLimitPopup;
class UnitDetailPopup;

SCREEN_PATH(LimitBreakDetailPopup, "Prefab/Powerup/LimitBreakDetailPopup");
SCREEN_PATH(SelectSkillLimitPopup, "Prefab/Powerup/SelectSkillLimitPopup");
SCREEN_PATH(UnitDetailPopup, "Prefab/UnitDetailPopup/UnitDetailPopup");

}  // namespace olvane
