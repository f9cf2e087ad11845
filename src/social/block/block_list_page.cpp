/*
 * Lists the blocked players and lets the player sort them or unblock one. `BeforeInit` fetches the
 * records and `Init` picks them up. `_blockedUsers` holds the block times, while `users` is the
 * list that is counted and displayed, so a change to the first is followed by a rebuild of the
 * second. Sorting and removal both end in `DispItems`.
 */
#include "social/block/block_list_page.h"

#include "assets/image_download_manager.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/times.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/social/user_block.h"
#include "model/units/card.h"
#include "net/api_common.h"
#include "shell/pickers/picker.h"
#include "social/fav_actions.h"
#include "social/lists/player_order.h"

namespace olvane {
namespace {

// Serves both as the picker's entries and as labels indexed by `BlockOrderType`, so the order must
// match the enum: entry 2 belongs to `BlockAtDesc`.
constexpr const char* ORDER_DISP_SET[] = {"最終ログイン新しい順", "最終ログイン古い順", "ブロックが新しい順",
                                          "ブロックが古い順"};
constexpr auto NO_BLOCKS = "ブロックしていません。";

}  // namespace

DEFINE_COMPONENT(BlockListPage, ACTIONS(OnSort, OnHelpBlockList));
DEFINE_COMPONENT(BlockListItemCtrl, ACTIONS(OnRemoveBlock));

Coroutine<bool> BlockListPage::BeforeInit(ChangeParams param) {
  const Data answer = co_await UsersApi::MyBlocks();
  if (ApiCommon::HasError(answer)) co_return false;
  // `Init` reads this back as a `RecList<BlockUser>`, so the two types have to agree.
  Prepare(*param, AnswerOf<UsersApi::MyBlocksAnswer>(answer)->MyBlocks);
  co_return true;
}

Routine BlockListPage::Init(Params param) {
  // Both lists are filled before the base `Init` runs, so that it finds the players in place.
  _blockedUsers = Prepared<RecList<BlockUser>>(param);
  users = ListOf<User>(_blockedUsers);
  co_await Base::Init(param);
}

void BlockListPage::Refresh() {
  UpdateBlockUserNum();
  DispItems();
}

void BlockListPage::UpdateBlockUserNum() {
  userSumLabel->SetText(std::to_string(users.size()));
  userSumMaxLabel->SetText("/" + std::to_string(UserBlock::Limit()));
  noUserLabel->SetText(NO_BLOCKS);
  noUserLabel->Object()->SetActive(users.empty());
}

void BlockListPage::DispItems() {
  // An absent login time sorts lowest.
  const auto loginAt = [](const User& user) { return user.LoginAt.value_or(DateTime()); };
  // Seconds since the block: the fewest first is the newest block first.
  const auto sinceBlock = [](const BlockUser& user) { return (Times::Now() - user.BlockedAt).Ticks(); };
  // The login orders sort `users` directly and leave `_blockedUsers` as it was. The block orders
  // need `BlockedAt`, so they sort `_blockedUsers` and derive `users` from it.
  switch (_blockOrderType) {
    case BlockOrderType::LoginAtDesc: SortByThenId(users, true, loginAt); break;
    case BlockOrderType::LoginAtAsc: SortByThenId(users, false, loginAt); break;
    case BlockOrderType::BlockAtDesc:
      // Ascending despite the name, since the key is an age: blocks made 10 and 500 seconds ago
      // come out in that order, newest first.
      SortByThenId(_blockedUsers, false, sinceBlock);
      users = ListOf<User>(_blockedUsers);
      break;
    case BlockOrderType::BlockAtAsc:
      SortByThenId(_blockedUsers, true, sinceBlock);
      users = ListOf<User>(_blockedUsers);
      break;
  }
  FriendOrderLable->SetText(ORDER_DISP_SET[static_cast<int>(_blockOrderType)]);
  OnGetUsers();
  TableReposition();
}

Ref<SceneObject> BlockListPage::CreateChild(const Rec<User>& user) {
  const Ref<BlockListItemCtrl> row = userListItemTemplate.Instantiate<BlockListItemCtrl>(userTable->Object());
  row->Init(user, Bind(this, &BlockListPage::OnRemoveBlock));
  return row->Object();
}

void BlockListPage::TableReposition() { userTable->Reposition(); }

void BlockListPage::OnRemoveBlock(const Rec<User>& user) {
  // Nothing is removed yet; the list changes when the popup calls `RemoveBlock`.
  FavActions::ShowRemoveBlockPopup(user, Bind(this, &BlockListPage::RemoveBlock));
}

void BlockListPage::RemoveBlock(const Rec<User>& user) {
  // Matches by id, because the list holds `BlockUser` records and the argument is a `User`. The
  // rebuilt `users` loses a login order, which `Refresh` restores by sorting again.
  std::erase_if(_blockedUsers, [&](const Rec<BlockUser>& blocked) { return blocked->Id == user->Id; });
  users = ListOf<User>(_blockedUsers);
  Refresh();
}

void BlockListPage::OnSort() {
  Picker::show({std::begin(ORDER_DISP_SET), std::end(ORDER_DISP_SET)}, Bind(this, [this](std::int64_t index) {
                 _blockOrderType = static_cast<BlockOrderType>(index);
                 // The number of players is unchanged, so the count labels need no update.
                 DispItems();
               }));
}

void BlockListItemCtrl::Init(const Rec<User>& shown, std::function<void(const Rec<User>&)> removeAction, Params param) {
  RemoveAction = std::move(removeAction);
  // No picture is requested for a player without a leader card.
  if (const Rec<Card> leader = shown->LeaderCard()) {
    ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::Face256, IconTexture);
  }
  Base::Init(shown, param);
}

void BlockListItemCtrl::OnRemoveBlock() {
  // A row set up through the inherited `Init` has no action and ignores the press.
  if (RemoveAction) RemoveAction(user);
}

}  // namespace olvane
