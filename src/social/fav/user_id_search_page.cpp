/*
 * Looks a player up by the typed code and shows at most one result row. An answer with a message
 * goes to a dialog; otherwise the found user goes to createSearchIdResultChild, which replaces the
 * row. The row's follow and remove buttons open the popups of FavActions, whose callbacks build
 * the row again from the same record.
 */
#include "social/fav/user_id_search_page.h"

#include "engine/controls/input.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "social/fav/fav_list_item_ctrl.h"
#include "social/fav_actions.h"

namespace olvane {

DEFINE_COMPONENT(UserIDSearchPage, FIELDS(userListItemTemplate), ACTIONS(OnSearchId));

// Like the search itself, it leaves the page's base steps out.
Routine UserIDSearchPage::Init(Params param) {
  myCodeLabel->SetText(User::Me()->InviteCode);
  inputSearchId->SetValue("");
  searchIdTable->Reposition();
  co_return;
}

void UserIDSearchPage::OnSearchId() {
  UsersApi::Find(inputSearchId->Value().Typed(), Bind(this, [this](const Data& answer) {
                   if (ApiCommon::HasMessage(answer)) {
                     return void(KsDialogManager::ShowDialog(ApiCommon::Messages(answer).front()));
                   }
                   // The answer comes later, when the page may be gone. Only the row needs the
                   // check, since the dialog uses no widget of this page.
                   if (Alive()) createSearchIdResultChild(AnswerOf<UsersApi::FavUserAnswer>(answer)->User);
                 }));
}

void UserIDSearchPage::createSearchIdResultChild(const Rec<FavUser>& user) {
  // An empty user returns before the old row is destroyed, so an earlier result stays in view.
  if (!user) return;
  if (child) {
    child->Destroy();
    searchIdTitle->SetActive(false);
  }
  const Ref<FavListItemCtrl> row = userListItemTemplate.Instantiate<FavListItemCtrl>(searchIdResultPanel);
  child = row->Object();
  row->Init(user, Bind(this, &UserIDSearchPage::OnRemoveFriend), Bind(this, &UserIDSearchPage::OnHello),
            Bind(this, &UserIDSearchPage::OnFavFriend), FavListItemCtrl::UserType::Other, {{"searchResult", true}});
  searchIdTitle->SetActive(true);
  searchIdTable->Reposition();
}

void UserIDSearchPage::OnRemoveFriend(const Rec<User>& user) {
  // The row hands back a User, but building a row takes a FavUser. The callback keeps the
  // converted record until the popup is done with it.
  const Rec<FavUser> shown = user.As<FavUser>();
  FavActions::ShowRemoveFavPopup(user, Bind(this, [this, shown] { createSearchIdResultChild(shown); }));
}

void UserIDSearchPage::OnFavFriend(const Rec<User>& user) {
  const Rec<FavUser> shown = user.As<FavUser>();
  FavActions::ShowFavRegisterPopup(user,
                                   Bind(this, [this, shown](const Rec<User>&) { createSearchIdResultChild(shown); }));
}

void UserIDSearchPage::OnHello(const Rec<User>& user) { FavActions::Hello(user); }

}  // namespace olvane
