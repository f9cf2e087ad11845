// The pickers of unit growth. Screens open them by their `ScreenOf`, so no other file needs their classes.

#include "framework/text_operations.h"
#include "model/user/user.h"
#include "units/display/thumb_ctrl.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/screens.h"
#include "units/growth/attention_ctrl.h"

namespace olvane {

// Picks the orbs that a power-up uses up, for the base unit that its `UnitPick` names.
class GridPowerupCardFeedPage : public ConsumingGridPage {
  COMPONENT(GridPowerupCardFeedPage, ConsumingGridPage);

  // Also the number by which the price can grow: a full selection costs 20 times the base unit's
  // PowerupPenny.
  static constexpr int MAX_FEEDS = 20;

  SORT_TYPE SortType() const override { return SORT_TYPE::PowerupCardFeed; }
  int SelectableCount() const override { return MAX_FEEDS; }

  Routine Init(Params param) override {
    // Taken before the base Init because UpdateLabels reads the price from this unit and must not
    // run without it.
    baseUserUnit = ArgsOf<GridPowerupCardFeedPage>(param).base;
    gridSelectCtrl->attentionCtrl->SetActive(true);
    gridSelectCtrl->attentionCtrl->SetBaseUserCard(baseUserUnit);
    co_await Base::Init(param);
  }

  void UpdateLabels() override {
    const int held = User::Me()->Amount(Item::Types::Penny);
    gridSelectCtrl->attentionCtrl->SetFeedUserCardList(Selected());
    gridSelectCtrl->myPennyLabel->SetText(Extentions::ToCommaString(held));
    // The base unit sets the price of one feed, so at 300 pennies each, 4 picks show 1200 against
    // what is held. std::ssize gives a signed count, which keeps the product from turning
    // unsigned.
    ShowAgainstLimit(gridSelectCtrl->usePennyLabel, baseUserUnit->PowerupPenny * std::ssize(Selected()), held);
  }

  Rec<IUserUnit> baseUserUnit;
};
DEFINE_COMPONENT(GridPowerupCardFeedPage);

// Differs from the orb feed only in its kind of list. The limit of 20, the price and the attention
// calls are inherited, so the methods named after cards serve dragons here too.
class GridPowerupBeastFeedPage : public GridPowerupCardFeedPage {
  COMPONENT(GridPowerupBeastFeedPage, GridPowerupCardFeedPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::PowerupBeastFeed; }
};
DEFINE_COMPONENT(GridPowerupBeastFeedPage);

// Stands on the plain page and not on the consuming one, since the base unit is not what a
// power-up uses up. Locked units are marked with an icon.
class GridPowerupCardBasePage : public BaseGridPage {
  COMPONENT(GridPowerupCardBasePage, BaseGridPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::PowerupCardBase; }
  void OnThumbAfterInit(const Rec<IUserUnit>& userUnit, const Ref<SceneObject>& thumb) override {
    // Asks for the common ThumbCtrl, so it need not know which kind of thumbnail the cell made.
    thumb->Get<ThumbCtrl>()->SetLockIcon(userUnit->IsLocked());
  }
};
DEFINE_COMPONENT(GridPowerupCardBasePage);

// Re-inheritance keeps its feed, so a locked one will do, and is not masked.
class GridReInheritFeedPage : public BaseGridPage {
  COMPONENT(GridReInheritFeedPage, BaseGridPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::ReInheritFeed; }
};
DEFINE_COMPONENT(GridReInheritFeedPage);

// Does not derive from GridPowerupCardBasePage, so the override that sets lock icons does not
// apply here.
class GridAutoPowerupCardBasePage : public BaseGridPage {
  COMPONENT(GridAutoPowerupCardBasePage, BaseGridPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::AutoPowerupCardBase; }
};
DEFINE_COMPONENT(GridAutoPowerupCardBasePage);

// The kind matters beyond the layout: orb cells compare it with EvolBase and pass the result to
// their thumbnail's Init.
class GridEvolCardPage : public BaseGridPage {
  COMPONENT(GridEvolCardPage, BaseGridPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::EvolBase; }
};
DEFINE_COMPONENT(GridEvolCardPage);

// The picker's layout has no case for this kind, so it gets the default title, the guide and the
// long buttons.
class GridBurstCardPage : public BaseGridPage {
  COMPONENT(GridBurstCardPage, BaseGridPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::BurstBase; }
};
DEFINE_COMPONENT(GridBurstCardPage);

class GridInheritCardPage : public BaseGridPage {
  COMPONENT(GridInheritCardPage, BaseGridPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::InheritBase; }
};
DEFINE_COMPONENT(GridInheritCardPage);

// Stands on the consuming page, unlike the re-inheritance feed above, though both kinds share the
// feed title.
class GridInheritFeedPage : public ConsumingGridPage {
  COMPONENT(GridInheritFeedPage, ConsumingGridPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::InheritFeed; }
};
DEFINE_COMPONENT(GridInheritFeedPage);

class GridReInheritCardPage : public BaseGridPage {
  COMPONENT(GridReInheritCardPage, BaseGridPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::ReInheritBase; }
};
DEFINE_COMPONENT(GridReInheritCardPage);

class GridLimitBreakCardPage : public BaseGridPage {
  COMPONENT(GridLimitBreakCardPage, BaseGridPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::LimitBreakBase; }
};
DEFINE_COMPONENT(GridLimitBreakCardPage);

// Only the kind of list is set here; unlike its orb counterpart, it adds no lock icon.
class GridPowerupBeastBasePage : public BaseGridPage {
  COMPONENT(GridPowerupBeastBasePage, BaseGridPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::PowerupBeastBase; }
};
DEFINE_COMPONENT(GridPowerupBeastBasePage);

// Dragons have a limit break kind apart from LimitBreakBase, hence a page of their own. Both kinds
// fall to the same default layout in the picker.
class GridLimitBreakBeastBasePage : public BaseGridPage {
  COMPONENT(GridLimitBreakBeastBasePage, BaseGridPage);
  SORT_TYPE SortType() const override { return SORT_TYPE::LimitBreakBeastBase; }
};
DEFINE_COMPONENT(GridLimitBreakBeastBasePage);

}  // namespace olvane
