#pragma once

#include <functional>

#include "base/params.h"
#include "engine/scene/component.h"
#include "model/social/user_message.h"
#include "net/data.h"

namespace olvane {

class Label;
class Picture;
class Sprite;

// One message left on a profile: its sender, time and text, with buttons to delete, keep, greet or visit the sender.
class MessageListItemCtrl : public Component {
  COMPONENT(MessageListItemCtrl, Component);

 public:
  static constexpr auto SPRITE_NAME_FAV_ADD = "btn_favorite_add";
  static constexpr auto SPRITE_NAME_FAV_DESABLE = "btn_favorite_desable";
  static constexpr auto SPRITE_NAME_DELETE_FAV = "btn_favorite_remove";
  // Not a way into a screen: the sprite of the delete button of a message that is not kept.
  static constexpr auto PARAM_KEY_DELETE_MESSAGES = "btn_remove";
  static constexpr auto DELETE_MESSAGES = "削除済みのメッセージです。";

  using DeleteCallback = std::function<void(const Rec<UserMessage>&, const Ref<SceneObject>&)>;

  // What the row shows.
  struct Shown {
    Rec<UserMessage> message;
    // The player may delete it: a message of the player's own profile, or one they sent.
    bool showDelete = false;
    // The row is among the kept ones.
    bool fav = false;
  };

  void Init(Shown shown, DeleteCallback onDelete);
  int GetHeight() const;
  bool IsShowDeleteButton() const { return isShowDeleteButton; }
  const Rec<UserMessage>& Message() const { return message; }

 private:
  void OnMessageDeleteButtonClick();
  void OnMessageFavButtonClick();
  void OnMoveProfileButtonClick();
  void OnHelloButtonClick();
  void ShowGreeting();

  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> timeLabel{this, "timeLabel"};
  Wired<Label> messageLabel{this, "messageLabel"};
  Wired<Sprite> messageBg{this, "messageBg"};
  Wired<Picture> iconTexture{this, "iconTexture"};
  Wired<SceneObject> heightWidget{this, "heightWidget"};
  Wired<SceneObject> buttonPanel{this, "buttonPanel"};
  Wired<SceneObject> deleteButton{this, "deleteButton"};
  Wired<Sprite> deleteButtonSprite{this, "deleteButtonSprite"};
  Wired<Sprite> favButtonSprite{this, "favButtonSprite"};
  Wired<SceneObject> helloButton{this, "helloButton"};

  Rec<UserMessage> message;
  bool isShowDeleteButton = false;
  DeleteCallback onDelete;
};

}  // namespace olvane
