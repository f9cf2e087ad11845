#pragma once

#include <functional>

#include "model/social/fav_user.h"
#include "social/lists/base_user_list.h"

namespace olvane {

class Button;

// A player on the follow lists: greet him, follow him back, or change or end the follow.
class FavListItemCtrl : public BaseUserListItemCtrl {
  COMPONENT(FavListItemCtrl, BaseUserListItemCtrl);

 public:
  NESTED_ENUM(UserType, Other = 0, Follow = 1, Follower = 2, Silent = 3);
  using UserAction = std::function<void(const Rec<User>&)>;

  using Base::Init;
  void Init(const Rec<FavUser>& user, UserAction remove, UserAction hello, UserAction reg, UserType type,
            Params param = {});
  // Once its player has been greeted today, the row's greeting button says so and takes no second greeting.
  void ShowGreeting();

 private:
  void OnClickFollow();
  void OnClickHello();
  void OnClickFollowSetting();
  void Follow(bool isFollow);

  Wired<Picture> iconTexture{this, "iconTexture"};
  Wired<SceneObject> followButton{this, "followButton"};
  Wired<SceneObject> followSettingButton{this, "followSettingButton"};
  Wired<SceneObject> followedMark{this, "followedMark"};
  Wired<SceneObject> silentMark{this, "silentMark"};
  Wired<Button> helloButton{this, "helloButton"};
  UserAction removeAction;
  UserAction helloAction;
  UserAction registerAction;
  Rec<FavUser> favUser;
  UserType userType = UserType::Other;
};

}  // namespace olvane
