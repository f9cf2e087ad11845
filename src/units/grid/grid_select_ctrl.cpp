/*
 * Lists units in a paged grid and keeps the player's selection. Each display reloads, filters and
 * sorts the units, rebuilds the cells page by page, and marks the picked ones again as their page
 * loads. The selection is held twice: selectedUserUnitList holds the units and outlives a rebuild,
 * while selectedItems holds their marked cells and is refilled with them. Taps, automatic picks
 * and locking change both, then tell the page, which refreshes its labels.
 */
#include "units/grid/grid_select_ctrl.h"

#include <unordered_set>

#include "base/id_hash.h"
#include "base/sequences.h"
#include "framework/ks_strings.h"
#include "model/decks/user_deck.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/popups/popup_manager.h"
#include "units/grid/base_card_item_ctrl.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/grid_unit_container_ctrl.h"
#include "units/grid/screens.h"
#include "units/growth/attention_ctrl.h"
#include "units/sort/sort_popup.h"
#include "units/sort/sort_profile.h"
#include "units/sort/unit_sorting.h"

namespace olvane {
namespace {

constexpr float SETTLE_SECONDS = 0.3f;

// Tells each cell's deck badge, having read the decks once. For units of one kind.
class DeckBadges {
 public:
  using DECK_ICON = GridUnitItemCtrl::DECK_ICON;

  DeckBadges(bool ofBeasts, Rec<UserDeck> leaderSelectDeck) : leaderSelectDeck(std::move(leaderSelectDeck)) {
    const Rec<User> me = User::Me();
    if (ofBeasts) {
      Note(inMainDeck, Seq::Concat(me->UserBeastsInMainDeck(), me->UserBeastsInMainDeckBoost()));
      Note(inAnyDeck, Seq::Concat(me->UserBeastsInDeck(), me->UserBeastsInDeckBoost()));
    } else {
      Note(inMainDeck, me->UserCardsInMainDeck());
      Note(inAnyDeck, me->UserCardsInDeck());
    }
  }

  DECK_ICON Of(const Rec<IUserUnit>& unit) const {
    // A unit in no deck has no badge in either mode. When a leader is being chosen only that deck
    // counts, so a unit that is just in another deck shows none.
    if (!inAnyDeck.contains(unit->Id)) return DECK_ICON::None;
    if (leaderSelectDeck) return leaderSelectDeck->IsInDeck(unit) ? DECK_ICON::Deck : DECK_ICON::None;
    return inMainDeck.contains(unit->Id) ? DECK_ICON::Main : DECK_ICON::Sub;
  }

 private:
  template <class T>
  static void Note(std::unordered_set<std::int64_t, IdHash>& ids, const RecList<T>& units) {
    for (const Rec<T>& unit : units) {
      // The lists may hold nulls, which have no id to note.
      if (unit) ids.insert(unit->Id);
    }
  }

