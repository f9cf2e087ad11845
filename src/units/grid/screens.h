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
struct IUserUnit;
struct UserItem;

// What a picker of units for growth or sale is opened with. It offers `selectable`, starts with `selected` picked, and
// once decided goes back to the page before it, built again with the table that `back` makes of the picks.
struct UnitPick {
  RecList<IUserUnit> selectable;
  RecList<IUserUnit> selected;
  // Of the power-up's feed pickers: the unit that the feeds are for.
  Rec<IUserUnit> base;
  // The item that the growth uses, whose count the grid shows.
  Rec<UserItem> item;
  // Of the sale: dragons rather than orbs.
  bool isBeastView = false;
  std::function<Params(const RecList<IUserUnit>& picks)> back;
};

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
template <>
struct ScreenOf<GridAutoPowerupCardBasePage> {
  static constexpr char PATH[] = "Prefab/Page/GridAutoPowerupCardBasePage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridBurstCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridBurstCardPage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridEvolCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridEvolCardPage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridInheritCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridInheritCardPage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridInheritFeedPage> {
  static constexpr char PATH[] = "Prefab/Page/GridInheritFeedPage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridLimitBreakBeastBasePage> {
  static constexpr char PATH[] = "Prefab/Page/GridLimitBreakBeastBasePage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridLimitBreakCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridLimitBreakCardPage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridPowerupBeastBasePage> {
  static constexpr char PATH[] = "Prefab/Page/GridPowerupBeastBasePage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridPowerupBeastFeedPage> {
  static constexpr char PATH[] = "Prefab/Page/GridPowerupBeastFeedPage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridPowerupCardBasePage> {
  static constexpr char PATH[] = "Prefab/Page/GridPowerupCardBasePage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridPowerupCardFeedPage> {
  static constexpr char PATH[] = "Prefab/Page/GridPowerupCardFeedPage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridReInheritCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridReInheritCardPage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridReInheritFeedPage> {
  static constexpr char PATH[] = "Prefab/Page/GridReInheritFeedPage";
  using Args = UnitPick;
};
template <>
struct ScreenOf<GridSellPage> {
  static constexpr char PATH[] = "Prefab/Page/GridSelectSellPage";
  using Args = UnitPick;
};

}  // namespace olvane
