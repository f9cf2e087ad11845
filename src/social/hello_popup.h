#pragma once

#include <functional>

#include "model/social/user_hello.h"
#include "model/user/user.h"
#include "net/data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Input;
class Label;

// What a greeting earned, and a comment for the greeted players, which earns more.
class HelloPopup : public BasePopup {
  COMPONENT(HelloPopup, BasePopup);

 public:
  // In display width: a full-width character counts 2.
  static constexpr int MAX_COMMENT_STRING_SIZE = 300;

  void Init(Params param) override;

 private:
  void OnSendComment();
  void OnCommented(const Data& answer);
  void OnClose() { Close(); }

  Wired<Label> helloTitleLabel{this, "helloTitleLabel", Need::Optional};
  Wired<Label> helloMyPointLabel{this, "helloMyPointLabel", Need::Optional};
  Wired<Label> helloOtherPointLabel{this, "helloOtherPointLabel", Need::Optional};
  Wired<Label> commentMyPointLabel1{this, "commentMyPointLabel1", Need::Optional};
  Wired<Label> commentOtherPointLabel1{this, "commentOtherPointLabel1", Need::Optional};
  Wired<Label> commentMyPointLabel2{this, "commentMyPointLabel2", Need::Optional};
  Wired<Label> commentOtherPointLabel2{this, "commentOtherPointLabel2", Need::Optional};
  // The comment is read from what the field shows.
  Wired<Input> newCommentLabel{this, "newCommentLabel", Need::Optional};

  RecList<User> helloUsers;
  RecList<UserHello> _hellos;
  int _commentGachaP = 0;
  int _notYetComments = 0;
  std::function<void()> _commentedCallback;
};

}  // namespace olvane
