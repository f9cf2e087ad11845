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
#include "model/account/users_api.h"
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
  page = 1;
  first_appeal_id = Saved::FirstAppealId();
  second_appeal_id = Saved::SecondAppealId();
  first_mood_id = Saved::FirstMoodId();
  second_mood_id = Saved::SecondMoodId();
  needed_atk_dfn_sum_id = Saved::NeededAtkDfnSumId();
  needed_battle_position_id = Saved::NeededBattlePositionId();
  stay_term_id = Saved::StayTermId();
  needed_users_count_id = Saved::NeededUsersCountId();
  high_attend1 = Saved::HighAttend1();
  high_attend2 = Saved::HighAttend2();
  high_attend3 = Saved::HighAttend3();
  user_search_order_id = Saved::SearchOrderId();
  sortButtonSprite->SetSprite(Saved::SortButtonSpriteName());
  MyPlayerIdLabel->SetText(User::Me()->InviteCode);
  SearchButton->Get<Button>()->onClick.Set(TabEvent(TAB_STATE::Search));
  PlayerIdButton->Get<Button>()->onClick.Set(TabEvent(TAB_STATE::PlayerID));
  PlayerIdSearchResult->SetActive(false);
  TabChange(TAB_STATE::Search);
  SearchUser();
  co_await Base::Init(param);
}

void UserSearchPage::SearchUser() {
  GuildsApi::SearchUsers(page, 0, user_search_order_id, ITEM_COUNT_IN_PAGE, first_mood_id, second_mood_id,
                         first_appeal_id, second_appeal_id, needed_users_count_id, needed_atk_dfn_sum_id,
                         needed_battle_position_id, stay_term_id, high_attend1, high_attend2, high_attend3,
                         Bind(this, &UserSearchPage::OnAnswer, page),
                         Bind(this, &UserSearchPage::OnSearchFailed, page));
}

void UserSearchPage::OnAnswer(int requestedPage, const Data& answer) {
  if (!Alive()) return;
  const auto pager = answer["user_searches"].As<Pager<UserSearch>>();
  ClearIfFirst(requestedPage);
  const auto makeRow = [this, registrations = pager.List](std::size_t index) {
    NameRow(AddRow(SearchTabTable, registrations[index], registrations[index]->User())->Object());
  };
  RowFeed::Fill(this, pager.List.size(), ITEM_COUNT_IN_PAGE, "A page of players", makeRow,
                [this, requestedPage, pager] { EndPage(requestedPage, pager); });
}

Ref<UserSearchItemCtrl> UserSearchPage::AddRow(const Ref<Table>& table, const Rec<UserSearch>& registration,
                                               const Rec<User>& user) {
  const Rec<GuildUser> member = user->GuildUser();
  const Ref<UserSearchItemCtrl> row = UserSearchItemCtrlTemplate.Instantiate<UserSearchItemCtrl>(table->Object());
  row->Init(registration, user, member, UserSearchItemCtrl::DISPLAY_TYPE::SearchResult,
            Bind(this, &UserSearchPage::UserScout, registration, user, member),
            Bind(this, &UserSearchPage::UserProfile, user));
  return row;
}

void UserSearchPage::ReturnSettingPopup(int newPage, std::int64_t firstAppealId, std::int64_t secondAppealId,
                                        std::int64_t firstMoodId, std::int64_t secondMoodId,
                                        std::int64_t userSearchOrderId, std::int64_t atkDfnSumId,
                                        std::int64_t battlePositionId, std::int64_t stayTermId,
                                        std::int64_t usersCountId, bool highAttend1, bool highAttend2,
                                        bool highAttend3) {
  page = newPage;
  first_appeal_id = firstAppealId;
  second_appeal_id = secondAppealId;
  first_mood_id = firstMoodId;
  second_mood_id = secondMoodId;
  user_search_order_id = userSearchOrderId;
  needed_atk_dfn_sum_id = atkDfnSumId;
  needed_battle_position_id = battlePositionId;
  stay_term_id = stayTermId;
  needed_users_count_id = usersCountId;
  high_attend1 = highAttend1;
  high_attend2 = highAttend2;
  high_attend3 = highAttend3;
  SearchUser();
}

void UserSearchPage::OnClickSearchSettingButton() {
  PopupManager::CreatePopup<UserSearchPopup>({{"first_appeal_id", Saved::FirstAppealId()},
                                              {"second_appeal_id", Saved::SecondAppealId()},
                                              {"first_mood_id", Saved::FirstMoodId()},
                                              {"second_mood_id", Saved::SecondMoodId()},
                                              {"needed_atk_dfn_sum_id", Saved::NeededAtkDfnSumId()},
                                              {"needed_battle_position_id", Saved::NeededBattlePositionId()},
                                              {"stay_term_id", Saved::StayTermId()},
                                              {"needed_users_count_id", Saved::NeededUsersCountId()},
                                              {"high_attend1", Saved::HighAttend1()},
                                              {"high_attend2", Saved::HighAttend2()},
                                              {"high_attend3", Saved::HighAttend3()},
                                              {"user_search_order_id", Saved::SearchOrderId()},
                                              {"pagename", Ref<UserSearchPage>(this)}});
}

void UserSearchPage::OnClickSortButton() {
  if (userSortPopup) return userSortPopup->SetActive(true);
  userSortPopup = PopupManager::CreatePopup(
      ScreenOf<GuildSearchSortPopup>::USER_SORT_POPUP,
      {{"OnDecide", GuildSearchSortPopup::OnDecideCallback(Bind(this, &UserSearchPage::OnSortDecided))},
       {"isUserSort", true}});
}

void UserSearchPage::OnSortDecided(std::string spriteName, std::int64_t orderId) {
  if (!Alive()) return;
  sortButtonSprite->SetSprite(spriteName);
  page = 1;
  user_search_order_id = orderId;
  SearchUser();
}

void UserSearchPage::OnClickPlayerIdSearchButton() {
  UsersApi::Find(SearchUserIdLable->Value().Typed(), Bind(this, &UserSearchPage::OnFound));
}

void UserSearchPage::OnFound(const Data& answer) {
  if (!Alive()) return;
  const Rec<OtherUser> user = answer["user"].As<OtherUser>();
  const Rec<UserSearch> registration = user ? user->UserSearch() : nullptr;
  if (!registration) return void(KsDialogManager::ShowAlertDialog(NOT_REGISTERED));
  if (userSearchItemCtrl) userSearchItemCtrl->Object()->Destroy();
  userSearchItemCtrl = AddRow(PlayerIdTabTable, registration, user);
  userSearchItemCtrl->Object()->SetName("25UserSearchItem_1");
  PlayerIdSearchResult->SetActive(true);
  UpdateMoreButton();
  TableReposition();
}

void UserSearchPage::UserScout(Rec<UserSearch> userSearch, Rec<User> user, Rec<GuildUser> guildUser) {
  if (!SearchRows::CanScout(guildUser)) return;
  PopupManager::CreatePopup<ConfirmScoutPopup>({{"userSearch", userSearch}, {"user", user}, {"guildUser", guildUser}});
}

std::function<void()> UserSearchPage::TabEvent(TAB_STATE state) {
  return Bind(this, &UserSearchPage::TabChange, state);
}

void UserSearchPage::TabChange(TAB_STATE state) {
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

void UserSearchPage::UpdateMoreButton() { MoreButton->SetActive(isShowMoreButton && tabState == TAB_STATE::Search); }

void UserSearchPage::TableReposition() {
  UserSearchTable->Reposition();
  PlayerIdTabTable->Reposition();
  UserSearchTable->Reposition();
}

}  // namespace olvane
