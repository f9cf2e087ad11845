#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class AutoSellSelectSettingPopup;
class CardSelectSettingPopup;
class GridAutoPowerupCardBasePage;
class GridBurstCardPage;
class GridEvolCardPage;
class GridInheritCardPage;
class GridInheritFeedPage;
class GridLimitBreakBeastBasePage;
class GridLimitBreakCardPage;
class GridPowerupBeastBasePage;
class GridPowerupBeastFeedPage;
class GridPowerupCardBasePage;
class GridPowerupCardFeedPage;
class GridReInheritCardPage;
class GridReInheritFeedPage;
class GridSellPage;

SCREEN_PATH(AutoSellSelectSettingPopup, "Prefab/SellCard/AutoSellSelectSettingPopup");
SCREEN_PATH(CardSelectSettingPopup, "Prefab/Powerup/CardSelectSetting");
SCREEN_PATH(GridAutoPowerupCardBasePage, "Prefab/Page/GridAutoPowerupCardBasePage");
SCREEN_PATH(GridBurstCardPage, "Prefab/Page/GridBurstCardPage");
SCREEN_PATH(GridEvolCardPage, "Prefab/Page/GridEvolCardPage");
SCREEN_PATH(GridInheritCardPage, "Prefab/Page/GridInheritCardPage");
SCREEN_PATH(GridInheritFeedPage, "Prefab/Page/GridInheritFeedPage");
SCREEN_PATH(GridLimitBreakBeastBasePage, "Prefab/Page/GridLimitBreakBeastBasePage");
SCREEN_PATH(GridLimitBreakCardPage, "Prefab/Page/GridLimitBreakCardPage");
SCREEN_PATH(GridPowerupBeastBasePage, "Prefab/Page/GridPowerupBeastBasePage");
SCREEN_PATH(GridPowerupBeastFeedPage, "Prefab/Page/GridPowerupBeastFeedPage");
SCREEN_PATH(GridPowerupCardBasePage, "Prefab/Page/GridPowerupCardBasePage");
SCREEN_PATH(GridPowerupCardFeedPage, "Prefab/Page/GridPowerupCardFeedPage");
SCREEN_PATH(GridReInheritCardPage, "Prefab/Page/GridReInheritCardPage");
SCREEN_PATH(GridReInheritFeedPage, "Prefab/Page/GridReInheritFeedPage");
SCREEN_PATH(GridSellPage, "Prefab/Page/GridSelectSellPage");

}  // namespace olvane
