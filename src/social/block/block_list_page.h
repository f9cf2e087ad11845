/*
 * Declares the block list page and its row. The page keeps the block records beside the inherited
 * list of users and gives each row a callback, which brings a press back to the page with the
 * row's player.
 */
#pragma once

#include <functional>

#include "model/social/block_user.h"
#include "social/lists/base_user_list.h"

namespace olvane {

// The players whom the player blocks, with the way to unblock each.
class BlockListPage : public BaseUserListPage {
  COMPONENT(BlockListPage, BaseUserListPage);

 public:
  // The values index the order labels and are cast from the picker's index, so they must stay 0 to
  // 3 in the labels' order.
  NESTED_ENUM(BlockOrderType, LoginAtDesc = 0, LoginAtAsc = 1, BlockAtDesc = 2, BlockAtAsc = 3);

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  void Refresh() override;
  Ref<SceneObject> CreateChild(const Rec<User>& user) override;

 private:
  void UpdateBlockUserNum();
  void DispItems();
  void TableReposition();
  void OnRemoveBlock(const Rec<User>& user);
  void RemoveBlock(const Rec<User>& user);
  void OnSort();
  void OnHelpBlockList() {}

  Wired<Label> FriendOrderLable{this, "FriendOrderLable"};
  // Oldest block first, until the player picks another order.
  BlockOrderType _blockOrderType = BlockOrderType::BlockAtAsc;
  // The source that `users` is rebuilt from, so a removal has to happen here.
  RecList<BlockUser> _blockedUsers;
};

// A blocked player's row.
class BlockListItemCtrl : public BaseUserListItemCtrl {
  COMPONENT(BlockListItemCtrl, BaseUserListItemCtrl);

 public:
  using Base::Init;
  void Init(const Rec<User>& user, std::function<void(const Rec<User>&)> removeAction, Params param = {});

 private:
  void OnRemoveBlock();

  Wired<Picture> IconTexture{this, "IconTexture"};
  std::function<void(const Rec<User>&)> RemoveAction;
};

}  // namespace olvane
