/*
 * Shows the talk of the union, of its guild masters and of the guild in one popup with three tabs.
 * GuildRegionBattleTalkPopup fetches the messages of all three at once, updates the badges and
 * builds a fresh list for the chosen tab. The lists share GuildRegionBattleChatListBase, which
 * places the rows over several frames and handles the input, the stamps and the button for more;
 * each derived list supplies its messages and its way to send. The answer to a sent message
 * returns to the popup through the callback, which rebuilds the list.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "common/chat/guild_chat_ctrl.h"
#include "engine/content/template.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "events/region/guild_region_battle_union_chat_list_item_ctrl.h"
#include "events/region/screens.h"
#include "framework/date_time_util.h"
#include "framework/debug.h"
#include "framework/ks_const.h"
#include "framework/scene_operations.h"
#include "framework/ui_input_custom_hook.h"
#include "guild/stamp/screens.h"
#include "model/guild/guild.h"
#include "model/guild/guild_letter.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_user.h"
#include "model/guild/stamp.h"
#include "model/guild/stamp_group.h"
#include "model/preferences/setting.h"
#include "model/preferences/setting_home.h"
#include "model/preferences/setting_social.h"
#include "model/region/data_name.h"
#include "model/region/guild_region_battle_api.h"
#include "model/region/region_message_data.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/popup_manager.h"
#include "social/profile/screens.h"

namespace olvane::RegionBattle {
namespace {

// The number of messages placed when a list opens; the rest wait for the button.
constexpr int DEFAULT_SHOW_MESSAGE_COUNT = 5;
constexpr float FOOTER_HEIGHT = 70;

// Gives 0 while no user is loaded.
std::int64_t MyId() {
  const Rec<User> me = User::Me();
  return me ? me->Id : 0;
}

// False as well when there is no user or the user has no guild membership.
bool HasMasterRole() {
  const Rec<User> me = User::Me();
  const Rec<GuildUser> member = me ? me->GuildUser() : nullptr;
  return member && member->HasGuildMasterRole();
}

using UpdateCallback = std::function<void(const Data&)>;

}  // namespace

// What both talk lists share: the newest lines, a footer that shows the rest, and the input with its stamps.
class GuildRegionBattleChatListBase : public Component {
  COMPONENT(GuildRegionBattleChatListBase, Component);

 public:
  void setFooterActive(bool show) {
    if (chatFooter->ActiveSelf() == show) return;
    KsCommon::MoveDown(chatFooter, show ? FOOTER_HEIGHT : -FOOTER_HEIGHT);
    moreButton->SetActive(show);
  }

  void scrollViewResetPosition() {
    if (scrollView) scrollView->ResetPosition();
  }

  // Goes on from the rows already made and clears nothing. The upper bound may lie past the end,
  // because Place cuts it to the messages there are.
  void OnClickShowMore() {
    showList(showCount, Chat::MaxTalkCount() - 1, false);
    setFooterActive(false);
  }

  // Spaces around the text are trimmed first, so a message of blanks counts as empty and is
  // refused with an alert.
  void OnClickSendMessage() {
    const std::string text = Trim(messageInput->Value().Typed());
    if (text.empty()) {
      KsDialogManager::ShowAlertDialog(Chat::EMPTY_TEXT);
      return;
    }
    Send(text, 0, Bind(this, [this](const Data& answer) {
           // The input is cleared before the callback runs, because the callback makes the popup
           // destroy this list and build a new one.
           messageInput->ClearSent();
           if (answer.HasValue() && callbackUpdate) callbackUpdate(answer);
         }));
  }

  void OnClickShowStamps() {
    const std::function<void(Rec<Stamp>)> onPost = Bind(this, [this](Rec<Stamp> stamp) { OnPostStamp(stamp); });
    // The popup gets the stamp ids of the last answer and gives the chosen stamp back through
    // onPost.
    PopupManager::CreatePopup<StampPopup>({.onPost = onPost, .guildStampIds = guildStampIds});
  }

  // A stamp goes out as a message without text. Nothing is sent if no stamp came back.
  void OnPostStamp(const Rec<Stamp>& stamp) {
    if (!stamp) return;
    Send("", stamp->Id, Bind(this, [this](const Data& answer) {
           if (answer.HasValue() && callbackUpdate) callbackUpdate(answer);
         }));
  }

  // Both bounds are indexes into the messages and both are included: 0 and 4 mean the first five.
  // With clear set, the rows made before are removed first.
  virtual void showList(int start, int last, bool clear) = 0;

 protected:
  void Start() override {
    // The hook is added just once: an input that already has one keeps it.
    if (messageInput && !messageInput->Object()->Get<UIInputCustomHook>()) {
      messageInput->Object()->AddComponent<UIInputCustomHook>();
    }
  }

  // The derived Init must store its messages before it calls this, because showList reads them.
  // The count is the number of messages held, not of rows shown.
  void SetUp(UpdateCallback update, std::vector<int> stampIds, int count) {
    callbackUpdate = std::move(update);
    guildStampIds = std::move(stampIds);
    // Remembered before the first rows push the footer down, so that a clearing showList can put
    // it back.
    chatButtonY = chatFooter->LocalPosition().y;
    showList(0, DEFAULT_SHOW_MESSAGE_COUNT - 1, false);
    setFooterActive(count > DEFAULT_SHOW_MESSAGE_COUNT);
    scrollViewResetPosition();
    stampButton->SetActive(StampGroup::ShowSelectStampButton());
  }

  // Makes the rows of one showing, the messages from `start` up to `last` of `messages`, a few in each frame: the
  // footer goes down by their heights, and the newest stays on top. A showing that clears stops the one before.
  template <class Row, class Message>
  void Place(const RecList<Message>& messages, int start, int last, std::vector<Ref<Row>>& rows,
             std::function<void(const Ref<Row>&, const Rec<Message>&)> fill) {
    // Cuts the range to the messages there are: 0 to 4 of three messages gives 0 to 3, with the
    // end left out, and so three rows. If the start lies past the end, std::min makes the range
    // empty instead of reversed.
    const int first = std::max(start, 0);
    const int end = std::min(last + 1, static_cast<int>(messages.size()));
    const RecList<Message> shown(messages.begin() + std::min(first, end), messages.begin() + end);
    // The messages are captured by value, but the row list by reference, since it is filled in
    // later frames. It must therefore be a member of the list and not a local of the caller.
    const auto makeRow = [this, shown, &rows, fill](std::size_t index) {
      const Rec<Message>& message = shown[index];
      // The player's own messages use a different template from those of others; the row type is
      // the same.
      const Template& source = message->UserId == MyId() ? chatListItemCtrlMeTemplate : chatListItemCtrlOthersTemplate;
      const auto row = source.template Instantiate<Row>(chatTable->Object());
      fill(row, message);
      rows.push_back(row);
      // Counted for each row as it is made, so it is also the index of the next message to show.
      ++showCount;
      // Pushes the footer down by the height of this very row, as rows may differ in height.
      KsCommon::MoveDown(chatFooter, row->GetHeight());
    };
    makingRows = RowFeed::Fill(this, shown.size(), Chat::MAX_LINES, "The region battle's talk", makeRow,
                               [this] { chatTable->Reposition(); });
    // Depends on all messages and not on the range shown, so the text appears just for an empty
    // talk.
    if (noMessageTextUI) noMessageTextUI->SetActive(messages.empty());
    GuildLetter::ReadTalk();
  }

  // Each derived list calls its own request here. The callers pass either a text with stamp id 0
  // or an empty text with a stamp id.
  virtual void Send(const std::string& text, std::int64_t stampId, std::function<void(const Data&)> done) = 0;

  Template chatListItemCtrlMeTemplate;
  Template chatListItemCtrlOthersTemplate;
  Wired<Table> chatTable{this, "chatTable"};
  Wired<SceneObject> chatFooter{this, "chatFooter"};
  Wired<SceneObject> moreButton{this, "moreButton"};
  Wired<Input> messageInput{this, "messageInput"};
  Wired<SceneObject> stampButton{this, "stampButton"};
  Wired<SceneObject> noMessageTextUI{this, "noMessageTextUI", Need::Optional};
  Wired<ScrollView> scrollView{this, "scrollView", Need::Optional};
  Callback<void(const Data&)> callbackUpdate{this};
  std::vector<int> guildStampIds;
  // The footer's height before any row was placed.
  float chatButtonY = 0;
  int showCount = 0;
  // Kept so that a clearing showList can stop rows that are still being made.
  Routine makingRows;
};

DEFINE_COMPONENT(GuildRegionBattleChatListBase, FIELDS(chatListItemCtrlMeTemplate, chatListItemCtrlOthersTemplate),
                 ACTIONS(OnClickShowMore, OnClickSendMessage, OnClickShowStamps));

// The talk of the player's union, or of its guild masters.
class GuildRegionBattleUnionChatListCtrl : public GuildRegionBattleChatListBase {
  COMPONENT(GuildRegionBattleUnionChatListCtrl, GuildRegionBattleChatListBase);

 public:
  // The kind is the number that Send passes to the server, which tells the union's talk from the
  // masters' talk. Kind and messages are stored before SetUp, which places the first rows at once.
  void Init(int kind, RecList<GuildRegionBattleUnionMessage> messages, UpdateCallback update,
            std::vector<int> stampIds) {
    noAuthorityDescription->SetText("マスタートークはギルドのマスター権限を\n持ったプレイヤーのみがコメント可能です。");
    messageKind = kind;
    unionMessages = std::move(messages);
    // The newest come first.
    unionMessages.resize(RowFeed::Shown(unionMessages.size(), Chat::MAX_LINES, "The region battle's talk"));
    SetUp(std::move(update), std::move(stampIds), static_cast<int>(unionMessages.size()));
  }

  void showList(int start, int last, bool clear) override {
    if (clear) {
      // Stopped before the rows are destroyed; otherwise the routine would go on adding rows to a
      // list that has just been emptied.
      makingRows.Stop();
      for (const auto& row : unionChatListItemCtrls) row->Object()->Destroy();
      unionChatListItemCtrls.clear();
      // The removed rows had pushed the footer down, so it returns to where it started.
      chatFooter->SetLocalY(chatButtonY);
    }
    Place<GuildRegionBattleUnionChatListItemCtrl, GuildRegionBattleUnionMessage>(
        unionMessages, start, last, unionChatListItemCtrls, [](const auto& row, const auto& message) {
          // Rows here are named by the time of the message, while the guild's list names them by
          // id.
          row->Object()->SetName(Chat::RowName(DateTimeUtil::UnixTime(message->CreatedAt)));
          row->Init(message);
        });
  }

  // The popup switches these two roots by the player's role when the masters' talk is shown.
  const Ref<SceneObject>& AuthorityRoot() const { return authorityRoot; }
  const Ref<SceneObject>& NoAuthorityRoot() const { return noAuthorityRoot; }

 private:
  void Send(const std::string& text, std::int64_t stampId, std::function<void(const Data&)> done) override {
    GuildRegionBattleApi::Message(messageKind, text, stampId, 0, Chat::MaxTalkCount(), std::move(done));
  }

  Wired<SceneObject> authorityRoot{this, "authorityRoot"};
  Wired<SceneObject> noAuthorityRoot{this, "noAuthorityRoot"};
  Wired<Label> noAuthorityDescription{this, "noAuthorityDescription"};
  int messageKind = GuildRegionBattleApi::UNION_TALK;
  RecList<GuildRegionBattleUnionMessage> unionMessages;
  std::vector<Ref<GuildRegionBattleUnionChatListItemCtrl>> unionChatListItemCtrls;
};

DEFINE_COMPONENT(GuildRegionBattleUnionChatListCtrl);

// The talk of the player's own guild, sent through the region battle.
class GuildRegionBattleGuildChatListCtrl : public GuildRegionBattleChatListBase {
  COMPONENT(GuildRegionBattleGuildChatListCtrl, GuildRegionBattleChatListBase);

 public:
  // Stores the messages first, as SetUp goes straight on to showList, which reads them.
  void Init(RecList<GuildMessage> messages, UpdateCallback update, std::vector<int> stampIds) {
    guildMessages = std::move(messages);
    guildMessages.resize(RowFeed::Shown(guildMessages.size(), Chat::MAX_LINES, "The region battle's talk"));
    SetUp(std::move(update), std::move(stampIds), static_cast<int>(guildMessages.size()));
  }

  void showList(int start, int last, bool clear) override {
    if (clear) {
      // The same order as in the union's list: stop, destroy, forget the rows, then put the footer
      // back.
      makingRows.Stop();
      for (const auto& row : guildChatListItemCtrls) row->Object()->Destroy();
      guildChatListItemCtrls.clear();
      chatFooter->SetLocalY(chatButtonY);
    }
    // Starts from the saved id and takes the largest, so the mark can't go back when the list is
    // empty or holds older messages.
    std::int64_t lastId = Setting::Home::LastCheckedUserTalkId();
    // Covers the messages held, including those still behind the button for more, so opening the
    // list marks them read too.
    for (const auto& message : guildMessages) lastId = std::max(lastId, message->Id);
    Setting::Home::SetLastCheckedUserTalkId(lastId);
    Place<ListGuildChatCtrl, GuildMessage>(guildMessages, start, last, guildChatListItemCtrls,
                                           [](const auto& row, const auto& message) {
                                             row->Object()->SetName(Chat::RowName(message->Id));
                                             row->Init(message);
                                           });
  }

 private:
  // Needs no kind, as the guild's talk has a request of its own.
  void Send(const std::string& text, std::int64_t stampId, std::function<void(const Data&)> done) override {
    GuildRegionBattleApi::GuildMessage(text, stampId, 0, Chat::MaxTalkCount(), std::move(done));
  }

  RecList<GuildMessage> guildMessages;
  std::vector<Ref<ListGuildChatCtrl>> guildChatListItemCtrls;
};

DEFINE_COMPONENT(GuildRegionBattleGuildChatListCtrl);

// The union's talk, the union masters' talk and the guild's talk, each fetched only when the player asks.
class GuildRegionBattleTalkPopup : public BasePopup {
  COMPONENT(GuildRegionBattleTalkPopup, BasePopup);

 public:
  // The numbers are used as values: callbackUpdate matches them with the buttons at index number
  // minus 1, and the first two are sent to the server as the kind of talk.
  enum class MessageKind { UNION = 1, UNION_AUTHORITY = 2, GUILD = 3 };

  // Opens on the union's talk with the messages passed in, so no request is needed for the first
  // showing.
  void Init(Params param) override {
    if (param.Empty()) {
      Debug::LogError("Paramが存在しないため、ポップアップを閉じます。");
      return Close();
    }
    selectMessageKind = MessageKind::UNION;
    updateAllMessages(RegionMessageData(ArgsOf<GuildRegionBattleTalkPopup>(param).messages));
  }

  void OnClickUnionTalk() { addTalkMessages(MessageKind::UNION); }
  void OnClickUnionTalkHasAuthority() { addTalkMessages(MessageKind::UNION_AUTHORITY); }
  void OnClickGuildTalk() { addTalkMessages(MessageKind::GUILD); }
  // A refresh is the same request with the tab left as it is.
  void OnClickTalkUpdate() { addTalkMessages(selectMessageKind); }

 private:
  void addTalkMessages(MessageKind kind) {
    // Set before the request goes out, so the answer is shown for the tab picked last. After two
    // quick taps, both answers fill the second tab.
    selectMessageKind = kind;
    GuildRegionBattleApi::UnionMessages(0, Chat::MaxTalkCount(), Bind(this, [this](const Data& answer) {
                                          // An empty answer leaves the list and the tabs' buttons
                                          // as they were.
                                          if (answer.HasValue()) callbackUpdate(answer);
                                        }));
  }

  // Used both for a tab's fetch and for the answer to a sent message.
  void callbackUpdate(const Data& answer) {
    updateAllMessages(RegionMessageData(answer));
    for (int k = 1; k <= 3; ++k) {
      const bool selected = static_cast<int>(selectMessageKind) == k;
      // Kind 1 is the button at index 0. The sizes are checked because the layout may hold fewer
      // buttons.
      if (k - 1 < static_cast<int>(onButtons.size())) onButtons[k - 1]->SetActive(selected);
      if (k - 1 < static_cast<int>(offButtons.size())) offButtons[k - 1]->SetActive(!selected);
    }
    // Must follow updateAllMessages, which has just replaced the list; the roots belong to the new
    // one. Players without the master role see the explanation instead of the other root.
    if (selectMessageKind == MessageKind::UNION_AUTHORITY && unionChatListCtrl) {
      const bool master = HasMasterRole();
      unionChatListCtrl->NoAuthorityRoot()->SetActive(!master);
      unionChatListCtrl->AuthorityRoot()->SetActive(master);
    }
  }

  // Sets the badges against the saved marks first, then rebuilds the list and moves the mark of
  // the shown talk up to its newest message.
  void updateAllMessages(const RegionMessageData& data) {
    const std::int64_t me = MyId();
    using Saved = Setting::GuildRegionBattle;
    // A talk is unread if its newest message is from someone else, its tab isn't open and its id
    // is above the saved one: with 100 saved, a front message of id 120 sets the badge. Relies on
    // the newest message being first.
    const auto unread = [&](const RecList<GuildRegionBattleUnionMessage>& list, MessageKind kind, std::int64_t read) {
      return !list.empty() && list.front()->UserId != me && selectMessageKind != kind && list.front()->Id > read;
    };
    SetBadge(0, unread(data.UnionMessages, MessageKind::UNION, Saved::LastCheckedUnionMessageId()));
    SetBadge(1, unread(data.UnionAuthorityMessages, MessageKind::UNION_AUTHORITY,
                       Saved::LastCheckedUnionAuthorityMessageId()));
    // The guild's talk follows the same rule but compares the time of the newest message, because
    // its mark is saved as a time.
    SetBadge(2, !data.GuildMessages.empty() && data.GuildMessages.front()->UserId != me &&
                    selectMessageKind != MessageKind::GUILD &&
                    DateTimeUtil::UnixTime(data.GuildMessages.front()->CreatedAt) >
                        Setting::Guild::LastCheckedGuildMessageUnixTime());
    // Stored before the list is built, since the list takes its own copy of the ids below.
    guildStampIds = data.GuildStampIds;

    for (const Ref<SceneObject>& child : messageListUI->Children()) child->Destroy();
    // The list it referred to has just been destroyed. It stays null while the guild's talk is
    // shown.
    unionChatListCtrl = nullptr;
    // Ties the new list back to this popup, so the answer to a message sent there refreshes the
    // badges and the list.
    const UpdateCallback update = Bind(this, [this](const Data& answer) { callbackUpdate(answer); });
    switch (selectMessageKind) {
      case MessageKind::UNION:
      case MessageKind::UNION_AUTHORITY: {
        const bool isUnion = selectMessageKind == MessageKind::UNION;
        const RecList<GuildRegionBattleUnionMessage>& list = isUnion ? data.UnionMessages : data.UnionAuthorityMessages;
        unionChatListCtrl = unionChatListCtrlTemplate.Instantiate<GuildRegionBattleUnionChatListCtrl>(messageListUI);
        unionChatListCtrl->Init(static_cast<int>(selectMessageKind), list, update, guildStampIds);
        // The front message is the newest; it becomes the read mark of this talk, so its badge
        // stays off until a later one arrives.
        const std::int64_t newest = list.empty() ? 0 : list.front()->Id;
        if (isUnion) {
          Saved::SetLastCheckedUnionMessageId(newest);
        } else {
          Saved::SetLastCheckedUnionAuthorityMessageId(newest);
        }
        break;
      }
      case MessageKind::GUILD: {
        const auto list = guildChatListCtrlTemplate.Instantiate<GuildRegionBattleGuildChatListCtrl>(messageListUI);
        list->Init(data.GuildMessages, update, guildStampIds);
        Setting::Guild::SetLastCheckedGuildMessageUnixTime(
            data.GuildMessages.empty() ? 0 : DateTimeUtil::UnixTime(data.GuildMessages.front()->CreatedAt));
        break;
      }
    }
  }

  void SetBadge(std::size_t index, bool shown) {
    // A layout with fewer badges than talks is accepted.
    if (index < badges.size()) badges[index]->SetActive(shown);
  }

  Wired<SceneObject> messageListUI{this, "messageListUI"};
  Template unionChatListCtrlTemplate;
  Template guildChatListCtrlTemplate;
  // This list, offButtons and badges share one order: union, union masters, guild.
  WiredList<SceneObject> onButtons{this, "onButtons"};
  WiredList<SceneObject> offButtons{this, "offButtons"};
  WiredList<SceneObject> badges{this, "badges"};
  MessageKind selectMessageKind = MessageKind::UNION;
  Ref<GuildRegionBattleUnionChatListCtrl> unionChatListCtrl;
  std::vector<int> guildStampIds;
};

DEFINE_COMPONENT(GuildRegionBattleTalkPopup, FIELDS(unionChatListCtrlTemplate, guildChatListCtrlTemplate),
                 ACTIONS(OnClickUnionTalk, OnClickUnionTalkHasAuthority, OnClickGuildTalk, OnClickTalkUpdate));

}  // namespace olvane::RegionBattle
