/*
 * Fills one message row and answers its buttons. Init sets the texts, sprites and visible buttons,
 * then stretches the row to its text, after which GetHeight gives the list the final height.
 * Deleting is handed back through the list's callback, while favouriting and greeting are started
 * here and update their own buttons afterwards. The sender's record can be missing, so the steps
 * that need it have a fallback or do nothing.
 */
#include "social/messages/message_list_item_ctrl.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/controls/button.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_log_manager.h"
#include "framework/scene_operations.h"
#include "framework/time_texts.h"
#include "model/account/users_api.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "social/fav_actions.h"
#include "social/profile/screens.h"

namespace olvane {
namespace {

constexpr Color DELETED_TEXT = Color::Gray();
constexpr auto NO_LEADER = "リーダーカード情報が取得できない。leader_card_id=[{0}]";

}  // namespace

DEFINE_COMPONENT(MessageListItemCtrl, ACTIONS(OnMessageDeleteButtonClick, OnMessageFavButtonClick,
                                              OnMoveProfileButtonClick, OnHelloButtonClick));

// Meant for a fresh row: sizes and positions change relative to their present values, so a second
// call would stretch the row again.
void MessageListItemCtrl::Init(Shown shown, DeleteCallback callback) {
  message = shown.message;
  isShowDeleteButton = shown.showDelete;
  const bool isFav = shown.fav;
  onDelete = std::move(callback);

  const Rec<User> sender = message->FromUser();
  nameLabel->SetText(sender ? sender->Label : PlayerText());
  timeLabel->SetText(Extentions::ToShortGameTimeString(message->AtTime, message->IsTodayMessage()));
  messageLabel->SetText(message->Text);
  if (isFav && message->Text.Typed() == DELETE_MESSAGES) messageLabel->SetColor(DELETED_TEXT);

  const bool fromMe = message->FromUserId == User::Me()->Id;
  favButtonSprite->Object()->SetActive(!isFav && !fromMe);
  // Nobody greets themselves.
  helloButton->SetActive(!fromMe);
  ShowGreeting();
  favButtonSprite->SetSprite(message->Faved ? SPRITE_NAME_FAV_DESABLE : SPRITE_NAME_FAV_ADD);
  favButtonSprite->Object()->Get<Button>()->SetInteractable(!message->Faved);
  deleteButtonSprite->SetSprite(isFav ? SPRITE_NAME_DELETE_FAV : PARAM_KEY_DELETE_MESSAGES);

  // A missing sender and a sender without a leader card both end in the warning; the card id is
  // logged when there is a sender.
  if (const Rec<Card> leader = sender ? sender->LeaderCard() : nullptr) {
    ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::FaceUp, iconTexture);
  } else {
    KsLogManager::Instance()->LogWarning("Message", Format(NO_LEADER, sender ? sender->LeaderCardId : std::nullopt));
  }

  const int extra = KsCommon::CalcAddTextHeight(messageLabel, messageLabel->Text(), 1);
  Vec2 rowSize = heightWidget->Size();
  if (isShowDeleteButton) {
    KsCommon::MoveDown(buttonPanel, extra);
  } else {
    // Without the delete button the row gives back that button's height and a gap of 10: from 160,
    // with a button 40 high and 30 of extra text, the row becomes 140 high instead of 190.
    rowSize.y -= deleteButton->Size().y + 10;
  }
  buttonPanel->SetActive(isShowDeleteButton);
  const Vec2 bgSize = messageBg->Size();
  messageBg->SetSize({bgSize.x, bgSize.y + extra});
  heightWidget->SetSize({rowSize.x, rowSize.y + extra});
  Object()->SetSize(heightWidget->Size());
}

int MessageListItemCtrl::GetHeight() const { return static_cast<int>(heightWidget->Size().y); }

void MessageListItemCtrl::OnMessageDeleteButtonClick() {
  // The row passes its own object along so that the list can remove it after the server answers.
  if (onDelete) onDelete(message, Object());
}

void MessageListItemCtrl::OnMessageFavButtonClick() {
  UsersApi::UserMessagesFav(message->Id, Bind(this, [this](const Data& answer) {
                              if (ApiCommon::HasMessage(answer)) {
                                KsDialogManager::ShowDialog(ApiCommon::Messages(answer).front());
                              }
                              // The server's message is shown even if the row has gone, but the
                              // widgets below may be touched only while it lives.
                              if (!Alive()) return;
                              favButtonSprite->SetSprite(SPRITE_NAME_FAV_DESABLE);
                              favButtonSprite->Object()->Get<Button>()->SetInteractable(false);
                            }));
}

void MessageListItemCtrl::OnMoveProfileButtonClick() {
  if (message->FromUserId == User::Me()->Id) return;
  PageManager::GoScene<ProfilePage>({.userId = message->FromUserId}, {.refreshType = REFRESH_TYPE::ForcePage});
}

void MessageListItemCtrl::OnHelloButtonClick() {
  const Rec<User> sender = message->FromUser();
  // ShowGreeting runs again after the greeting and asks GreetedToday afresh, so the button changes
  // only if the greeting counts.
  if (sender) FavActions::Hello(sender, Bind(this, [this] { ShowGreeting(); }));
}

// Once the sender has been greeted today, the button says so and takes no second greeting.
void MessageListItemCtrl::ShowGreeting() {
  const Ref<Button> button = helloButton->Get<Button>();
  if (!button || !FavActions::GreetedToday(message->FromUserId)) return;
  button->SetText(FavActions::GREETED);
  button->SetInteractable(false);
}

}  // namespace olvane
