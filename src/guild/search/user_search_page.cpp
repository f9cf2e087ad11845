/*
 * Runs the player search page: a paged search by conditions and a lookup by player ID, each on its
 * own tab, with both building their rows through AddRow. Init, the settings popup and the sort
 * popup start a condition search the same way: they set page, conditions and orderId as needed,
 * then call SearchUser, which reads those members. Answers arrive later, so OnAnswer and OnFound
 * first check that the page is still alive. The ID lookup keeps its one row in userSearchItemCtrl
 * and leaves the paging members alone.
 */
#include "guild/search/user_search_page.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "guild/search/guild_search_sort_popup.h"
#include "guild/search/screens.h"
#include "guild/search/search_rows.h"
#include "guild/search/user_search_item_ctrl.h"
#include "guild/search/user_search_popup.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/core/pager.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/guilds_api.h"
#include "model/preferences/setting_search.h"
#include "model/search/user_search.h"
#include "model/social/other_user.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

constexpr char NOT_REGISTERED[] = "案内所へ登録していないプレイヤーのため、\n見つかりませんでした。";

using Saved = Setting::UserSearch;

}  // namespace

DEFINE_COMPONENT(UserSearchPage, ACTIONS(OnClickSearchSettingButton, OnClickSortButton, OnClickPlayerIdSearchButton));

Routine UserSearchPage::Init(Params param) {
  // SearchUser takes its request from these three members, so they are filled before the call
  // further down.
  page = 1;
  conditions = RecruitConditions::SavedForPlayers();
  orderId = Saved::SearchOrderId();
  sortButtonSprite->SetSprite(Saved::SortButtonSpriteName());
  MyPlayerIdLabel->SetText(User::Me()->InviteCode);
  SearchButton->Get<Button>()->onClick.Set(TabEvent(TAB_STATE::Search));
  PlayerIdButton->Get<Button>()->onClick.Set(TabEvent(TAB_STATE::PlayerID));
  PlayerIdSearchResult->SetActive(false);
  TabChange(TAB_STATE::Search);
  SearchUser();
  co_await Base::Init(param);
}

// The page number travels with both callbacks, so an answer is handled as the page it was
// requested for, even if the member has been set back to 1 in the meantime.
void UserSearchPage::SearchUser() {
  GuildsApi::SearchUsers(page, 0, orderId, ITEM_COUNT_IN_PAGE, conditions, Bind(this, &UserSearchPage::OnAnswer, page),
                         Bind(this, &UserSearchPage::OnSearchFailed, page));
}

void UserSearchPage::OnAnswer(int requestedPage, const Data& answer) {
  if (!Alive()) return;
  const Pager<UserSearch> pager = AnswerOf<GuildsApi::UserSearchesAnswer>(answer)->UserSearches;
  ClearIfFirst(requestedPage);
  // The lambda holds the registration list itself, because the rows are made through RowFeed
  // rather than in a plain loop here.
  const auto makeRow = [this, registrations = pager.List](std::size_t index) {
    NameRow(AddRow(SearchTabTable, registrations[index], registrations[index]->User())->Object());
  };
  // EndPage is handed over as the completion step, so it belongs after the rows and not directly
  // after this call.
  RowFeed::Fill(this, pager.List.size(), ITEM_COUNT_IN_PAGE, "A page of players", makeRow,
                [this, requestedPage, pager] { EndPage(requestedPage, pager); });
}

// Both tabs use this, so a row found by ID behaves like a searched one. The row's decide action
// scouts the player and its cancel action opens the profile.
Ref<UserSearchItemCtrl> UserSearchPage::AddRow(const Ref<Table>& table, const Rec<UserSearch>& registration,
                                               const Rec<User>& user) {
  const Rec<GuildUser> member = user->GuildUser();
  const Ref<UserSearchItemCtrl> row = UserSearchItemCtrlTemplate.Instantiate<UserSearchItemCtrl>(table->Object());
  row->Init(registration, user, member, UserSearchItemCtrl::DISPLAY_TYPE::SearchResult,
            Bind(this, &UserSearchPage::UserScout, registration, user, member),
            Bind(this, &UserSearchPage::UserProfile, user));
  return row;
}

void UserSearchPage::SearchWith(const RecruitConditions& chosen, std::int64_t chosenOrderId) {
  if (!Alive()) return;
  page = UserSearchPopup::FIRST_PAGE;
  conditions = chosen;
  orderId = chosenOrderId;
  SearchUser();
}

