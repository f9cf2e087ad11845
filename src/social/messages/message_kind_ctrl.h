#pragma once

#include <array>
#include <functional>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "model/social/other_user.h"
#include "social/messages/message_kind.h"

namespace olvane {

class MessageListCtrl;

// The messages below a profile: on one's own, a tab for each kind of sender and one of favourites; on another's, one
// list. It remembers the newest message of each kind that the player has seen.
class MessageKindCtrl : public Component {
  COMPONENT(MessageKindCtrl, Component);

 public:
  static constexpr int MESSAGE_KIND_NUM = 4;
  static constexpr auto MESSAGE_TEMPLATE_NAME = "Message";
  static constexpr int FAV_MESSAGES_FIRST_INDEX = 0;
  static constexpr int FAV_MESSAGES_ADD_INDEX_NUM = 10;

  void Init(const Rec<OtherUser>& user, std::function<void()> profileUpdatedCallBack);
  // After the player has left a greeting on another's profile.
  void UpdateOtherProfileListDisp();
  MESSAGE_KIND CurrentKind() const { return currentKind; }
  RecList<UserMessage> getUserMessageByKind(MESSAGE_KIND kind) const;

 private:
  bool isOwnView() const;
  void OnGuildMessagesTabClick() { OnReceivedTab(MESSAGE_KIND::Guild); }
  void OnFriendMessageTabClick() { OnReceivedTab(MESSAGE_KIND::Friend); }
  void OnOtherMessageTabClick() { OnReceivedTab(MESSAGE_KIND::Other); }
  void OnFavMessageTabClick();
  void OnReceivedTab(MESSAGE_KIND kind);
  void switchDisplayKindfromFav(MESSAGE_KIND kind);
  void switchDisplayKind(MESSAGE_KIND kind);
  void CheckReadState();

  Wired<SceneObject> ownRoot{this, "ownRoot"};
  Wired<SceneObject> otherRoot{this, "otherRoot"};
  Wired<MessageListCtrl> otherList{this, "otherList"};
  WiredList<SceneObject> tabOn{this, "tabOn"};
  WiredList<SceneObject> tabOff{this, "tabOff"};
  WiredList<SceneObject> listRoot{this, "listRoot"};
  Template listTemplate;

  Rec<OtherUser> showUser;
  std::function<void()> profileUpdatedCallBack;
  std::array<Ref<MessageListCtrl>, MESSAGE_KIND_NUM> ownProfileMessageListCtrls;
  std::array<std::int64_t, MESSAGE_KIND_NUM> lastCheckedIds{};
  MESSAGE_KIND currentKind = MESSAGE_KIND::None;
};

}  // namespace olvane
