/*
 * Keeps a list of messages on a profile in step with what the server sends: its rows, background,
 * footer and buttons for more. Init and the update methods change viewMessageList, and dispControl
 * then redraws from it. dispList rebuilds the rows through RowFeed and gives it FitToRows to size
 * the backgrounds and place the footer. Deleting runs from a row's callback through a confirmation
 * and a server call to OnDeleted, which drops the message and redraws.
 */
#include "social/messages/message_list_ctrl.h"

#include <limits>

#include "base/format.h"
#include "engine/controls/table.h"
#include "engine/widgets/sprite.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/social/other_user.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "social/messages/message_list_item_ctrl.h"

namespace olvane {
namespace {

constexpr int FAV_BG_ADD = 80;
constexpr float LIST_TOP = 10;
constexpr float FOOTER_GAP = 6;
constexpr auto NO_HISTORY = "あいさつ履歴はありません。";
constexpr auto CONFIRM_UNFAV = "お気に入り登録を解除しますか？";
constexpr auto CONFIRM_DELETE = "このメッセージを削除しますか？";

}  // namespace

DEFINE_COMPONENT(MessageListCtrl, FIELDS(rowTemplate), ACTIONS(OnShowMoreButtonClick));

void MessageListCtrl::Init(std::int64_t ownerId, const RecList<UserMessage>& messages, std::function<void()> callback,
                           MESSAGE_KIND kind) {
  userId = ownerId;
  viewMessageList.insert(viewMessageList.end(), messages.begin(), messages.end());
  listUpdatedActionCallback = std::move(callback);
  messageKind = kind;
  // Heights are read before any row exists and serve as the base that FitToRows adds to; with a
  // background 200 high, a favourites list starts from 280.
  defaultMessageTableBGHeight = static_cast<int>(tableBg->Size().y) + (kind == MESSAGE_KIND::Fav ? FAV_BG_ADD : 0);
  defaultMessageTableInnerBGHeight = isOwnView() && tableInnerBg ? static_cast<int>(tableInnerBg->Size().y) : 0;
  // Only one's own list grows an inner background with its rows; on another's it would stay a bare strip.
  if (tableInnerBg) tableInnerBg->SetActive(isOwnView());
  dispControl();
}

bool MessageListCtrl::isOwnView() const { return userId == User::Me()->Id; }

void MessageListCtrl::dispControl() {
  dispList();
  MoreShowButton();
  if (listUpdatedActionCallback) listUpdatedActionCallback();
}

void MessageListCtrl::dispList() {
  for (const Ref<SceneObject>& row : messageObjectList) {
    if (row) row->Destroy();
  }
  messageObjectList.clear();
  viewingMessageControlHeightSet.clear();
  const bool own = isOwnView();
  // makeRow is called with indexes while the rows are being made, so it holds its own list:
  // viewMessageList may be replaced or shortened in the meantime.
  const auto makeRow = [this, own, shown = viewMessageList](std::size_t index) {
    const Rec<UserMessage>& message = shown[index];
    const Ref<MessageListItemCtrl> row = rowTemplate.Instantiate<MessageListItemCtrl>(table->Object());
    row->Object()->SetName(MessageRowName(message->Id));
    row->Init({.message = message,
               .showDelete = own || message->FromUserId == User::Me()->Id,
               .fav = messageKind == MESSAGE_KIND::Fav},
              Bind(this, &MessageListCtrl::OnMessageDelete));
    // The height is taken after Init, which stretches the row to its text. Keys are message ids,
    // so a repeated id counts once.
    viewingMessageControlHeightSet[message->Id] = row->GetHeight();
    messageObjectList.push_back(row->Object());
  };
  // A list drawn again replaces the rows still being made.
  rows.Stop();
  rows =
      RowFeed::Fill(this, viewMessageList.size(), MAX_SHOWN_MESSAGES, "The messages", makeRow, [this] { FitToRows(); });
}

// Adds to the base heights instead of the present sizes, so drawing again does not pile up: base
// 200 with rows of 120 and 150 gives 470. An empty list counts its notice as a row under key 0,
// which the next dispList clears.
void MessageListCtrl::FitToRows() {
  if (viewMessageList.empty()) viewingMessageControlHeightSet[0] = static_cast<int>(noMessage->Size().y);
  switchMessageExist();
  int added = 0;
  for (const auto& [id, height] : viewingMessageControlHeightSet) added += height;
  const Vec2 bg = tableBg->Size();
  tableBg->SetSize({bg.x, static_cast<float>(defaultMessageTableBGHeight + added)});
  if (isOwnView() && tableInnerBg) {
    const Vec2 inner = tableInnerBg->Size();
    tableInnerBg->SetSize({inner.x, static_cast<float>(defaultMessageTableInnerBGHeight + added)});
  }
  TableReposition();
}

// A list that shows no message offers no more of it: its notice says there are none.
void MessageListCtrl::MoreShowButton() {
  const bool isFav = messageKind == MESSAGE_KIND::Fav;
  const bool isEmpty = viewMessageList.empty();
  // The button goes once the list holds 30 messages; 29 still offer more. Favourites have their
  // own button, which is merely switched off here and switched on by UpdateInit.
  moreButton->SetActive(!isFav && !isEmpty && static_cast<int>(viewMessageList.size()) < MAX_MESSAGE_NUM);
  favView->SetActive(isFav);
  if (isEmpty) favMoreButton->SetActive(false);
}

// Replaces the list at once, while the redraw follows a tenth of a second later and shows whatever
// viewMessageList holds by then.
void MessageListCtrl::UpdateInit(const RecList<UserMessage>& messages) {
  viewMessageList = messages;
  favMoreButton->SetActive(!messages.empty());
  RedrawLater();
}

Routine MessageListCtrl::RedrawLater() {
  co_await Seconds(0.1f);
  dispControl();
}

Routine MessageListCtrl::OnShowMoreButtonClick() {
  const bool isFav = messageKind == MESSAGE_KIND::Fav;
  Data answer;
  switch (messageKind) {
    case MESSAGE_KIND::Guild: answer = co_await UsersApi::UserMessagesFromGuildMember(userId); break;
    case MESSAGE_KIND::Friend: answer = co_await UsersApi::UserMessagesFromFriend(userId); break;
    case MESSAGE_KIND::Other: answer = co_await UsersApi::UserMessagesFromOther(userId); break;
    // Favourites come in pages: with 20 held, the call passes 20 and a page size of 10, and the
    // answer is appended below. For the other kinds the answer replaces the list held.
    case MESSAGE_KIND::Fav:
      answer = co_await UsersApi::UserMessagesFavProfile(static_cast<int>(viewMessageList.size()),
                                                         FAV_MESSAGES_ADD_INDEX_NUM);
      break;
    case MESSAGE_KIND::None: answer = co_await UsersApi::UserMessages(userId); break;
  }
  if (ApiCommon::HasError(answer)) co_return;
  const Rec<UsersApi::UserMessagesAnswer> read = AnswerOf<UsersApi::UserMessagesAnswer>(answer);
  const RecList<UserMessage> received = isFav ? read->FavedUserMessageList : read->UserMessages;
  // An empty answer is reported and leaves the rows as they are, rather than wiping the list.
  if (received.empty()) {
    KsDialogManager::ShowDialog(NO_HISTORY);
    favMoreButton->SetActive(false);
    co_return;
  }
  if (isFav) {
    viewMessageList.insert(viewMessageList.end(), received.begin(), received.end());
  } else {
    viewMessageList = received;
  }
  dispControl();
}

void MessageListCtrl::UpdateOtherMessages() {
  UsersApi::Show(userId, Bind(this, [this](const Data& answer) {
                   const Rec<OtherUser> user = AnswerOf<UsersApi::UserAnswer>(answer)->User;
                   const RecList<UserMessage> all = user ? user->UserMessagesAllKind : RecList<UserMessage>();
                   if (all.empty()) return void(KsDialogManager::ShowDialog(NO_HISTORY));
                   // The notice above needs no list, but from here on members are used, so the
                   // list must still exist.
                   if (!Alive()) return;
                   viewMessageList = all;
                   dispControl();
                 }));
}

void MessageListCtrl::OnMessageDelete(const Rec<UserMessage>& message, const Ref<SceneObject>& row) {
  // The callback holds message and row by value, since the answer arrives after this call is over.
  // A favourites list takes the message off the favourites; the other kinds delete the message
  // itself.
  const auto onDeleted = Bind(this, [this, message, row](const Data& answer) { OnDeleted(answer, message, row); });
  if (messageKind == MESSAGE_KIND::Fav) {
    KsDialogManager::ShowAlertDialog(
        CONFIRM_UNFAV, [message, onDeleted] { UsersApi::DestroyFavMessages(message->Id, onDeleted); }, [] {});
    return;
  }
  KsDialogManager::ShowAlertDialog(
      CONFIRM_DELETE, [message, onDeleted] { UsersApi::DestroyMessages(User::Me()->Id, {message->Id}, onDeleted); },
      [] {});
}

// Message and row are taken by value so that they stay usable while the row is destroyed and the
// list is changed.
void MessageListCtrl::OnDeleted(const Data& answer, Rec<UserMessage> message, Ref<SceneObject> row) {
  if (ApiCommon::HasMessage(answer)) KsDialogManager::ShowDialog(ApiCommon::Messages(answer).front());
  if (!Alive()) return;
  if (row) {
    row->SetActive(false);
    row->Destroy();
  }
  std::erase(viewMessageList, message);
  viewingMessageControlHeightSet.erase(message->Id);
  dispControl();
}

// The footer follows the rows, or the notice of none.
void MessageListCtrl::TableReposition() {
  // Reposition comes before the table's size is read. With a list 300 high and a footer 40 high,
  // the footer's middle lands at -10 - 300 - 20 - 6 = -336.
  table->Reposition();
  const float listHeight = viewMessageList.empty() ? noMessage->Size().y : table->Object()->Size().y;
  footer->SetLocalY(-LIST_TOP - listHeight - footer->Size().y / 2 - FOOTER_GAP);
}

void MessageListCtrl::switchMessageExist() { noMessage->SetActive(viewMessageList.empty()); }

}  // namespace olvane
