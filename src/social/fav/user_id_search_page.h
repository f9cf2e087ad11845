#pragma once

#include "engine/content/template.h"
#include "model/social/fav_user.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Input;
class Label;
class Table;

// Finds another player by his invite code and shows him as a follow row.
class UserIDSearchPage : public BasePage {
  COMPONENT(UserIDSearchPage, BasePage);

 public:
  Routine Init(Params param) override;

 private:
  void OnSearchId();
  void createSearchIdResultChild(const Rec<FavUser>& user);
  void OnRemoveFriend(const Rec<User>& user);
  void OnFavFriend(const Rec<User>& user);
  void OnHello(const Rec<User>& user);

  Template userListItemTemplate;
  Wired<SceneObject> searchIdResultPanel{this, "searchIdResultPanel"};
  Wired<SceneObject> searchIdTitle{this, "searchIdTitle"};
  Wired<Table> searchIdTable{this, "searchIdTable"};
  Wired<Label> myCodeLabel{this, "myCodeLabel"};
  Wired<Input> inputSearchId{this, "inputSearchId"};
  // What the field shows is what is searched.
  Ref<SceneObject> child;
};

}  // namespace olvane
