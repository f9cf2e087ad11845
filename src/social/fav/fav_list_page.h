#pragma once

#include "model/social/fav_user.h"
#include "shell/pages/base_page.h"
#include "social/fav/fav_list_item_ctrl.h"
#include "social/fav/screens.h"

namespace olvane {

class Label;
class PagerFooterAnchor;
class ScrollView;
class Sprite;
class Table;

// The players whom the player follows openly, those who follow him and those whom he follows silently, 20 a page. The
// followers come from the server a hundred at a time, already sorted.
class FavListPage : public BasePage {
  COMPONENT(FavListPage, BasePage);

 public:
  using TabType = FavListTab;
  NESTED_ENUM(SrotType, CreateAt = 0, AccessAt = 1, AtkDfnSum = 2);

  static constexpr int FIRST_PAGE = 1;
  static constexpr int PAGE_MAX_ITEM = 20;
  static constexpr int FOLLOWER_MAX_ITEM_RATE = 5;
  static constexpr int FOLLOWER_RELOAD_PAGE = 0;

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;

  int viewUsersCount() const;
  int friendTotalPageNum() const;
  FavListItemCtrl::UserType userType() const;
  int CurrentPage() const { return currentPage; }
  TabType CurrentTab() const { return currentViewTabType; }
  // Whether the followers asked for leave out those whom the player follows.
  bool IsIgnoreFollowed() const { return isIgnoreFollowed; }

 private:
  // What `BeforeInit` fetched for the tab it opens on.
  struct Loaded {
    int followerCount = 0;
    RecList<FavUser> users;
  };
  // Where a follower request came from decides what a refusal puts back.
  enum class Asker { TabSwitch, Paging, Other };

  void OnClickTabFollowList() { switchTab(TabType::FollowList); }
  void OnClickTabFollowerList() { switchTab(TabType::FollowerList); }
  void OnClickTabSilentList() { switchTab(TabType::SilentList); }
  void switchTab(TabType tab);
  void OnClickFindUser();
  void OnHelloAll();
  void OnClickFavListSort();
  void SortAction();
  void pagerGoFirst();
  void tableReposition();

  void DispFriendList(int page);
  void DispSortItems();
  void updateTabView();
  void ShowPager();
  void OnPagerPage(int page);
  void updateFollowList();
  void updateFollowerList(int page, Asker asker);
  void ShowFollowerOpening();
  void RemoveShown(const Rec<User>& user);

  void OnRemoveFriend(const Rec<User>& user);
  void OnHello(const Rec<User>& user);
  void OnFollow(const Rec<User>& user);
  void OnSilent(const Rec<User>& user) { OnFollow(user); }
  void ChangeFollow(const Rec<User>& user) { SwitchSilent(user, false); }
  void ChangeSilent(const Rec<User>& user) { SwitchSilent(user, true); }
  void SwitchSilent(const Rec<User>& user, bool silent);
  FavListItemCtrl::UserAction onFollowAction();

  WiredList<SceneObject> tabUI{this, "tabUI"};
  Wired<SceneObject> followView{this, "followView"};
  Wired<SceneObject> followerView{this, "followerView"};
  Wired<SceneObject> silentView{this, "silentView"};
  Wired<Sprite> sortLabelSprite{this, "sortLabelSprite"};
  Wired<Label> countCaptionLabel{this, "countCaptionLabel"};
  Wired<Label> countLabel{this, "countLabel"};
  Wired<Table> listTable{this, "listTable"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  Wired<PagerFooterAnchor> pagerFooter{this, "pagerFooter"};
  Wired<SceneObject> emptyView{this, "emptyView"};
  Wired<SceneObject> followerStartNotice{this, "followerStartNotice"};
  Wired<Label> followerStartLabel{this, "followerStartLabel"};
  Template rowTemplate;

  RecList<FavUser> viewUsers;
  int followerUsersCount = 0;
  TabType oldViewTabType = TabType::FollowList;
  TabType currentViewTabType = TabType::FollowList;
  int currentFollwerListPage = FOLLOWER_RELOAD_PAGE;
  int currentPage = FIRST_PAGE;
  int selectSortKind = 0;
  bool isIgnoreFollowed = false;
  bool sortDescOrder = false;
};

}  // namespace olvane
