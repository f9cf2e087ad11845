/*
 * Carries the paging shared by the player searches: a tap raises the page and searches again, and
 * each answer clears old rows if it is the first page, names the new ones and ends in FinishPage.
 */
#include "guild/search/player_search_base_page.h"

#include "engine/controls/table.h"
#include "guild/search/search_rows.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "social/profile/screens.h"

namespace olvane {
namespace {

// NameRow and ClearIfFirst must share this prefix, or old rows would not be found for removal.
constexpr char ROW_NAME[] = "23UserSearchItem_";

}  // namespace

DEFINE_COMPONENT(PlayerSearchBasePage, FIELDS(UserSearchItemCtrlTemplate), ACTIONS(MoreSearchButtonPush));

// The page is raised first because SearchUser asks for whatever `page` holds.
void PlayerSearchBasePage::MoreSearchButtonPush() {
  page += 1;
  SearchUser();
}

void PlayerSearchBasePage::UpdateMoreButton() { MoreButton->SetActive(isShowMoreButton); }

void PlayerSearchBasePage::UserProfile(Rec<User> user) {
  PageManager::Go<ProfilePage>({.userId = user->Id}, {.refreshType = REFRESH_TYPE::Force});
}

// The answer may arrive after this page is gone, hence the Alive check.
void PlayerSearchBasePage::OnSearchFailed(int requestedPage) {
  if (Alive()) page = SearchRows::PageAfterFailure(page, requestedPage);
}

void PlayerSearchBasePage::ClearIfFirst(int requestedPage) {
  if (requestedPage == 1) SearchRows::DestroyRows(SearchTabTable, ROW_NAME);
}

// The counter is not reset by ClearIfFirst, so names keep rising across searches.
void PlayerSearchBasePage::NameRow(const Ref<SceneObject>& row) { row->SetName(SearchRows::Name(ROW_NAME, ++i, 4)); }

// Visibility is settled before the tables are laid out. Page 10 never offers more, since EndPage
// requires CurrentPage below MAX_PAGE.
void PlayerSearchBasePage::FinishPage(bool noResult, bool more) {
  noResultLabel->SetActive(noResult);
  isShowMoreButton = more;
  UpdateMoreButton();
  SearchTabTable->Reposition();
  UserSearchTable->Reposition();
}

}  // namespace olvane
