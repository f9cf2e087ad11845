#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/player_text.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "net/data.h"

namespace olvane {

class Input;
class Label;
class Picture;
class ScrollView;
class Sprite;
class Table;
class Widget;
struct GuildMessage;
struct Stamp;

// What every talk of the game shares.
namespace Chat {

constexpr char EMPTY_TEXT[] = "文字が入力されていません。";

// The name of a talk's line: tables order rows by name, so the line of the largest key comes first.
std::string RowName(std::int64_t key);
// The most lines a talk shows, whatever the server's setting or an answer says: far more than a guild writes between
// two looks at its talk.
constexpr int MAX_LINES = 300;
// How many lines a talk fetches and shows at the most: the server's setting, within `MAX_LINES`.
int MaxTalkCount();

}  // namespace Chat

// The body of one line of a talk: the stamp alone, or the text in a bubble that grows with it. `line` takes the
// line's height.
struct ChatLineBody {
  Ref<Picture> stampImage;
  Ref<Label> messageLabel;
  Ref<Sprite> messageBGSprite;
  Ref<Widget> line;
  float padding = 0;

  void Show(const PlayerText& text, const Rec<Stamp>& stamp, bool isStamp) const;
};

// One line of the guild chat: who wrote it, when, and the text or the stamp.
class ListGuildChatCtrl : public Component {
  COMPONENT(ListGuildChatCtrl, Component);

 public:
  static constexpr int PADDING_MESSAGE_HEIGHT = 60;

  void Init(const Rec<GuildMessage>& message);
  float GetHeight() const;
  void OnClickMemberInfoButton();
  const Rec<GuildMessage>& Message() const { return guildMessage; }

 private:
  Wired<Label> timeLabel{this, "timeLabel"};
  Wired<Label> userNameLabel{this, "userNameLabel"};
  Wired<Label> messageLabel{this, "messageLabel"};
  Wired<Sprite> messageBGSprite{this, "messageBGSprite"};
  Wired<Picture> userThumb{this, "userThumb"};
  Wired<Widget> heightWidget{this, "heightWidget"};
  Wired<Picture> stampImage{this, "stampImage"};
  Wired<SceneObject> rookieBadge{this, "rookieBadge"};
  Rec<GuildMessage> guildMessage;
};

// The guild chat: the newest lines with a footer that shows the rest, an unread badge that the host owns, and the
// input with its send and stamp buttons. The host fetches the lines and makes a new one for each fetch.
class GuildChatCtrl : public Component {
  COMPONENT(GuildChatCtrl, Component);

 public:
  static constexpr int DEFAULT_COUNT = 5;
  static constexpr float FOOTER_HEIGHT = 70;

  // `unreadAfter` is when the lines counted unread begin, for a host whose talk came into view before its lines: the
  // last-read time as it stood then. The lines held meanwhile went as read, and those below the first rows are still
  // told of in the footer.
  void Init(RecList<GuildMessage> messages, Ref<Label> badge, Ref<SceneObject> badgeObject, std::vector<int> stampIds,
            std::optional<std::int64_t> unreadAfter = std::nullopt);
  void ShowList(int startIndex, int lastIndex, bool clear);
  void SetFooterActive(bool isActive);
  void OnClickShowMore();
  void OnClickSendMessage();
  void OnClickShowStamps();
  void OnPostStamp(const Rec<Stamp>& stamp);
  void AfterSned(const Data& answer);
  void scrollViewResetPosition();

  const RecList<GuildMessage>& Messages() const { return guildMessages; }
  // The messages held count as read from now on, and the talk's letter too: for a host that brings the talk into view.
  void MarkRead();

 private:
  void Start() override;
  void OnStampSent(const Data& answer);
  void OnTextSent(const Data& answer);
  void GrowBackground(float by);

  Template ListGuildChatCtrlMeTemplate;
  Template ListGuildChatCtrlOthersTemplate;
  Wired<Table> chatTable{this, "chatTable"};
  Wired<Sprite> chatBGSprite{this, "chatBGSprite"};
  Wired<SceneObject> moreButton{this, "moreButton"};
  Wired<Input> messageInput{this, "messageInput"};
  Wired<SceneObject> stampButton{this, "stampButton"};
  Wired<SceneObject> noMessageTextUI{this, "noMessageTextUI", Need::Optional};
  Wired<ScrollView> scrollView{this, "scrollView", Need::Optional};

  RecList<GuildMessage> guildMessages;
  std::vector<int> guildStampIds;
  Ref<Label> badgeLabel;
  Ref<SceneObject> badgeObj;
  float chatBGSpriteHeight = 0;
  bool showMaxMessages = false;
  // For the first showing of the lines only; see `Init`.
  std::optional<std::int64_t> countUnreadAfter;
  // The lines below the rows shown count as unread from what was read as the talk first came, until they are shown;
  // the oldest line shown so far marks where they begin.
  std::int64_t unreadBelowSince = 0;
  std::optional<std::int64_t> oldestShown;
  std::vector<Ref<ListGuildChatCtrl>> listGuildChatCtrls;
  Routine makingRows;
};

}  // namespace olvane
