#pragma once

#include <cstddef>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "model/user/user.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Label;
class Picture;
class Sprite;
class Table;

// A page that lists players, one row each, in the order of `users`.
class BaseUserListPage : public BasePage {
  COMPONENT(BaseUserListPage, BasePage);

 public:
  static constexpr auto ROW_PREFIX = "04_user_";
  // More than the follows, followers or blocks that a list holds.
  static constexpr std::size_t MAX_USERS = 200;

  Routine Init(Params param) override;
  virtual void Refresh() = 0;
  virtual Ref<SceneObject> CreateChild(const Rec<User>& user) = 0;
  void OnGetUsers();
  virtual void OnShowDetail(const Rec<User>& user) {}

 protected:
  Template userListItemTemplate;
  Wired<Label> userSumLabel{this, "userSumLabel"};
  Wired<Label> userSumMaxLabel{this, "userSumMaxLabel"};
  Wired<Table> userTable{this, "userTable"};
  Wired<Label> noUserLabel{this, "noUserLabel"};
  RecList<User> users;
  Routine rows;
};

// The common content of a player's row, which leads to his profile.
class BaseUserListItemCtrl : public Component {
  COMPONENT(BaseUserListItemCtrl, Component);

 public:
  virtual void Init(const Rec<User>& user, Params param);
  // The player that the row shows.
  const Rec<User>& Shown() const { return user; }

 protected:
  void OnShowDetail();

  Wired<Label> userNameLabel{this, "userNameLabel"};
  Wired<Label> guildNameLabel{this, "guildNameLabel"};
  Wired<Label> levelLabel{this, "levelLabel", Need::Optional};
  Wired<Label> playDateCountLabel{this, "playDateCountLabel"};
  Wired<Label> atkDfnSumLabel{this, "atkDfnSumLabel"};
  Wired<Sprite> RarityImage{this, "RarityImage", Need::Optional};
  Wired<SceneObject> RookieBadge{this, "RookieBadge"};
  Wired<SceneObject> RookieBonusBadge{this, "RookieBonusBadge"};
  Rec<User> user;
};

}  // namespace olvane
