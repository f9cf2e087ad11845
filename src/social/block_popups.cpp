/*
 * Asks the player to confirm a block or an unblock, sends the request and reports the result. Each
 * popup's `Init` keeps the user and the caller's callback for the button handlers. Blocking awaits
 * the answer and inspects it, while unblocking hands the request a method to call.
 */
#include "social/block_popups.h"

#include "base/format.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "model/account/users_api.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "social/fav/screens.h"
#include "social/screens.h"

namespace olvane {
namespace {

using RefreshAction = std::function<void(const Rec<User>&)>;

constexpr auto BLOCKED = "{0}をブロックリストに入れました";
constexpr auto UNBLOCKED = "{0}をブロックリストから外しました";

}  // namespace

DEFINE_COMPONENT(AddBlockPopup, ACTIONS(OnClickAddBlock, OnClickShowBlockList, OnClickCanel));
DEFINE_COMPONENT(RemoveBlockPopup, ACTIONS(OnClickRemoveBlock, OnClickCanel));

void AddBlockPopup::Init(Params param) {
  // A local copy, so the callback can be moved out of it without touching the page's parameters.
  auto args = ArgsOf<AddBlockPopup>(param);
  user = args.user;
  refreshAction = std::move(args.onDone);
  nameLabel->SetText(user->Label);
}

Routine AddBlockPopup::OnClickAddBlock() {
  const Data answer = co_await UsersApi::BlockUser(user->Id);
  // The player is told in words of the client's own, whatever the server said.
  if (ApiCommon::HasMessage(answer)) KsDialogManager::ShowDialog(Format(BLOCKED, user->Label));
  // An error skips the refresh, but the popup closes either way.
  if (!ApiCommon::HasError(answer) && refreshAction) refreshAction(user);
  PopupManager::DestroyPopup(Object());
}

void AddBlockPopup::OnClickShowBlockList() {
  // Closes the other popups as well, since the player leaves for another page.
  PopupManager::DestroyAllPopup();
  PageManager::Go<FavListPage>({});
}

void RemoveBlockPopup::Init(Params param) {
  auto args = ArgsOf<RemoveBlockPopup>(param);
  user = args.user;
  refreshAction = std::move(args.onDone);
  nameLabel->SetText(user->Label);
}

void RemoveBlockPopup::OnClickRemoveBlock() {
  UsersApi::UnblockUser(user->Id, Bind(this, &RemoveBlockPopup::OnRemoved));
}

void RemoveBlockPopup::OnRemoved() {
  // Only the closing depends on the popup being alive; the dialog and the refresh follow
  // regardless. They still read `user` and `refreshAction`, so those members must outlast `Close`.
  if (Alive()) Close();
  KsDialogManager::ShowDialog(Format(UNBLOCKED, user->Label));
  RefreshFavList();
}

void RemoveBlockPopup::RefreshFavList() {
  if (refreshAction) refreshAction(user);
}

}  // namespace olvane