  Rec<UserDeck> leaderSelectDeck;
  std::unordered_set<std::int64_t, IdHash> inMainDeck;
  std::unordered_set<std::int64_t, IdHash> inAnyDeck;
};

}  // namespace

DEFINE_COMPONENT(GridSelectCtrl, ACTIONS(OnClickSort, OnShowAllSellectPopup, OnClickCancel, OnClickDecide));

GridSelectCtrl::GridSelectCtrl() = default;
GridSelectCtrl::~GridSelectCtrl() = default;

// The page's answers are read first because the sort option and the gallery depend on sortType.
// The lists must be in place before UpdateDetailToEmpty, which looks at them to tell orbs from
// beasts.
Routine GridSelectCtrl::Init(RecList<IUserUnit> userUnitList, RecList<IUserUnit> selected, Ref<BaseGridPage> page) {
  LabelBGHightDefault = LabelBG->Size().y;
  selectableUserUnitList = std::move(userUnitList);
  selectedUserUnitList = std::move(selected);
  _page = page;
  sortType = page->SortType();
  selectableCount = page->SelectableCount();
  sortOption = SortPopup::CreateSortOptionInstance(sortType);

  galleryView->Init(false, true, Bind(&*page, &BaseGridPage::OnThumbAfterInit), {}, sortType);
  SetLayoutActive();
  UpdateSortLabel(sortOption.Rule(sortType));
  UpdateDetailToEmpty();
  co_await DispUserUnits(false);
}

void GridSelectCtrl::UpdateCtrl(RecList<IUserUnit> userUnitList, RecList<IUserUnit> selected) {
  selectableUserUnitList = std::move(userUnitList);
  selectedUserUnitList = std::move(selected);
  UpdateDetailToEmpty();
  // Passing true keeps an empty grid from raising the alert, which is meant for a filter that
  // matches nothing. The routine is not awaited, so the grid may still be under construction when
  // this returns.
  DispUserUnits(true);
}

// The first unit stands for the whole list, and an empty list counts as orbs.
bool GridSelectCtrl::ListsBeasts() const {
  return !selectableUserUnitList.empty() && selectableUserUnitList.front()->IsBeast();
}

bool GridSelectCtrl::IsSelected(const Rec<IUserUnit>& unit) const { return Seq::Contains(selectedUserUnitList, unit); }

// Picks missing from the sorted result go in front of it: with A and B picked and B, C, D left by
// the filter, the grid lists A, B, C, D. The alert therefore appears only if there are no such
// picks either.
Routine GridSelectCtrl::DispUserUnits(bool isUserDataChangedUpdate) {
  const RecList<IUserUnit> sorted = SortUserUnit();
  // A pick stays in sight when the filter would hide it.
  const RecList<IUserUnit> listed = Seq::Concat(Seq::Except(selectedUserUnitList, sorted), sorted);
  co_await UpdateGrid(listed);
  if (listed.empty() && !isUserDataChangedUpdate) {
    KsDialogManager::ShowAlertDialog(ListsBeasts() ? KsStrings::CARD_SORT_NO_MATCH_BEAST
                                                   : KsStrings::CARD_SORT_NO_MATCH_CARD);
  }
  galleryView->PostInit();
}

RecList<IUserUnit> GridSelectCtrl::SortUserUnit() {
  // Replaces each unit by its current record and drops those that no longer exist. The result is
  // stored before filtering, so a unit that the filter hides can come back under another filter.
  selectableUserUnitList = Seq::Select(selectableUserUnitList, &IUserUnit::GetReloadedUserUnit);
  std::erase(selectableUserUnitList, nullptr);
  return FilterAndSort(selectableUserUnitList, sortOption, sortType);
}

Routine GridSelectCtrl::UpdateGrid(RecList<IUserUnit> userUnitList) {
  const Ref<SceneObject> grid = galleryView->ScrollObject();
  const LoadingHold loading(LoadingType::LoadingSmall);
  grid->SetActive(false);
  co_await EndOfFrame();

  galleryView->SetUpdateActiveEnabled(false);
  grid->DestroyChildren();
  // Both lists point at the cells just destroyed. The picked units themselves are kept, so that
  // OnCellsLoaded can mark their new cells.
  unitItemCtrlList.clear();
  selectedItems.clear();
  notFoundMessaageLabel->SetActive(userUnitList.empty());
  if (!userUnitList.empty()) {
    grid->SetActive(true);
    co_await AddPages(userUnitList);
    galleryView->ResetPosition();
    galleryView->SetUpdateActiveEnabled(true);
    // The loading hold lives until the routine ends, so this wait keeps it up a little longer over
    // the new grid.
    co_await Seconds(SETTLE_SECONDS);
  }
}

Routine GridSelectCtrl::AddPages(RecList<IUserUnit> userUnitList) {
  // Needs at least one unit, which UpdateGrid makes sure of. The decks are read once here for all
  // cells.
  const DeckBadges badges(userUnitList.front()->IsBeast(), _page->LeaderSelectDeck());
  const auto cells = Seq::Select(userUnitList, [&](const Rec<IUserUnit>& unit) {
    return PFF_DictionaryUnit{.userUnit = unit, .deckIcon = badges.Of(unit)};
  });
  const Template pageTemplate = Template::Load("Prefab/Card/GridUnitItemData");
  co_await GridUnitContainerCtrl::AddPages(this, galleryView, pageTemplate, cells, MAX_COUNT_IN_PAGE,
                                           [this](const Ref<GridUnitContainerCtrl>& page) {
                                             page->onCellsLoaded = Bind(this, &GridSelectCtrl::OnCellsLoaded);
                                           });
}

// Runs for each page as its cells arrive, so the lists grow and the marks are renumbered page by
// page. After a rebuild the numbers follow the order of the cells.
void GridSelectCtrl::OnCellsLoaded(const Cells& cells) {
  for (const Ref<GridUnitItemCtrl>& cell : cells) {
    cell->onClickItem = Bind(this, &GridSelectCtrl::OnClickItem);
    unitItemCtrlList.push_back(cell);
    if (IsSelected(cell->UserUnit())) selectedItems.push_back(cell);
  }
  UpdateSelectedIndex();
}

void GridSelectCtrl::OnClickItem(const Ref<GridUnitItemCtrl>& cell) {
  const Rec<IUserUnit> unit = cell->UserUnit();
  // An empty cell is ignored, and the page can refuse the tap before anything changes.
  if (!unit || !_page->OnThumbBeforeClick(unit, cell->ThumbObject())) return;

  if (IsSelected(unit)) {
    Unselect(unit);
  } else if (isToggleGroup() || Seq::Count(selectedUserUnitList) < selectableCount) {
    // In a toggle group the limit is not checked, because Select first clears the old pick.
    Select(cell, unit);
  } else {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_MORE_SELECT);
    // Nothing has changed, so the detail card and the page's labels are left alone.
    return;
  }

