/*
 * Declares the picker that the grid pages share. Init and UpdateCtrl bring in the units to choose
 * from and the picks, and the cells to show them come into being page by page. Picks are therefore
 * kept twice, as unit records and as marked cells, and the two lists can differ in length. The
 * page supplies the kind of list, from which the layout is switched, and writes the public labels
 * itself. Cancel, decide and a new sort rule leave through events.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/owned/iuser_unit.h"
#include "units/sort/sort_option.h"

namespace olvane {

class AttentionCtrl;
class BaseGridPage;
class GalleryView;
class GridCardDetailCtrl;
class GridUnitItemCtrl;

// What every unit picker stands on: pages of thumbnails to pick from, the card of the last pick, and the sort button.
// The kind of list decides its title and which labels show; its page fills them. Units are orbs or dragons, never both.
class GridSelectCtrl : public Component {
  COMPONENT(GridSelectCtrl, Component);

 public:
  // As a page size of 8, 20 units take three pages, the last holding 4.
  static constexpr int MAX_COUNT_IN_PAGE = 8;

  GridSelectCtrl();
  ~GridSelectCtrl() override;

  // The page gives the kind of list and the limit of picks, and hears of each change of them.
  Routine Init(RecList<IUserUnit> userUnitList, RecList<IUserUnit> selected, Ref<BaseGridPage> page);
  // Takes new lists for a picker that is already open. After a sale the sell page passes the units
  // that were not sold and an empty selection. Unlike Init it returns nothing to await.
  void UpdateCtrl(RecList<IUserUnit> userUnitList, RecList<IUserUnit> selected);

  // In the order of picking.
  const RecList<IUserUnit>& SelectedUserUnitList() const { return selectedUserUnitList; }
  // Like the getter above, this gives a reference to the live list, not a snapshot, so what is
  // read through it can change with the next update.
  const RecList<IUserUnit>& SelectableUserUnitList() const { return selectableUserUnitList; }
  // The type is written with its namespace because this method's name hides it inside the class;
  // the field and OnSortDecided need the same.
  const olvane::SortOption& SortOption() const { return sortOption; }
  // Only those of the pages that have been reached.
  const std::vector<Ref<GridUnitItemCtrl>>& UnitItemCtrlList() const { return unitItemCtrlList; }

  // Has the signature of a cell's onClickItem, through which a tapped cell hands over itself.
  void OnClickItem(const Ref<GridUnitItemCtrl>& cell);
  void SellSelectByFilter();

  // The picker only reports these two; what cancelling or deciding means is up to the listener.
  Event<> onClickCancel{this};
  Event<> onClickDecide{this};
  // After each choice of a rule.
  Event<> PageSortUpdate{this};

  Wired<Label> deckCardCurrentCostLabel{this, "deckCardCurrentCostLabel"};
  Wired<Label> deckCardMaxCostLabel{this, "deckCardMaxCostLabel"};
  Wired<Label> deckCardCurrentCountLabel{this, "deckCardCurrentCountLabel"};
  Wired<Label> deckCardMaxCountLabel{this, "deckCardMaxCountLabel"};
  Wired<Label> deckBeastCurrentCostLabel{this, "deckBeastCurrentCostLabel"};
  Wired<Label> deckBeastMaxCostLabel{this, "deckBeastMaxCostLabel"};
  Wired<Label> deckBeastCurrentCountLabel{this, "deckBeastCurrentCountLabel"};
  Wired<Label> deckBeastMaxCountLabel{this, "deckBeastMaxCountLabel"};
  Wired<Label> deckAtkDfnSumLabel{this, "deckAtkDfnSumLabel"};
  Wired<Label> deckBoostBeastCurrentCountLabel{this, "deckBoostBeastCurrentCountLabel"};
  Wired<Label> deckBoostBeastMaxCountLabel{this, "deckBoostBeastMaxCountLabel"};

  // Written by the power-up feed pages: what the user holds, and the price of the current picks
  // set against it.
  Wired<Label> myPennyLabel{this, "myPennyLabel"};
  Wired<Label> usePennyLabel{this, "usePennyLabel"};
  // A page that wants it has to activate it and give it the base unit, as GridPowerupCardFeedPage
  // does before its base Init.
  Wired<AttentionCtrl> attentionCtrl{this, "attentionCtrl"};
  Wired<SceneObject> itemLayout{this, "itemLayout"};
  Wired<Label> itemNameLabel{this, "itemNameLabel"};
  Wired<Label> itemAmountLabel{this, "itemAmountLabel"};

  // Orb and dragon sales share these, so the sell page swaps the two sprites along with the
  // numbers.
  Wired<Label> HasUnitLabel{this, "HasUnitLabel"};
  Wired<Label> HasUnitLimitLabel{this, "HasUnitLimitLabel"};
  Wired<Sprite> HasUnitBgSprite{this, "HasUnitBgSprite"};
  Wired<Sprite> SelectedUnitsTitle{this, "SelectedUnitsTitle"};
  Wired<Label> SelectedUnitsLabel{this, "SelectedUnitsLabel"};
  Wired<Label> SelectableUnitsLabel{this, "SelectableUnitsLabel"};
  Wired<Label> SoldPennyLabel{this, "SoldPennyLabel"};
  Wired<Label> soldRareMedalLabel{this, "soldRareMedalLabel"};

 private:
  using Cells = std::vector<Ref<GridUnitItemCtrl>>;

  // True when just one unit may be picked, as with the default limit of 1; the sell page's 100 and
  // the power-up feed's 20 make it false.
  bool isToggleGroup() const { return selectableCount == 1; }
  bool ListsBeasts() const;
  bool IsSelected(const Rec<IUserUnit>& unit) const;

  Routine DispUserUnits(bool isUserDataChangedUpdate);
  RecList<IUserUnit> SortUserUnit();
  Routine UpdateGrid(RecList<IUserUnit> userUnitList);
  Routine AddPages(RecList<IUserUnit> userUnitList);
  void OnCellsLoaded(const Cells& cells);

  void Select(const Ref<GridUnitItemCtrl>& cell, const Rec<IUserUnit>& unit);
  void Unselect(const Rec<IUserUnit>& unit);
  void ClearSelection();
  void UpdateSelectedIndex();
  void UpdateDetail(const Rec<IUserUnit>& userUnit);
  void UpdateDetailToEmpty();
  void UnselectIfLocked(const Rec<IUserUnit>& unit);

  void SetLayoutActive();
  void ShowTitle();
  // Also raises PageSortUpdate, so a call made only to refresh the caption reaches the listeners
  // too.
  void UpdateSortLabel(SORT_RULE sortRule);
  void OnClickSort();
  void OnSortDecided(const olvane::SortOption& option);
  void OnShowAllSellectPopup();
  void OnClickCancel() { onClickCancel(); }
  void OnClickDecide() { onClickDecide(); }

  Wired<GridCardDetailCtrl> cardDetailCtrl{this, "cardDetailCtrl"};
  Wired<GalleryView> galleryView{this, "galleryView"};
  Wired<Label> notFoundMessaageLabel{this, "notFoundMessaageLabel"};

  // ShowTitle switches one of these on and none off, so it counts on the others being inactive
  // already.
  Wired<SceneObject> titleSelectBase{this, "titleSelectBase"};
  Wired<SceneObject> titleSelectFeed{this, "titleSelectFeed"};
  Wired<SceneObject> titleSelectDeck{this, "titleSelectDeck"};
  Wired<SceneObject> titleSelectSold{this, "titleSelectSold"};
  Wired<SceneObject> titleSelectLeader{this, "titleSelectLeader"};
  Wired<SceneObject> titleSelectBoostCard{this, "titleSelectBoostCard"};
  Wired<SceneObject> titleSelectBoostBeast{this, "titleSelectBoostBeast"};

  Wired<SceneObject> LabelBG{this, "LabelBG"};
  Wired<SceneObject> guideLayout{this, "guideLayout"};
  Wired<SceneObject> deckCardLayout{this, "deckCardLayout"};
  Wired<SceneObject> deckBeastLayout{this, "deckBeastLayout"};
  Wired<SceneObject> deckBoostBeastLayout{this, "deckBoostBeastLayout"};
  Wired<SceneObject> pennyLayout{this, "pennyLayout"};
  Wired<SceneObject> SoldLayout{this, "SoldLayout"};
  Wired<SceneObject> HasUnitViewObject{this, "HasUnitViewObject"};
  Wired<Sprite> deckAtkDfnSumBG{this, "deckAtkDfnSumBG"};

  // SetLayoutActive leaves exactly one of the three button layouts on: the decide layout for
  // sales, the short one for decks, power-up feeds and BoostBeastBase, the long one for all else.
  Wired<SceneObject> shortButtonsLayout{this, "shortButtonsLayout"};
  Wired<SceneObject> longButtonsLayout{this, "longButtonsLayout"};
  Wired<SceneObject> longDecideButtonLayout{this, "longDecideButtonLayout"};
  Wired<Sprite> longDecideBtn{this, "longDecideBtn"};
  Wired<SceneObject> sortButton{this, "sortButton"};
  Wired<Sprite> sortButtonLabel{this, "sortButtonLabel"};
  Wired<SceneObject> sortLongButton{this, "sortLongButton"};
  Wired<Sprite> sortLongButtonLabel{this, "sortLongButtonLabel"};

  // Must be set before ShowTitle runs for a deck list, since that asks the page whether a leader
  // is being chosen.
  Ref<BaseGridPage> _page;
  SORT_TYPE sortType = SORT_TYPE::PowerupCardBase;
  olvane::SortOption sortOption;
  // Only one with tabs is kept.
  Ref<SceneObject> sortPopup;
  int selectableCount = 1;
  // SetLayoutActive adds its extra to this value and not to the current height, so repeated calls
  // do not make the background grow.
  float LabelBGHightDefault = 0;

  RecList<IUserUnit> selectableUserUnitList;
  RecList<IUserUnit> selectedUserUnitList;
  Cells unitItemCtrlList;
  // The marked cells, in the order of their numbers. A picked unit on a page not yet reached has none.
  Cells selectedItems;
};

}  // namespace olvane
