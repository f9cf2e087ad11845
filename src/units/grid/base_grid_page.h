#pragma once

#include <optional>

#include "shell/pages/base_page.h"
#include "units/grid/grid_select_ctrl.h"

namespace olvane {

struct UserDeck;
struct UserItem;

// A page that is one grid of units. By default it is opened with a `UnitPick`: it offers what that holds, and goes back
// with the picks to the page that the pick names.
class BaseGridPage : public BasePage {
  COMPONENT(BaseGridPage, BasePage);

 public:
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;
  void StartExit() override;

  // What its grid asks.
  virtual SORT_TYPE SortType() const = 0;
  virtual int SelectableCount() const { return 1; }
  // The deck whose leader is being chosen, if that is what the page is for.
  virtual Rec<UserDeck> LeaderSelectDeck() const { return nullptr; }
  // Whether a pick is dropped when the player locks it.
  virtual bool IsNeedUnSelectFromUnitDetailPopup() const { return false; }
  // False refuses the tap.
  virtual bool OnThumbBeforeClick(const Rec<IUserUnit>& userUnit, const Ref<SceneObject>& thumb) { return true; }
  virtual void OnThumbAfterInit(const Rec<IUserUnit>& userUnit, const Ref<SceneObject>& thumb) {}
  void OnSelectedUserUnitChanged();

  const Ref<GridSelectCtrl>& GridCtrl() const { return gridSelectCtrl; }
  // The item that the page's choice uses, which it shows beside the grid.
  const Rec<UserItem>& ConsumedItem() const { return userItem; }

 protected:
  void Awake() override;
  virtual void UpdateLabels() {}
  virtual void OnClickDecide() { Back(); }
  virtual void OnClickCancel();

  // Hands the picks to the previous page, which is rebuilt.
  void Back();
  // What the grid offers and starts with picked, and the item whose count it shows: by default its `UnitPick`'s.
  struct Offer {
    RecList<IUserUnit> selectable;
    RecList<IUserUnit> selected;
    Rec<UserItem> item;
  };
  virtual Offer OfferOf(const Params& param) const;
  // The table that the previous page is built again with: by default the one that the `UnitPick` makes of the picks,
  // or else the one that page was opened with.
  virtual std::optional<Params> BackParams(const RecList<IUserUnit>& picks) const;
  const RecList<IUserUnit>& Selected() const { return gridSelectCtrl->SelectedUserUnitList(); }
  // The deck's total of the stat by which the grid is ordered, or else of all four.
  int userDeckSumFromSrotType(const Rec<UserDeck>& userDeck) const;
  // Writes the number, in pink if it is over the limit.
  static void ShowAgainstLimit(const Ref<Label>& label, std::int64_t value, std::int64_t limit);

  Ref<GridSelectCtrl> gridSelectCtrl;

 private:
  void UpdateItemLabel();
  void hideHeader();

  Rec<UserItem> userItem;
  Params pageParam;
};

// A grid page whose picks are used up, so that a locked unit cannot be one: a tap on it opens its details.
class ConsumingGridPage : public BaseGridPage {
  COMPONENT(ConsumingGridPage, BaseGridPage);

 public:
  bool IsNeedUnSelectFromUnitDetailPopup() const override { return true; }
  bool OnThumbBeforeClick(const Rec<IUserUnit>& userUnit, const Ref<SceneObject>& thumb) override;
  void OnThumbAfterInit(const Rec<IUserUnit>& userUnit, const Ref<SceneObject>& thumb) override;
};

}  // namespace olvane