void UserSearchPage::OnClickSearchSettingButton() {
  // The popup starts from the saved conditions, not from the members of this page; its choices
  // come back through SearchWith.
  PopupManager::CreatePopup<UserSearchPopup>({.conditions = RecruitConditions::SavedForPlayers(),
                                              .orderId = Saved::SearchOrderId(),
                                              .onSearch = Bind(this, &UserSearchPage::SearchWith)});
}

void UserSearchPage::OnClickSortButton() {
  // The sort popup is created once and then only shown again, so later clicks reuse the same
  // object and its callback.
  if (userSortPopup) return userSortPopup->SetActive(true);
  userSortPopup = PopupManager::CreatePopup(
      ScreenOf<GuildSearchSortPopup>::USER_SORT_POPUP,
      ScreenParams<GuildSearchSortPopup>({.isUserSort = true, .onDecide = Bind(this, &UserSearchPage::OnSortDecided)}));
}

void UserSearchPage::OnSortDecided(std::string spriteName, std::int64_t chosenOrderId) {
  if (!Alive()) return;
  sortButtonSprite->SetSprite(spriteName);
  // A new order makes the pages loaded so far meaningless, so the search restarts at page 1 while
  // the conditions stay as they are.
  page = 1;
  orderId = chosenOrderId;
  SearchUser();
}

void UserSearchPage::OnClickPlayerIdSearchButton() {
  UsersApi::Find(SearchUserIdLable->Value().Typed(), Bind(this, &UserSearchPage::OnFound));
}

void UserSearchPage::OnFound(const Data& answer) {
  if (!Alive()) return;
  const Rec<OtherUser> user = AnswerOf<UsersApi::UserAnswer>(answer)->User;
  // An unknown ID and a player without a registration both end up as a null registration and get
  // the same message. An earlier result then stays on screen.
  const Rec<UserSearch> registration = user ? user->UserSearch() : nullptr;
  if (!registration) return void(KsDialogManager::ShowAlertDialog(NOT_REGISTERED));
  // The tab shows one result at a time, so the former row goes before the new one is added.
  if (userSearchItemCtrl) userSearchItemCtrl->Object()->Destroy();
  userSearchItemCtrl = AddRow(PlayerIdTabTable, registration, user);
  userSearchItemCtrl->Object()->SetName("25UserSearchItem_1");
  PlayerIdSearchResult->SetActive(true);
  UpdateMoreButton();
  TableReposition();
}

void UserSearchPage::UserScout(Rec<UserSearch> userSearch, Rec<User> user, Rec<GuildUser> guildUser) {
  if (!SearchRows::CanScout(guildUser)) return;
  PopupManager::CreatePopup<ConfirmScoutPopup>({.user = user, .guildUser = guildUser, .userSearch = userSearch});
}

std::function<void()> UserSearchPage::TabEvent(TAB_STATE state) {
  return Bind(this, &UserSearchPage::TabChange, state);
}

void UserSearchPage::TabChange(TAB_STATE state) {
  // Set first, because UpdateMoreButton reads tabState to decide whether the button may show.
  tabState = state;
  UpdateMoreButton();
  SearchView->SetActive(state == TAB_STATE::Search);
  PlayerIdView->SetActive(state == TAB_STATE::PlayerID);
  SearchTabTable->Object()->SetActive(state == TAB_STATE::Search);
  PlayerIdTabTable->Object()->SetActive(state == TAB_STATE::PlayerID);
  SearchButton->Find("Selected")->SetActive(state == TAB_STATE::Search);
  PlayerIdButton->Find("Selected")->SetActive(state == TAB_STATE::PlayerID);
  TableReposition();
}

// Both conditions must hold: with more pages left but the ID tab open, the button stays hidden,
// and returning to the search tab brings it back.
void UserSearchPage::UpdateMoreButton() { MoreButton->SetActive(isShowMoreButton && tabState == TAB_STATE::Search); }

// UserSearchTable is laid out once more after PlayerIdTabTable, so that its final pass runs with
// the inner result's layout already updated.
void UserSearchPage::TableReposition() {
  UserSearchTable->Reposition();
  PlayerIdTabTable->Reposition();
  UserSearchTable->Reposition();
}

}  // namespace olvane
