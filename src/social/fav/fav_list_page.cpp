/*
 * Runs the follow, follower and silent lists as tabs of one page. `BeforeInit` fetches the first
 * users, `Init` takes them over, and every later change ends in `DispFriendList`, which sorts,
 * slices and redraws the rows. All tabs share `viewUsers`: follow and silent lists are held whole,
 * while followers come in server pages that each span several shown pages.
 * `currentFollwerListPage` records which server page is held, so it must be reset whenever those
 * users become stale.
 */
#include "social/fav/fav_list_page.h"

#include <algorithm>

#include "base/format.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "model/account/my_api.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/masters/global_setting.h"
#include "model/preferences/setting_social.h"
#include "net/api_common.h"
#include "shell/chrome/pager_footer_anchor.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "social/fav/screens.h"
#include "social/fav_actions.h"
#include "social/hello/screens.h"
#include "social/lists/player_order.h"

namespace olvane {
namespace {

// Indexed by the stored sort kind, so the order of the names matters.
constexpr const char* SORT_SPRITES[] = {"label_sort_btn_day", "label_sort_btn_login", "label_sort_btn_sumpower"};

// Shows only the first message, even if the answer carries several.
void SayFirstMessage(const Data& answer) {
  if (ApiCommon::HasMessage(answer)) KsDialogManager::ShowDialog(ApiCommon::Messages(answer).front());
}

}  // namespace

DEFINE_COMPONENT(FavListPage, FIELDS(rowTemplate),
                 ACTIONS(OnClickTabFollowList, OnClickTabFollowerList, OnClickTabSilentList, OnClickFindUser,
                         OnHelloAll, OnClickFavListSort, pagerGoFirst, tableReposition));

// Does the first request before the page is built, and returns false on an error. While the
// followers are not yet open, that branch asks for nothing and hands on an empty list.
Coroutine<bool> FavListPage::BeforeInit(ChangeParams param) {
  const TabType tab = ArgsOf<FavListPage>(*param).tab;
  Data answer;
  if (tab == TabType::FollowList) {
    answer = co_await MyApi::Follows(false);
  } else if (GlobalSetting::IsFollowersOpenStart()) {
    answer = co_await MyApi::Followers(1, Setting::Fav::SortKind(), Setting::Fav::SortOrder(),
                                       Setting::Fav::IsIgnoreFollower());
  } else {
    Prepare(*param, Loaded{});
    co_return true;
  }
  if (ApiCommon::HasError(answer)) co_return false;
  const Rec<MyApi::FavUsersAnswer> read = AnswerOf<MyApi::FavUsersAnswer>(answer);
  // The count is only needed for followers; the follow list is counted from its users.
  Prepare(*param, Loaded{tab == TabType::FollowList ? 0 : read->TotalCount, read->FavUsers});
  co_return true;
}

Routine FavListPage::Init(Params param) {
  // Both fields start equal, so there is a valid tab to go back to from the outset.
  currentViewTabType = oldViewTabType = ArgsOf<FavListPage>(param).tab;
  const Loaded loaded = Prepared<Loaded>(param);
  if (currentViewTabType != TabType::FollowList) followerUsersCount = loaded.followerCount;
  viewUsers = loaded.users;
  if (currentViewTabType == TabType::FollowerList && GlobalSetting::IsFollowersOpenStart()) {
    // Matches the server page that `BeforeInit` asked for; without it the first turn of the page
    // would fetch the same users again.
    currentFollwerListPage = FIRST_PAGE;
  }
  DispFriendList(FIRST_PAGE);
  ShowFollowerOpening();
  co_await Base::Init(param);
}

// For followers `viewUsers` is only a part of the list, so the total has to come from the server.
int FavListPage::viewUsersCount() const {
  return currentViewTabType == TabType::FollowerList ? followerUsersCount : static_cast<int>(viewUsers.size());
}

// Rounds up: one user more than a full page gives two pages, and an empty list gives zero.
int FavListPage::friendTotalPageNum() const { return (viewUsersCount() + PAGE_MAX_ITEM - 1) / PAGE_MAX_ITEM; }

FavListItemCtrl::UserType FavListPage::userType() const {
  switch (currentViewTabType) {
    case TabType::FollowerList: return FavListItemCtrl::UserType::Follower;
    case TabType::SilentList: return FavListItemCtrl::UserType::Silent;
    default: return FavListItemCtrl::UserType::Follow;
  }
}

// Gives the row's register callback. On the follow tab the player is already followed, so there it
// makes the follow silent; on the silent tab it turns it back.
FavListItemCtrl::UserAction FavListPage::onFollowAction() {
  switch (currentViewTabType) {
    case TabType::FollowerList: return Bind(this, &FavListPage::OnFollow);
    case TabType::SilentList: return Bind(this, &FavListPage::ChangeFollow);
    default: return Bind(this, &FavListPage::ChangeSilent);
  }
}

void FavListPage::ShowFollowerOpening() {
  const bool isOpen = GlobalSetting::IsFollowersOpenStart();
  followerStartNotice->SetActive(!isOpen);
  if (isOpen) return;
  // The opening time is shown in the device's local time.
  const DateTime at = GlobalSetting::First()->FollowersOpenAt.ToLocalTime();
  followerStartLabel->SetText(Format(KsStrings::FAV_FOLLOWER_START, at.Month(), at.Day(), at.Hour(), at.Minute()));
}

void FavListPage::DispFriendList(int page) {
  currentPage = page;
  // Sorting reorders `viewUsers` in place, so it must come before the slice below is taken.
  DispSortItems();
  for (const Ref<SceneObject>& child : listTable->Object()->Children()) {
    // Children without the row component belong to the table itself and stay.
    if (!child->Get<FavListItemCtrl>()) continue;
    child->SetActive(false);
    child->Destroy();
  }
  updateTabView();
  const bool isFollower = currentViewTabType == TabType::FollowerList;
  // Turns the overall page into one within the held server page: at a rate of 5, page 7 would be
  // (7 - 1) % 5 + 1 = 2. The other tabs hold everything, so their page is used as it is. The floor
  // of 1 keeps `first` from going negative.
  const int shown = std::max(isFollower ? (page - 1) % FOLLOWER_MAX_ITEM_RATE + 1 : page, 1);
  const int first = (shown - 1) * PAGE_MAX_ITEM;
  // Stops a short last page at the end of the held users.
  const int last = std::min(first + PAGE_MAX_ITEM, static_cast<int>(viewUsers.size()));
  const FavListItemCtrl::UserAction follow = onFollowAction();
  for (int index = first; index < last; ++index) {
    const Ref<FavListItemCtrl> row = rowTemplate.Instantiate<FavListItemCtrl>(listTable->Object());
    // The number rises with the row and is padded to three digits, so up to 999 the names also
    // sort in list order.
    row->Object()->SetName(Format("04_user_{0:000}", page * PAGE_MAX_ITEM + index - first));
    row->Init(viewUsers[index], Bind(this, &FavListPage::OnRemoveFriend), Bind(this, &FavListPage::OnHello), follow,
              userType());
  }
  ShowPager();
  emptyView->SetActive(viewUsers.empty());
  listTable->Reposition();
  scrollView->ResetPosition();
}

void FavListPage::ShowPager() {
  pagerFooter->Show(currentPage, friendTotalPageNum(), Bind(this, &FavListPage::OnPagerPage));
}

void FavListPage::OnPagerPage(int page) {
  // Followers may need another server page; the other tabs can turn the page from what they hold.
  if (currentViewTabType == TabType::FollowerList) return updateFollowerList(page, Asker::Paging);
  DispFriendList(page);
}

// Copies the stored settings into the fields that `updateFollowerList` sends, then sorts the held
// users by them. An unknown kind leaves both the order and the sort sprite as they are.
void FavListPage::DispSortItems() {
  selectSortKind = Setting::Fav::SortKind();
  isIgnoreFollowed = Setting::Fav::IsIgnoreFollower();
  sortDescOrder = Setting::Fav::SortOrder();
  switch (static_cast<SrotType>(selectSortKind)) {
    case SrotType::CreateAt:
      SortByThenId(viewUsers, sortDescOrder, [](const FavUser& user) { return user.FavedAt; });
      break;
    case SrotType::AccessAt:
      // A player without a login time is sorted by the default DateTime.
      SortByThenId(viewUsers, sortDescOrder, [](const FavUser& user) { return user.LoginAt.value_or(DateTime()); });
      break;
    case SrotType::AtkDfnSum:
      SortByThenId(viewUsers, sortDescOrder, [](const FavUser& user) { return user.AtkDfnSum; });
      break;
    default: break;
  }
  if (selectSortKind >= 0 && selectSortKind < 3) sortLabelSprite->SetSprite(SORT_SPRITES[selectSortKind]);
  sortLabelSprite->UseNaturalSize();
}

void FavListPage::updateTabView() {
  const bool isOpen = GlobalSetting::IsFollowersOpenStart();
  for (int tab = 0; tab < static_cast<int>(tabUI.size()); ++tab) {
    const bool isOther = tab != static_cast<int>(currentViewTabType);
    // `tabUI` is indexed by the TabType value. The current tab's button is hidden, and the
    // follower button also stays hidden until that list opens.
    tabUI[tab]->SetActive(isOther && (tab != static_cast<int>(TabType::FollowerList) || isOpen));
  }
  followView->SetActive(currentViewTabType == TabType::FollowList);
  followerView->SetActive(currentViewTabType == TabType::FollowerList);
  silentView->SetActive(currentViewTabType == TabType::SilentList);
  const Rec<GlobalSetting> limits = GlobalSetting::First();
  switch (currentViewTabType) {
    case TabType::FollowList:
      countCaptionLabel->SetText("フォロー数");
      countLabel->SetText(Format(KsStrings::FAV_COUNT, viewUsers.size(), limits->MaxFollow));
      break;
    case TabType::FollowerList:
      countCaptionLabel->SetText("フォロワー数");
      countLabel->SetText(std::to_string(followerUsersCount));
      break;
    case TabType::SilentList:
      countCaptionLabel->SetText("サイレント数");
      countLabel->SetText(Format(KsStrings::FAV_COUNT, viewUsers.size(), limits->MaxSilentFollow));
      break;
  }
}

void FavListPage::switchTab(TabType tab) {
  if (tab == currentViewTabType) return;
  // The old tab is saved first for the failure handlers, and the new one is set before the request
  // because `updateFollowList` reads it to choose the list.
  oldViewTabType = currentViewTabType;
  currentViewTabType = tab;
  // `viewUsers` is about to hold another tab's users, so the held server page no longer counts and
  // the next follower request must go out.
  currentFollwerListPage = FOLLOWER_RELOAD_PAGE;
  if (tab == TabType::FollowerList) return updateFollowerList(FIRST_PAGE, Asker::TabSwitch);
  updateFollowList();
}

void FavListPage::updateFollowList() {
  MyApi::Follows(currentViewTabType == TabType::SilentList,
                 Bind(this,
                      [this](const Data& answer) {
                        SayFirstMessage(answer);
                        viewUsers = AnswerOf<MyApi::FavUsersAnswer>(answer)->FavUsers;
                        DispFriendList(FIRST_PAGE);
                      }),
                 Bind(this, [this] { currentViewTabType = oldViewTabType; }));
}

// The server page is kept only once it has come; a refusal leaves the page that is shown, and the tab that was
// current, as they were.
void FavListPage::updateFollowerList(int page, Asker asker) {
  // At a rate of 5, pages 1 to 5 lie on server page 1 and page 6 on server page 2.
  const int serverPage = (page - 1) / FOLLOWER_MAX_ITEM_RATE + 1;
  // The users are already held, so the page turns without a request.
  if (serverPage == currentFollwerListPage) return DispFriendList(page);
  const int shownPage = currentPage;
  MyApi::Followers(serverPage, selectSortKind, sortDescOrder, isIgnoreFollowed,
                   Bind(this,
                        [this, page, serverPage](const Data& answer) {
                          SayFirstMessage(answer);
                          currentFollwerListPage = serverPage;
                          const Rec<MyApi::FavUsersAnswer> read = AnswerOf<MyApi::FavUsersAnswer>(answer);
                          // Count and users are both replaced before the redraw, which reads the
                          // two for the caption, the pager and the rows.
                          followerUsersCount = read->TotalCount;
                          viewUsers = read->FavUsers;
                          DispFriendList(page);
                        }),
                   Bind(this, [this, asker, shownPage] {
                     if (asker == Asker::TabSwitch) {
                       currentViewTabType = oldViewTabType;
                       return;
                     }
                     currentPage = shownPage;
                     // Drawing the pager again puts it back on the page whose rows are still
                     // shown.
                     ShowPager();
                   }));
}

// Takes the player out of the held list without asking the server again. If that empties the last
// page, the one before is shown: with 2n + 1 users at n a page, removing the only one on page 3
// leaves 2n, so page 2 follows. Page 1 stays even when empty and shows the empty view.
void FavListPage::RemoveShown(const Rec<User>& user) {
  // Matched by id, since the row passes a User while the list holds FavUser records.
  const auto found = std::ranges::find_if(viewUsers, [&](const Rec<FavUser>& shown) { return shown->Id == user->Id; });
  if (found != viewUsers.end()) viewUsers.erase(found);
  int page = currentPage;
  const int first = (page - 1) * PAGE_MAX_ITEM;
  if (page > FIRST_PAGE && first >= static_cast<int>(viewUsers.size())) --page;
  DispFriendList(page);
}

void FavListPage::OnRemoveFriend(const Rec<User>& user) {
  // The row goes only when the popup calls back, not on the click.
  FavActions::ShowRemoveFavPopup(user, Bind(this, [this, user] { RemoveShown(user); }));
}

void FavListPage::OnHello(const Rec<User>& user) {
  FavActions::Hello(user, Bind(this, [this] {
                      for (const Ref<SceneObject>& child : listTable->Object()->Children()) {
                        // Every row can be asked, because `ShowGreeting` checks for itself whether
                        // its own player was greeted today.
                        if (const Ref<FavListItemCtrl> row = child->Get<FavListItemCtrl>()) row->ShowGreeting();
                      }
                    }));
}

// The follow and silent lists exclude each other here, so a switch in either direction takes the
// player off the shown list.
void FavListPage::SwitchSilent(const Rec<User>& user, bool silent) {
  UsersApi::Follow(user->Id, silent, Bind(this, [this, user](const Data& answer) {
                     PopupManager::DestroyAllPopup();
                     SayFirstMessage(answer);
                     RemoveShown(user);
                   }));
}

void FavListPage::OnFollow(const Rec<User>& user) {
  FavActions::ShowFavRegisterPopup(user, Bind(this, [this](const Rec<User>&) {
                                     // The held users still carry the old follow state, on which
                                     // the row's buttons depend. The reset forces the same page to
                                     // be fetched anew instead of redrawn from them.
                                     currentFollwerListPage = FOLLOWER_RELOAD_PAGE;
                                     updateFollowerList(currentPage, Asker::Other);
                                   }));
}

void FavListPage::OnClickFindUser() { PageManager::Go<UserIDSearchPage>({}, {.refreshType = REFRESH_TYPE::Force}); }

void FavListPage::OnHelloAll() {
  if (viewUsers.empty()) return void(KsDialogManager::ShowDialog(KsStrings::FAV_NO_TARGET));
  // Passes on the held users, which on the follower tab are those of one server page and not all
  // followers.
  PopupManager::CreatePopup(ScreenOf<SelectHelloPopup>::SELECT_HELLO_POPUP,
                            ScreenParams<SelectHelloPopup>({.users = viewUsers}));
}

void FavListPage::OnClickFavListSort() {
  PopupManager::CreatePopup<FavSortPopup>(
      {.action = Bind(this, &FavListPage::SortAction), .isFollower = currentViewTabType == TabType::FollowerList});
}

void FavListPage::SortAction() {
  currentFollwerListPage = FOLLOWER_RELOAD_PAGE;
  if (currentViewTabType != TabType::FollowerList) return DispFriendList(FIRST_PAGE);
  // Followers are ordered by the server, so the new settings must be in the fields before the
  // request. The other tabs are sorted locally by `DispFriendList`.
  DispSortItems();
  updateFollowerList(FIRST_PAGE, Asker::Other);
}

void FavListPage::pagerGoFirst() {
  // With one page or none there is nowhere to go, so no redraw or request is made.
  if (friendTotalPageNum() > 1) OnPagerPage(FIRST_PAGE);
}

void FavListPage::tableReposition() { listTable->Reposition(); }

}  // namespace olvane
