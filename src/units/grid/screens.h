#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/enum.h"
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
  struct Args {
    // Dragons are chosen by level and evolution alone.
    bool isBeast = true;
    // Told once the player has decided, after the choice is saved, or has cancelled.
    std::function<void()> onClickDecide;
    std::function<void()> onClickCancel;
  };
};
// Opened by no screen: the orb pickers are ordered and filtered by the sort popup instead.
template <>
struct ScreenOf<CardSelectSettingPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/CardSelectSetting";
  NESTED_ENUM(CARD_ORDER, NONE, NEW, HIGH_COST, LOW_COST, HIGH_RARITY, LOW_RARITY, HIGH_LVEL, LOW_LEVEL,
              HIGH_ASSAULT_ATTACK, LOW_ASSAULT_ATTACK, HIGH_ASSAULT_DEFENSE, LOW_ASSAULT_DEFENSE, HIGH_MAGIC_ATTACK,
              LOW_MAGIC_ATTACK, HIGH_MAGIC_DEFENSE, LOW_MAGIC_DEFENSE);
  using OnDecide = std::function<void(bool level1, bool inDeck, CARD_ORDER cardOrder)>;
  struct Args {
    // The orders that the picker offers, in its order; none offers every one.
    std::optional<std::vector<CARD_ORDER>> useCardOrders;
    bool level1 = false;
    bool inDeck = false;
    CARD_ORDER cardOrder = CARD_ORDER::NONE;
    // Told what the player decided; a cancel tells nothing.
    OnDecide onDecideAction;
    // Whether the two switches are offered at all.
    bool showLevel1 = false;
    bool showInDeck = false;
  };
};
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
