#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class AlertLimitFeedPopup;
class AutoPowerupPage;
class AutoPowerupPopup;
class AutoSelectSettingPopup;
class BurstConfirmPopup;
class BurstItemPopup;
class EvolConfirmPopup;
class InheritConfirmPopup;
class InheritOverrideSkillSelectPopup;
class LimitBreakBeastConfirmPopup;
class LimitBreakConfirmPopup;
class LimitBreakNoUnitPopup;
class NoFeedPopup;
class PowerupConfirmPopup;
class PowerupPage;
class PowerupTopPage;
class ReInheritConfirmPopup;
class ReInheritOverrideSkillSelectPopup;

SCREEN_PATH(AlertLimitFeedPopup, "Prefab/Powerup/AlertLimitFeedPopup");
SCREEN_PATH(AutoPowerupPage, "Prefab/Page/AutoPowerupPage");
SCREEN_PATH(AutoPowerupPopup, "Prefab/Powerup/AutoPowerupPopup");
SCREEN_PATH(AutoSelectSettingPopup, "Prefab/Powerup/AutoSelectSettingPopup");
SCREEN_PATH(BurstConfirmPopup, "Prefab/Powerup/BurstConfirmPopup");
SCREEN_PATH(BurstItemPopup, "Prefab/Powerup/BurstItemPopup");
SCREEN_PATH(EvolConfirmPopup, "Prefab/Powerup/EvolConfirmPopup");
SCREEN_PATH(InheritConfirmPopup, "Prefab/Powerup/InheritConfirmPopup");
SCREEN_PATH(InheritOverrideSkillSelectPopup, "Prefab/Powerup/InheritOverrideSkillSelectPopup");
SCREEN_PATH(LimitBreakBeastConfirmPopup, "Prefab/Powerup/LimitBreakBeastConfirmPopup");
SCREEN_PATH(LimitBreakConfirmPopup, "Prefab/Powerup/LimitBreakConfirmPopup");
SCREEN_PATH(LimitBreakNoUnitPopup, "Prefab/Powerup/LimitBreakNoUnitPopup");
SCREEN_PATH(NoFeedPopup, "Prefab/Powerup/NoFeedPopup");
SCREEN_PATH(PowerupConfirmPopup, "Prefab/Powerup/PowerupConfirmPopup");
SCREEN_IN_SCENE(PowerupPage, "Prefab/Page/PowerupPage", "01_Home");
SCREEN_IN_SCENE(PowerupTopPage, "Prefab/Page/PowerupTopPage", "01_Home");
SCREEN_PATH(ReInheritConfirmPopup, "Prefab/Powerup/ReInheritConfirmPopup");
SCREEN_PATH(ReInheritOverrideSkillSelectPopup, "Prefab/Powerup/ReInheritOverrideSkillSelectPopup");

}  // namespace olvane
