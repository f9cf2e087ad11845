#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "model/social/fav_user.h"
#include "shell/popups/base_popup.h"
#include "social/lists/base_user_list.h"

namespace olvane {

class SelectHelloListItem;

// Ticks the players to greet together, in a saved order, starting from the last selection that was greeted.
class SelectHelloPopup : public BasePopup {
  COMPONENT(SelectHelloPopup, BasePopup);

 public:
  // More than the follows or the guild's members that anyone greets at once.
  static constexpr std::size_t MAX_USERS = 200;
  NESTED_ENUM(ListUsersKind, MyFollows = 0, GuildMembers = 1);
  NESTED_ENUM(LIST_ORDER, LOGIN_HIGH = 0, LOGIN_LOW, SUM_ATK_DFN_HIGH, SUM_ATK_DFN_LOW, UPDATE_HIGH, UPDATE_LOW);

  void Init(Params param) override;

 private:
  void updateListsSort();
  void createChild(bool loadsSaved);
  void updateLabel();
  void SelectUserAction(std::int64_t id, bool selected);
  void OnClickAllSelectButton();
  void OnClickHelloButton();
  void OnClickSortPickerButton();
  void SaveSelection();

  Wired<Table> userListTable{this, "userListTable"};
  Wired<Label> userListSelectLabel{this, "userListSelectLabel"};
  Wired<Label> sortNameLabel{this, "sortNameLabel"};
  Template rowTemplate;
  Template homeRowTemplate;

  RecList<FavUser> helloUsers;
  std::vector<Ref<SelectHelloListItem>> chaildrenCtrls;
  Routine rows;
  std::vector<std::int64_t> selectedIds;
  ListUsersKind usersKind = ListUsersKind::MyFollows;
  int listOrder = 0;
};

// A player who may be ticked for a greeting.
class SelectHelloListItem : public BaseUserListItemCtrl {
  COMPONENT(SelectHelloListItem, BaseUserListItemCtrl);

 public:
  using Base::Init;
  void Init(const Rec<FavUser>& user, std::function<void(std::int64_t, bool)> selectAction, bool selected);
  void AllSelect(bool selected);

 private:
  void OnClickSelect();

  Wired<Picture> iconTexture{this, "iconTexture"};
  Wired<SceneObject> checkIcon{this, "checkIcon"};
  std::function<void(std::int64_t, bool)> slectAction;
  bool isSelect = false;
};

}  // namespace olvane