  if (selectedUserUnitList.empty()) {
    UpdateDetailToEmpty();
  } else {
    // Shows the latest pick that remains: with A, B and C picked, dropping C brings back B.
    UpdateDetail(selectedUserUnitList.back());
  }
  _page->OnSelectedUserUnitChanged();
}

void GridSelectCtrl::Select(const Ref<GridUnitItemCtrl>& cell, const Rec<IUserUnit>& unit) {
  if (isToggleGroup()) ClearSelection();
  selectedUserUnitList.push_back(unit);
  selectedItems.push_back(cell);
  // The unit has already been added, so the count is its own number: the third pick shows 3. A
  // toggle group passes 0 instead.
  cell->SetSelectedActive(true, isToggleGroup() ? 0 : Seq::Count(selectedUserUnitList));
}

void GridSelectCtrl::Unselect(const Rec<IUserUnit>& unit) {
  std::erase(selectedUserUnitList, unit);
  const auto cell = Seq::FirstOrNull(selectedItems, [&](const auto& marked) { return marked->Shows(unit); });
  // A pick may have no cell, for instance while its page is still loading; it is then dropped from
  // the units alone.
  if (!cell) return;
  cell->SetSelectedActive(false, 0);
  std::erase(selectedItems, cell);
  // Closes the gap in the numbers: when 2 of 1, 2, 3 is dropped, the former 3 becomes 2.
  UpdateSelectedIndex();
}

void GridSelectCtrl::ClearSelection() {
  for (const Ref<GridUnitItemCtrl>& cell : selectedItems) cell->SetSelectedActive(false, 0);
  selectedItems.clear();
  selectedUserUnitList.clear();
}

void GridSelectCtrl::UpdateSelectedIndex() {
  int number = 0;
  for (const Ref<GridUnitItemCtrl>& cell : selectedItems) cell->SetSelectedActive(true, isToggleGroup() ? 0 : ++number);
}

void GridSelectCtrl::UpdateDetail(const Rec<IUserUnit>& userUnit) {
  // The lock check is bound to this unit and runs when the detail popup closes.
  cardDetailCtrl->Init(userUnit, Bind(this, &GridSelectCtrl::UnselectIfLocked, userUnit));
}

void GridSelectCtrl::UpdateDetailToEmpty() { cardDetailCtrl->InitEmpty(ListsBeasts()); }

void GridSelectCtrl::UnselectIfLocked(const Rec<IUserUnit>& unit) {
  if (!Alive() || !_page->IsNeedUnSelectFromUnitDetailPopup()) return;
  // The bound record may be older than the player's change, so the lock is read from the current
  // one, which is null if the unit is gone.
  const Rec<IUserUnit> current = unit->GetReloadedUserUnit();
  if (!current || !current->IsLocked() || !IsSelected(current)) return;
  Unselect(current);
  _page->OnSelectedUserUnitChanged();
}

void GridSelectCtrl::OnShowAllSellectPopup() {
  const std::function<void()> pick = Bind(this, &GridSelectCtrl::SellSelectByFilter);
  PopupManager::CreatePopup<AutoSellSelectSettingPopup>({.isBeast = ListsBeasts(), .onClickDecide = pick});
}

void GridSelectCtrl::SellSelectByFilter() {
  ClearSelection();
  // The old picks are replaced, not added to. Candidates are taken in the grid's sort order up to
  // the limit, so with a limit of 30 and 45 candidates the first 30 are picked.
  selectedUserUnitList = Seq::Take(AutoSellCandidates(SortUserUnit()), selectableCount);
  // Only cells already loaded can be found here; a page that loads later marks its own in
  // OnCellsLoaded.
  selectedItems = Seq::Where(unitItemCtrlList, [this](const auto& cell) { return IsSelected(cell->UserUnit()); });
  UpdateSelectedIndex();
  _page->OnSelectedUserUnitChanged();
}

void GridSelectCtrl::OnClickSort() {
  // Only a popup with tabs is kept and shown again. For other sort types sortPopup stays null, and
  // each tap opens a new one with the current option.
  if (sortPopup) return sortPopup->SetActive(true);
  const SortProfile& profile = SortProfile::Of(sortType);
  const bool isLongVerticalPopup = profile.HasDetail();
  const Ref<SceneObject> popup = SortPopup::Open(sortType, sortOption, Bind(this, &GridSelectCtrl::OnSortDecided),
                                                 isLongVerticalPopup ? SortPopup::LOCAL_POSITION_Y : 0);
  if (profile.HasTabs()) sortPopup = popup;
}

// The option must be stored before the units are displayed, since SortUserUnit reads it. The type
// is written with its namespace because the class has a member function of the same name.
void GridSelectCtrl::OnSortDecided(const olvane::SortOption& option) {
  sortOption = option;
  DispUserUnits(false);
  UpdateSortLabel(sortOption.Rule(sortType));
}

}  // namespace olvane
