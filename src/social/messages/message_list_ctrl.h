/*
 * Declares the message list component, whose private draw steps work from viewMessageList and the
 * base heights that Init records, so Init has to come before the updates.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <map>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "model/social/user_message.h"
#include "net/data.h"
#include "social/messages/message_kind.h"

namespace olvane {

class Sprite;
class Table;

// One list of messages on a profile, newest first, with its "more" control.
class MessageListCtrl : public Component {
  COMPONENT(MessageListCtrl, Component);

 public:
  // MoreShowButton hides the button from this count on.
  static constexpr int MAX_MESSAGE_NUM = 30;
  // Of what an answer, or several pages of the favourites, bring.
  static constexpr std::size_t MAX_SHOWN_MESSAGES = 100;
  static constexpr int FAV_MESSAGES_ADD_INDEX_NUM = 10;

  void Init(std::int64_t ownerId, const RecList<UserMessage>& messages, std::function<void()> callback,
            MESSAGE_KIND kind);
  void UpdateInit(const RecList<UserMessage>& messages);
  void UpdateOtherMessages();

 private:
  void dispControl();
  void dispList();
  void MoreShowButton();
  Routine RedrawLater();
  // Sizes the list's background to the rows made.
  void FitToRows();
  Routine OnShowMoreButtonClick();
  void OnMessageDelete(const Rec<UserMessage>& message, const Ref<SceneObject>& row);
  void OnDeleted(const Data& answer, Rec<UserMessage> message, Ref<SceneObject> row);
  void TableReposition();
  void switchMessageExist();
  bool isOwnView() const;

  Wired<Table> table{this, "table"};
  Wired<SceneObject> noMessage{this, "noMessage"};
  Wired<Sprite> tableBg{this, "tableBg"};
  // Optional, so code that uses it tests it for null first.
  Wired<Sprite> tableInnerBg{this, "tableInnerBg", Need::Optional};
  Wired<SceneObject> footer{this, "footer"};
  Wired<SceneObject> moreButton{this, "moreButton"};
  Wired<SceneObject> favMoreButton{this, "favMoreButton"};
  Wired<SceneObject> favView{this, "favView"};
  Template rowTemplate;

  // The owner of the profile, who need not be the player logged in.
  std::int64_t userId = 0;
  // Chooses the server call for more messages, and whether deleting means dropping a favourite.
  MESSAGE_KIND messageKind = MESSAGE_KIND::None;
  RecList<UserMessage> viewMessageList;
  std::vector<Ref<SceneObject>> messageObjectList;
  Routine rows;
  // Row heights by message id; key 0 holds the height of the notice when the list is empty.
  std::map<std::int64_t, int> viewingMessageControlHeightSet;
  std::function<void()> listUpdatedActionCallback;
  // Background heights without rows, from which a resize starts.
  int defaultMessageTableBGHeight = 0;
  int defaultMessageTableInnerBGHeight = 0;
};

}  // namespace olvane
