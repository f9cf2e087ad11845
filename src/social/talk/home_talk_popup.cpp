/*
 * Runs the home popup that switches between the guild's talk and the player's messages, which are
 * split into tabs for guild members, follows, others and favourites. A click picks a view or tab,
 * asks the server and fills the view when the answer arrives. `selectButtonName` is the shared
 * state: answers compare it with the tab they were asked for or read it afresh, since the player
 * may have moved on meanwhile. Badges mark tabs with messages newer than the last checked id, and
 * leaving a tab clears its badge. Each message list is a `HomeTalkMessageListCtrl`, built anew on
 * each fill.
 */
#include "social/talk/home_talk_popup.h"

#include "common/chat/guild_chat_ctrl.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "model/account/my_api.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/guild/guild.h"
#include "model/guild/guild_letter.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/home/home_api.h"
#include "model/masters/global_setting.h"
#include "model/social/letter.h"
#include "model/social/user_letter.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/popups/popup_manager.h"
#include "social/fav_actions.h"
#include "social/hello/screens.h"
#include "social/messages/message_kind.h"
#include "social/messages/message_list_ctrl.h"
#include "social/messages/message_list_item_ctrl.h"
#include "social/talk/screens.h"

namespace olvane {
namespace {

constexpr auto CONFIRM_UNFAV = "お気に入り登録を解除しますか？";
constexpr auto CONFIRM_DELETE = "このメッセージを削除しますか？";

// A plain cast, so the guild, friend and other tabs must keep the same numbers as their message
// kinds. Favourites have no kind and must not be passed.
MESSAGE_KIND KindOf(HomeTalkPopup::ButtonName tab) { return static_cast<MESSAGE_KIND>(static_cast<int>(tab)); }

// One limit for both requests: the guild's talk and the latest messages.
int TalkCount() { return GlobalSetting::First()->MaxTalkCount; }

void SayFirstMessage(const Data& answer) {
  if (ApiCommon::HasMessage(answer)) KsDialogManager::ShowDialog(ApiCommon::Messages(answer).front());
}

}  // namespace

DEFINE_COMPONENT(HomeTalkMessageListCtrl, FIELDS(messageTemplate), ACTIONS(DestroyItemReposition));
DEFINE_COMPONENT(HomeTalkPopup, FIELDS(guildChatCtrlTemplate, messageListCtrlTemplate, messageListOtherCtrlTemplate),
                 ACTIONS(OnClickTalk, OnClickMessages, OnClickGuildMemberMessages, OnClickFriendMemberMessages,
                         OnClickOtherMemberMessages, OnClickFavMessages, OnClickAllUpdateMessage, OnClickGreetingAll));

// The favourites flag and the reload function are stored before the rows are made, because each
// row reads the flag and its delete button may need the reload.
void HomeTalkMessageListCtrl::Init(const RecList<UserMessage>& messages, std::function<void()> reload, bool isFav) {
  isFavUI = isFav;
  reCreateSelf = std::move(reload);
  UpdateMesseages(messages);
  noMessages->SetActive(messages.empty());
}

void HomeTalkMessageListCtrl::UpdateMesseages(const RecList<UserMessage>& messages) {
  // Captures the message list by value, so making a row does not depend on the caller's list still
  // being there.
  const auto makeRow = [this, messages](std::size_t index) {
    const Rec<UserMessage>& message = messages[index];
    const Ref<MessageListItemCtrl> row = messageTemplate.Instantiate<MessageListItemCtrl>(messageTable->Object());
    row->Object()->SetName(MessageRowName(message->Id));
    row->Init({.message = message, .showDelete = true, .fav = isFavUI},
              Bind(this, &HomeTalkMessageListCtrl::OnMessageDelete));
  };
  // At most `MAX_SHOWN_MESSAGES` rows are asked for. The table is laid out and the scroll reset in
  // the closing callback, once the rows exist.
  RowFeed::Fill(this, messages.size(), MessageListCtrl::MAX_SHOWN_MESSAGES, "The talk's messages", makeRow, [this] {
    messageTable->Reposition();
    scrollView->ResetPosition();
  });
}

// A favourite loses just its own row, while a deleted message has the whole list loaded again
// through `reCreateSelf`. Both ask first, and a refusal does nothing.
void HomeTalkMessageListCtrl::OnMessageDelete(const Rec<UserMessage>& message, const Ref<SceneObject>& row) {
  if (isFavUI) {
    const auto removed = Bind(this, [this, row](const Data& answer) {
      SayFirstMessage(answer);
      // The row may have gone while the question or the request was open, for instance when the
      // list was rebuilt.
      if (row) row->Destroy();
      DestroyItemReposition();
    });
    KsDialogManager::ShowAlertDialog(
        CONFIRM_UNFAV, [message, removed] { UsersApi::DestroyFavMessages(message->Id, removed); }, [] {});
    return;
  }
  const auto deleted = Bind(this, [this](const Data& answer) {
    SayFirstMessage(answer);
    if (reCreateSelf) reCreateSelf();
  });
  KsDialogManager::ShowAlertDialog(
      CONFIRM_DELETE, [message, deleted] { UsersApi::DestroyMessages(User::Me()->Id, {message->Id}, deleted); }, [] {});
}

// Lays the table out 0.1 seconds after the row's removal rather than in the same moment.
Routine HomeTalkMessageListCtrl::DestroyItemReposition() {
  co_await Seconds(0.1f);
  messageTable->Reposition();
}

void HomeTalkPopup::Init(Params param) {
  auto args = ArgsOf<HomeTalkPopup>(param);
  guildMessages = std::move(args.guildMessages);
  guildStampIds = std::move(args.guildStampIds);
  // Looks at the letters before `updateTalkMessageUI` calls `ReadTalk`, so the badges show what
  // was unread when the popup opened.
  checkButtonBadgeUI();
  selectButtonName = ButtonName::GUILD;
  updateTalkMessageUI();
}

// A missing letter counts as no news. The footer's badge joins talk and greetings, and is skipped
// when there is no footer.
void HomeTalkPopup::checkButtonBadgeUI() {
  const Rec<ILetter> talk = GuildLetter::First(&GuildLetter::IsTalk);
  const Rec<ILetter> hello = UserLetter::First(&UserLetter::IsHello);
  const bool talkNews = talk && Letter::IsUnRead(talk);
  const bool helloNews = hello && Letter::IsUnRead(hello);
  // The talk's button counts what the talk holds unread, and only the talk can tell how much is new: talk that came
  // while another view is up is fetched again, and its count then shows on the button.
  if (talkNews && !talkUI->ActiveSelf()) FetchTalk();
  messageBadge->SetActive(helloNews);
  if (const Ref<CommonFooterCtrl> footer = CommonFooterCtrl::INSTANCE()) {
    footer->ShowHomeMenuBadgeFromPopup(talkNews || helloNews);
  }
}

void HomeTalkPopup::updateTalkMessageUI() {
  // The old chat goes first, so a refill replaces it instead of adding a second one.
  talkListUI->DestroyChildren();
  GuildLetter::ReadTalk();
  guildChatCtrlTemplate.Instantiate<GuildChatCtrl>(talkListUI)
      ->Init(guildMessages, talkBadgeLabel, talkBadge, guildStampIds);
  // A talk that fills in view is being read: its button shows no count. One that fills behind the messages counts on
  // its button what it holds unread.
  if (talkUI->ActiveSelf()) talkBadge->SetActive(false);
}

// Loads the talk from its start and replaces both messages and stamps. With `toTalk` it also
// switches to the talk; without it, the talk fills behind the messages.
void HomeTalkPopup::FetchTalk(bool toTalk) {
  MyGuildsApi::GuildMessages(0, TalkCount(), Bind(this, [this, toTalk](const Data& answer) {
                               const Rec<MyGuildsApi::GuildMessagesAnswer> read =
                                   AnswerOf<MyGuildsApi::GuildMessagesAnswer>(answer);
                               guildMessages = read->Messages;
                               guildStampIds = read->GuildStampIds;
                               // The talk comes into view before it fills, so that what it shows is read.
                               if (toTalk) changeUI(true);
                               updateTalkMessageUI();
                             }));
}

void HomeTalkPopup::OnClickTalk() {
  // Coming from the messages, the tab being left counts as seen and its badge is cleared.
  if (messageUI->ActiveSelf()) messageBadgeUI();
  FetchTalk(true);
}

// Returns to the tab chosen last. The view switches without waiting for the answer, which fills
// the list later.
void HomeTalkPopup::OnClickMessages() {
  if (talkUI->ActiveSelf()) talkBadge->SetActive(false);
  OnClickAllUpdateMessage();
  changeUI(false);
}

void HomeTalkPopup::OnReceivedTab(ButtonName tab) {
  // Must run before `selectButtonName` changes, as it clears the badge of the tab being left, not
  // of the new one.
  messageBadgeUI();
  selectButtonName = tab;
  OnClickAllUpdateMessage();
  changeUI(false);
}

void HomeTalkPopup::OnClickFavMessages() {
  messageBadgeUI();
  selectButtonName = ButtonName::FAV;
  LoadFavorites();
  changeUI(false);
}

void HomeTalkPopup::messageBadgeUI() {
  // Favourites have no badge, so the index below would not fit them.
  if (selectButtonName == ButtonName::FAV) return;
  badges[static_cast<int>(selectButtonName)]->SetActive(false);
  // The button for all messages stays marked while at least one tab still has its badge.
  messageBadge->SetActive(
      std::ranges::any_of(badges, [](const Ref<SceneObject>& badge) { return badge->ActiveSelf(); }));
}

void HomeTalkPopup::changeUI(bool toTalk) {
  for (int tab = 0; tab < static_cast<int>(onButtons.size()); ++tab) {
    const bool chosen = tab == static_cast<int>(selectButtonName);
    onButtons[tab]->SetActive(chosen);
    offButtons[tab]->SetActive(!chosen);
  }
  talkUI->SetActive(toTalk);
  messageUI->SetActive(!toTalk);
  // Comes after both views are switched, because it fetches unread talk whenever `talkUI` is
  // hidden. Called earlier on the way to the talk, it could start a second fetch.
  checkButtonBadgeUI();
}

// Loads the newest messages of all three kinds at once, so the badges of the other tabs are
// brought up to date along with the one shown.
void HomeTalkPopup::OnClickAllUpdateMessage() {
  if (selectButtonName != ButtonName::FAV) badges[static_cast<int>(selectButtonName)]->SetActive(false);
  HomeApi::AllLatestMessages(
      TalkCount(), Bind(this, [this](const Data& answer) {
        const Rec<HomeApi::LatestMessagesAnswer> read = AnswerOf<HomeApi::LatestMessagesAnswer>(answer);
        // The order must match the numbers of `MESSAGE_KIND` and of the tabs, since one index
        // serves the lists, the badges and the kinds.
        const std::array<RecList<UserMessage>, 3> lists{read->UserMessagesFromGuildMember, read->UserMessagesFromFriend,
                                                        read->UserMessagesFromOthers};
        for (int kind = 0; kind < 3; ++kind) {
          const auto messageKind = static_cast<MESSAGE_KIND>(kind);
          const std::int64_t saved = LastCheckedMessageId(messageKind);
          // Takes the first message as the newest. With 120 saved and 125 in front the badge comes
          // on; an empty list falls back to the saved id and leaves the badge as it is.
          const std::int64_t newest = lists[kind].empty() ? saved : lists[kind].front()->Id;
          if (saved < newest) badges[kind]->SetActive(true);
        }
        checkMessagesAllRead();
        if (selectButtonName == ButtonName::FAV) return;
        // The tab is read when the answer arrives, so a tab chosen in the meantime gets its own
        // list.
        const int shown = static_cast<int>(selectButtonName);
        updateMessageUI(lists[shown]);
        if (!lists[shown].empty()) {
          // Saved after the comparison above; the next fetch then marks only messages newer than
          // these.
          SaveLastCheckedMessageId(KindOf(selectButtonName), lists[shown].front()->Id);
        }
      }));
}

// The greeting letter is marked read when no badge is left, or when the only one belongs to the
// open tab. With guild and other both badged the count is 2, and the letter stays unread.
void HomeTalkPopup::checkMessagesAllRead() {
  int shown = 0;
  for (int kind = 0; kind < 3; ++kind) shown += badges[kind]->ActiveSelf() ? 1 : 0;
  messageBadge->SetActive(shown > 0);
  const bool onlySelected =
      shown == 1 && selectButtonName != ButtonName::FAV && badges[static_cast<int>(selectButtonName)]->ActiveSelf();
  if (shown == 0 || onlySelected) UserLetter::ReadHello();
}

void HomeTalkPopup::updateMessageUI(const RecList<UserMessage>& messages) {
  messageListUI->DestroyChildren();
  const bool isOther = selectButtonName == ButtonName::OTHER;
  const bool isFav = selectButtonName == ButtonName::FAV;
  const Template& source = isOther ? messageListOtherCtrlTemplate : messageListCtrlTemplate;
  const Ref<HomeTalkMessageListCtrl> list = source.Instantiate<HomeTalkMessageListCtrl>(messageListUI);
  // The reload keeps the tab this list was made for, so a deletion confirmed after a change of tab
  // reloads the right kind.
  const ButtonName tab = selectButtonName;
  list->Init(messages, Bind(this, [this, tab] { tab == ButtonName::FAV ? LoadFavorites() : ReloadKind(tab); }), isFav);
  const bool greets = tab == ButtonName::GUILD || tab == ButtonName::FRIEND;
  // Greeting everyone is offered just for guild members and follows; the label below is set for
  // these two alone.
  messageGreetingAllUI->SetActive(greets);
  if (tab == ButtonName::GUILD) messageGreetingAllLabel->SetText("ギルメン全員にあいさつします");
  if (tab == ButtonName::FRIEND) messageGreetingAllLabel->SetText("フォローに一括あいさつします");
  favUI->SetActive(isFav);
  const Vec2 size = messageUISptite->Size();
  // Only the height changes between tabs; the width is kept.
  messageUISptite->SetSize({size.x, isOther ? messageOtherUISptiteHeight : messageUISptiteHeight});
}

void HomeTalkPopup::ReloadKind(ButtonName tab) {
  const auto reloaded = Bind(this, [this, tab](const Data& answer) {
    const RecList<UserMessage> messages = AnswerOf<UsersApi::UserMessagesAnswer>(answer)->UserMessages;
    // The id is saved even if the player has moved to another tab, but the list is drawn only if
    // the tab is still open.
    if (!messages.empty()) SaveLastCheckedMessageId(KindOf(tab), messages.front()->Id);
    checkMessagesAllRead();
    if (selectButtonName == tab) updateMessageUI(messages);
  });
  const std::int64_t me = User::Me()->Id;
  switch (tab) {
    case ButtonName::GUILD: UsersApi::UserMessagesFromGuildMember(me, reloaded); break;
    case ButtonName::FRIEND: UsersApi::UserMessagesFromFriend(me, reloaded); break;
    default: UsersApi::UserMessagesFromOther(me, reloaded); break;
  }
}

void HomeTalkPopup::LoadFavorites() {
  UsersApi::UserMessagesFavHome(Bind(this, [this](const Data& answer) {
    const RecList<UserMessage> favorites = AnswerOf<UsersApi::UserMessagesAnswer>(answer)->FavedUserMessageList;
    checkMessagesAllRead();
    // Favourites that arrive after the player has left their tab are dropped.
    if (selectButtonName == ButtonName::FAV) updateMessageUI(favorites);
  }));
}

void HomeTalkPopup::OnClickGreetingAll() {
  if (selectButtonName == ButtonName::GUILD) {
    const Rec<Guild> guild = User::Me()->JoinedGuild();
    if (!guild) return;
    RecList<GuildUser> members;
    for (const Rec<GuildUser>& member : guild->GuildUsers()) {
      // The viewer is in his guild's list too and is left out, so he does not greet himself.
      if (member->UserId != User::Me()->Id) members.push_back(member);
    }
    return FavActions::Hellos(members, {}, {}, false);
  }
  // The follows are fetched on the first click and reused afterwards. Unset means not yet asked;
  // an empty list means the player follows nobody, which `OfferFollowsToGreet` answers with a
  // notice.
  if (friendUsers) return OfferFollowsToGreet();
  MyApi::Follows(false, Bind(this, [this](const Data& answer) {
                   SayFirstMessage(answer);
                   friendUsers = AnswerOf<MyApi::FavUsersAnswer>(answer)->FavUsers;
                   OfferFollowsToGreet();
                 }));
}

void HomeTalkPopup::OfferFollowsToGreet() {
  if (friendUsers->empty()) return void(KsDialogManager::ShowDialog(KsStrings::FAV_NO_TARGET));
  PopupManager::CreatePopup(ScreenOf<SelectHelloPopup>::HOME_SELECT_HELLO_POPUP,
                            ScreenParams<SelectHelloPopup>({.users = *friendUsers}));
}

void HomeTalkPopup::OnClickClose() {
  // Closing counts as leaving the open tab, so its badge is cleared as on a change of tab.
  if (messageUI->ActiveSelf()) messageBadgeUI();
  Object()->SetActive(false);
  PopupManager::DestroyPopup(Object());
}

}  // namespace olvane
