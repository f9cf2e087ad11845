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

template <>
struct ScreenOf<AutoSellSelectSettingPopup> {
  static constexpr char PATH[] = "Prefab/SellCard/AutoSellSelectSettingPopup";
};

template <>
struct ScreenOf<CardSelectSettingPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/CardSelectSetting";
};

template <>
struct ScreenOf<GridAutoPowerupCardBasePage> {
  static constexpr char PATH[] = "Prefab/Page/GridAutoPowerupCardBasePage";
};

template <>
struct ScreenOf<GridBurstCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridBurstCardPage";
};

template <>
struct ScreenOf<GridEvolCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridEvolCardPage";
};

template <>
struct ScreenOf<GridInheritCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridInheritCardPage";
};

template <>
struct ScreenOf<GridInheritFeedPage> {
  static constexpr char PATH[] = "Prefab/Page/GridInheritFeedPage";
};

template <>
struct ScreenOf<GridLimitBreakBeastBasePage> {
  static constexpr char PATH[] = "Prefab/Page/GridLimitBreakBeastBasePage";
};

template <>
struct ScreenOf<GridLimitBreakCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridLimitBreakCardPage";
};

template <>
struct ScreenOf<GridPowerupBeastBasePage> {
  static constexpr char PATH[] = "Prefab/Page/GridPowerupBeastBasePage";
};

template <>
struct ScreenOf<GridPowerupBeastFeedPage> {
  static constexpr char PATH[] = "Prefab/Page/GridPowerupBeastFeedPage";
};

template <>
struct ScreenOf<GridPowerupCardBasePage> {
  static constexpr char PATH[] = "Prefab/Page/GridPowerupCardBasePage";
};

template <>
struct ScreenOf<GridPowerupCardFeedPage> {
  static constexpr char PATH[] = "Prefab/Page/GridPowerupCardFeedPage";
};

template <>
struct ScreenOf<GridReInheritCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridReInheritCardPage";
};

template <>
struct ScreenOf<GridReInheritFeedPage> {
  static constexpr char PATH[] = "Prefab/Page/GridReInheritFeedPage";
};

template <>
struct ScreenOf<GridSellPage> {
  static constexpr char PATH[] = "Prefab/Page/GridSelectSellPage";
};

}  // namespace olvane
