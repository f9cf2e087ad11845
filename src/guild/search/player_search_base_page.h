#pragma once

#include "common/guild_base_page.h"
#include "engine/content/template.h"
#include "engine/scene/wired.h"
#include "model/core/pager.h"

namespace olvane {

class Table;
struct User;

// What the two player searches of the recruiting board do alike: results five a request and ten pages at most, a
// first page that replaces the rows shown, a failed page asked for again by the next tap, and a row's profile.
class PlayerSearchBasePage : public GuildBasePage {
  COMPONENT(PlayerSearchBasePage, GuildBasePage);

 public:
  static constexpr int MAX_PAGE = 10;
  static constexpr int ITEM_COUNT_IN_PAGE = 5;

  // Asks for `page` under the conditions kept.
  virtual void SearchUser() = 0;
  void MoreSearchButtonPush();
  virtual void UpdateMoreButton();
  void UserProfile(Rec<User> user);

  int page = 1;

 protected:
  void OnSearchFailed(int requestedPage);
  // The first page's answer takes away the rows shown before.
  void ClearIfFirst(int requestedPage);
  // Rows are named in the order of arrival, as the table orders them by name.
  void NameRow(const Ref<SceneObject>& row);
  // Says when nothing was found, offers the next page while there is one, and lays the tables out again.
  template <class T>
  void EndPage(int requestedPage, const Pager<T>& pager) {
    FinishPage(requestedPage == 1 && pager.List.empty(), !pager.IsLastPage() && pager.CurrentPage < MAX_PAGE);
  }

  Wired<Table> UserSearchTable{this, "UserSearchTable"};
  Wired<Table> SearchTabTable{this, "SearchTabTable"};
  Wired<SceneObject> noResultLabel{this, "noResultLabel"};
  Wired<SceneObject> MoreButton{this, "MoreButton"};
  Template UserSearchItemCtrlTemplate;

  bool isShowMoreButton = false;

 private:
  void FinishPage(bool noResult, bool more);

  int i = 0;
};

}  // namespace olvane
