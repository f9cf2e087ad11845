#pragma once

#include <functional>

#include "model/user/user.h"
#include "net/data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;

// Asks before a block. The refresh callback runs once the block has been made.
class AddBlockPopup : public BasePopup {
  COMPONENT(AddBlockPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  Routine OnClickAddBlock();
  void OnClickShowBlockList();
  void OnClickCanel() { Close(); }

  Wired<Label> nameLabel{this, "nameLabel"};
  Rec<User> user;
  std::function<void(const Rec<User>&)> refreshAction;
};

// Asks before an unblock. On a refusal it stays open and the refresh callback does not run, so that a list keeps the
// row of a player who is still blocked.
class RemoveBlockPopup : public BasePopup {
  COMPONENT(RemoveBlockPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  void OnClickRemoveBlock();
  void OnRemoved();
  void RefreshFavList();
  void OnClickCanel() { Close(); }

  Wired<Label> nameLabel{this, "nameLabel"};
  Rec<User> user;
  std::function<void(const Rec<User>&)> refreshAction;
};

}  // namespace olvane
