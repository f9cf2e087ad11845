/*
 * Lays out a popup that shows guild talk or received messages, and the list component that holds
 * the messages of one tab. The popup keeps the tab in view in selectButtonName, and the guild,
 * friend and other buttons all lead to OnReceivedTab with their own value, while favourites have a
 * handler of their own. A list gets its messages through Init and can be given a new set by
 * UpdateMesseages, without a new callback or favourites flag.
 */
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/template.h"
#include "model/guild/guild_message.h"
#include "model/social/fav_user.h"
#include "model/social/user_message.h"
#include "net/data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class ScrollView;
class Sprite;
class Table;

// One tab's messages in the talk popup, newest first.
class HomeTalkMessageListCtrl : public Component {
  COMPONENT(HomeTalkMessageListCtrl, Component);

 public:
  // Spells the name of the DestroyItemReposition method as text. The compiler does not tie the two
  // together, so a rename has to change both.
  static constexpr auto METHOD_NAME_DIR = "DestroyItemReposition";

  void Init(const RecList<UserMessage>& messages, std::function<void()> reCreateSelf, bool isFavUI);
  void UpdateMesseages(const RecList<UserMessage>& messages);

 private:
  void OnMessageDelete(const Rec<UserMessage>& message, const Ref<SceneObject>& row);
  Routine DestroyItemReposition();

  Wired<Table> messageTable{this, "messageTable"};
  Wired<SceneObject> noMessages{this, "noMessages"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  Template messageTemplate;
  std::function<void()> reCreateSelf;
  bool isFavUI = false;
};

// The player's inbox on the home screen: the guild's talk, and the greetings left on his profile by kind of sender,
// with badges for what is new since he last looked.
class HomeTalkPopup : public BasePopup {
  COMPONENT(HomeTalkPopup, BasePopup);

 public:
  // The values are written out from 0 to 3, so a new tab should not shift those already there.
  NESTED_ENUM(ButtonName, GUILD = 0, FRIEND = 1, OTHER = 2, FAV = 3);
  static constexpr float messageUISptiteHeight = 600;
  static constexpr float messageOtherUISptiteHeight = 680;

  void Init(Params param) override;
  void OnClickClose() override;

 private:
  void checkButtonBadgeUI();
  void updateTalkMessageUI();
  void OnClickTalk();
  // Fetches the talk and fills it, in view when `toTalk` holds, else behind the messages.
  void FetchTalk(bool toTalk = false);
  void OnClickMessages();
  void OnClickGuildMemberMessages() { OnReceivedTab(ButtonName::GUILD); }
  void OnClickFriendMemberMessages() { OnReceivedTab(ButtonName::FRIEND); }
  void OnClickOtherMemberMessages() { OnReceivedTab(ButtonName::OTHER); }
  void OnClickFavMessages();
  void OnReceivedTab(ButtonName tab);
  void OnClickAllUpdateMessage();
  void OnClickGreetingAll();
  void OfferFollowsToGreet();
  void messageBadgeUI();
  void changeUI(bool toTalk);
  void checkMessagesAllRead();
  void updateMessageUI(const RecList<UserMessage>& messages);
  void ReloadKind(ButtonName tab);
  void LoadFavorites();

  Wired<SceneObject> talkUI{this, "talkUI"};
  Wired<SceneObject> messageUI{this, "messageUI"};
  Wired<Sprite> messageUISptite{this, "messageUISptite"};
  Wired<SceneObject> talkListUI{this, "talkListUI"};
  Wired<SceneObject> messageListUI{this, "messageListUI"};
  Wired<SceneObject> favUI{this, "favUI"};
  Wired<SceneObject> messageGreetingAllUI{this, "messageGreetingAllUI"};
  Wired<Label> messageGreetingAllLabel{this, "messageGreetingAllLabel"};
  Wired<SceneObject> talkBadge{this, "talkBadge"};
  Wired<Label> talkBadgeLabel{this, "talkBadgeLabel"};
  Wired<SceneObject> messageBadge{this, "messageBadge"};
  // The wired name is not derived from the field: these lists use the singular "onButton" and
  // "offButton", and badges uses "tabBadge".
  WiredList<SceneObject> onButtons{this, "onButton"};
  WiredList<SceneObject> offButtons{this, "offButton"};
  WiredList<SceneObject> badges{this, "tabBadge"};
  Template guildChatCtrlTemplate;
  Template messageListCtrlTemplate;
  Template messageListOtherCtrlTemplate;

  ButtonName selectButtonName = ButtonName::GUILD;
  // Empty until a list is set, which keeps "no list yet" apart from a list without friends.
  std::optional<RecList<FavUser>> friendUsers;
  // These two have the names and types of the popup's screen arguments.
  RecList<GuildMessage> guildMessages;
  std::vector<int> guildStampIds;
};

}  // namespace olvane
