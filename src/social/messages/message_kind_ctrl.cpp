/*
 * Fills the message area of a profile and tracks which received messages the player has seen. On
 * the player's own profile Init makes one list per tab and notes each kind's first message id in
 * lastCheckedIds; another's profile gets a single list. A received tab saves its noted id before
 * the display switches, because the switch ends by comparing saved and noted ids. Leaving the
 * favourites tab first loads the user again.
 */
#include "social/messages/message_kind_ctrl.h"

#include "framework/ks_log_manager.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/preferences/setting_social.h"
#include "model/social/user_letter.h"
#include "model/social/user_message.h"
#include "model/user/user.h"
#include "social/messages/message_list_ctrl.h"

namespace olvane {
namespace {

int Index(MESSAGE_KIND kind) { return static_cast<int>(kind); }

}  // namespace

DEFINE_COMPONENT(MessageKindCtrl, FIELDS(listTemplate),
                 ACTIONS(OnGuildMessagesTabClick, OnFriendMessageTabClick, OnOtherMessageTabClick,
                         OnFavMessageTabClick));

bool MessageKindCtrl::isOwnView() const { return showUser->Id == User::Me()->Id; }

RecList<UserMessage> MessageKindCtrl::getUserMessageByKind(MESSAGE_KIND kind) const {
  switch (kind) {
    case MESSAGE_KIND::Guild: return showUser->UserMessagesFromGuildMember;
    case MESSAGE_KIND::Friend: return showUser->UserMessagesFromFriend;
    case MESSAGE_KIND::Other: return showUser->UserMessagesFromOther;
    case MESSAGE_KIND::Fav: return showUser->FavedUserMessageList;
    case MESSAGE_KIND::None: return showUser->UserMessagesAllKind;
  }
  // The switch names every enumerator, so only a value cast from outside the enum comes here.
  KsLogManager::Instance()->LogWarning("Message", "不正なMESSAGE_KINDです");
  return {};
}

void MessageKindCtrl::Init(const Rec<OtherUser>& user, std::function<void()> callback) {
  showUser = user;
  profileUpdatedCallBack = std::move(callback);
  ownRoot->SetActive(isOwnView());
  otherRoot->SetActive(!isOwnView());
  if (isOwnView()) {
    // Set before the first tab opens, so that a repeated Init does not take the path that leaves
    // the favourites tab and wait for an answer.
    currentKind = MESSAGE_KIND::Guild;
    // The kind's value is the index into listRoot, tabOn and tabOff, which must follow the order
    // Guild, Friend, Other, Fav. None is 4, past the end of these arrays.
    for (int index = 0; index < MESSAGE_KIND_NUM; ++index) {
      const auto kind = static_cast<MESSAGE_KIND>(index);
      const Ref<MessageListCtrl> list = listTemplate.Instantiate<MessageListCtrl>(listRoot[index]);
      list->Object()->SetName(MESSAGE_TEMPLATE_NAME);
      const RecList<UserMessage> messages = getUserMessageByKind(kind);
      list->Init(user->Id, messages, profileUpdatedCallBack, kind);
      ownProfileMessageListCtrls[index] = list;
      // A kind without messages counts as 0.
      lastCheckedIds[index] = messages.empty() ? 0 : messages.front()->Id;
    }
    OnGuildMessagesTabClick();
  } else {
    currentKind = MESSAGE_KIND::None;
    otherList->Init(user->Id, user->UserMessagesAllKind, profileUpdatedCallBack, MESSAGE_KIND::None);
  }
  // On the player's own profile the opening tab has already called this once, so the callback must
  // bear being repeated.
  if (profileUpdatedCallBack) profileUpdatedCallBack();
}

void MessageKindCtrl::OnReceivedTab(MESSAGE_KIND kind) {
  // The saved id only rises: with 52 noted, a saved 40 becomes 52, while a saved 60 stays.
  if (LastCheckedMessageId(kind) < lastCheckedIds[Index(kind)])
    SaveLastCheckedMessageId(kind, lastCheckedIds[Index(kind)]);
  switchDisplayKindfromFav(kind);
}

void MessageKindCtrl::switchDisplayKindfromFav(MESSAGE_KIND kind) {
  if (currentKind != MESSAGE_KIND::Fav) return switchDisplayKind(kind);
  UsersApi::Show(
      showUser->Id, Bind(this, [this, kind](const Data& answer) {
        // Replaced before the loop, since getUserMessageByKind reads the lists from showUser.
        showUser = AnswerOf<UsersApi::UserAnswer>(answer)->User;
        for (const MESSAGE_KIND received : {MESSAGE_KIND::Guild, MESSAGE_KIND::Friend, MESSAGE_KIND::Other}) {
          ownProfileMessageListCtrls[Index(received)]->UpdateInit(getUserMessageByKind(received));
        }
        switchDisplayKind(kind);
      }));
}

// Each click loads the first favourites anew, and the tab is shown only after its list has been
// filled.
void MessageKindCtrl::OnFavMessageTabClick() {
  UsersApi::UserMessagesFavProfile(FAV_MESSAGES_FIRST_INDEX, FAV_MESSAGES_ADD_INDEX_NUM,
                                   Bind(this, [this](const Data& answer) {
                                     ownProfileMessageListCtrls[Index(MESSAGE_KIND::Fav)]->UpdateInit(
                                         AnswerOf<UsersApi::UserMessagesAnswer>(answer)->FavedUserMessageList);
                                     switchDisplayKind(MESSAGE_KIND::Fav);
                                   }));
}

void MessageKindCtrl::switchDisplayKind(MESSAGE_KIND kind) {
  currentKind = kind;
  for (int index = 0; index < MESSAGE_KIND_NUM; ++index) {
    const bool chosen = index == Index(kind);
    listRoot[index]->SetActive(chosen);
    tabOn[index]->SetActive(chosen);
    tabOff[index]->SetActive(!chosen);
  }
  if (profileUpdatedCallBack) profileUpdatedCallBack();
  // Favourites have no checked id of their own, so opening them settles nothing about what was
  // read.
  if (kind == MESSAGE_KIND::Fav) return;
  CheckReadState();
}

// A kind read meanwhile in the home talk popup leaves a higher id saved, and the greeting letter unread.
void MessageKindCtrl::CheckReadState() {
  // All three kinds must match. With 52, 0 and 17 noted and 52, 0 and 9 saved, the letter stays
  // unread until the third tab is opened and saves 17.
  for (const MESSAGE_KIND kind : {MESSAGE_KIND::Guild, MESSAGE_KIND::Friend, MESSAGE_KIND::Other}) {
    if (LastCheckedMessageId(kind) != lastCheckedIds[Index(kind)]) return;
  }
  UserLetter::ReadHello();
}

// Init fills otherList only for another's profile.
void MessageKindCtrl::UpdateOtherProfileListDisp() {
  if (otherList) otherList->UpdateOtherMessages();
}

}  // namespace olvane
