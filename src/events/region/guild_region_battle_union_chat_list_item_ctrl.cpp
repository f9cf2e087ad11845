/*
 * Fills one chat row from a message and opens the sender's profile from its member button. Init
 * must run first, because it stores the message that the click handler reads and lays out the body
 * whose root widget GetHeight measures.
 */
#include "events/region/guild_region_battle_union_chat_list_item_ctrl.h"

#include "assets/image_download_manager.h"
#include "common/chat/guild_chat_ctrl.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "model/guild/guild.h"
#include "model/guild/stamp.h"
#include "model/region/region_message_data.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "social/profile/screens.h"

namespace olvane::RegionBattle {

void GuildRegionBattleUnionChatListItemCtrl::Init(const Rec<GuildRegionBattleUnionMessage>& message) {
  unionMessage = message;
  const Rec<User> sender = message->User();
  // The sender may be missing: both name labels then show PlayerText(), the badge is off and no
  // portrait is loaded.
  const Rec<Guild> guild = sender ? sender->JoinedGuild() : nullptr;
  guildNameLabel->SetText(guild ? guild->Label : PlayerText());
  timeLabel->SetText(message->TimeString());
  userNameLabel->SetText(sender ? sender->Label : PlayerText());

  rookieBadge->SetActive(sender && sender->IsRookie);  // before the name, in its row

  // An id of 0 or less means a text message, and no stamp is looked up for it.
  const bool isStamp = message->StampId >= 1;
  ChatLineBody{stampImage, messageLabel, messageBGSprite, messageRootWidget, PADDING_MESSAGE_HEIGHT}.Show(
      message->Text, isStamp ? message->Stamp() : nullptr, isStamp);
  if (const Rec<Card> leader = sender ? sender->LeaderCard() : nullptr) {
    ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::FaceUp, userThumb);
  }
}

float GuildRegionBattleUnionChatListItemCtrl::GetHeight() const { return messageRootWidget->Height(); }

void GuildRegionBattleUnionChatListItemCtrl::OnClickMemberInfoButton() {
  const Rec<User> sender = unionMessage->User();
  const Rec<User> me = User::Me();
  // The player's own row opens nothing.
  if (!sender || (me && unionMessage->UserId == me->Id)) return;
  // A sender whose leader card is an NPC's has no profile opened, but a sender with no leader card
  // still does.
  if (const Rec<Card> leader = sender->LeaderCard(); leader && leader->IsNpc()) return;
  PageManager::GoScene<ProfilePage>({.userId = sender->Id}, {.refreshType = REFRESH_TYPE::ForcePage});
}

DEFINE_COMPONENT(GuildRegionBattleUnionChatListItemCtrl, ACTIONS(OnClickMemberInfoButton));

}  // namespace olvane::RegionBattle
