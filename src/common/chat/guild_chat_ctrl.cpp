/*
 * Shows a guild's talk as rows in a table, counts what is unread and sends texts and stamps. Init
 * takes the messages, newest first, and ShowList makes the rows for a range of them, updates the
 * footer and the tab's badge, and marks the talk read if it is in view. The footer's button adds
 * the older rows. Both kinds of sending end in AfterSned, which merges the answer into
 * guildMessages and builds the rows anew, so the list, the rows and the background's height have
 * to change together.
 */
#include "common/chat/guild_chat_ctrl.h"

#include <algorithm>
#include <utility>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/date_time_util.h"
#include "framework/ks_const.h"
#include "framework/scene_operations.h"
#include "framework/ui_input_custom_hook.h"
#include "guild/stamp/screens.h"
#include "model/core/answer.h"
#include "model/guild/guild_letter.h"
#include "model/guild/guild_message.h"
#include "model/guild/my_guilds_api.h"
#include "model/guild/stamp.h"
#include "model/guild/stamp_group.h"
#include "model/masters/global_setting.h"
#include "model/preferences/setting.h"
#include "model/preferences/setting_home.h"
#include "model/preferences/setting_social.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "social/profile/screens.h"

namespace olvane {
namespace {

constexpr std::int64_t LARGEST_ID = 9223372036854775807;
constexpr char SHOW_MORE[] = "もっと見る";
constexpr char UNREAD_BELOW[] = "もっと見る（未読あと{0}件）";

// With no user present, no message counts as the player's own.
bool IsMine(const GuildMessage& message) {
  const Rec<User> me = User::Me();
  return me && message.UserId == me->Id;
}

}  // namespace

// Fills one line with either a stamp or a text and sets the line's height. `isStamp` decides
// which, not `stamp`: a stamp line whose stamp is null still takes the stamp's room but loads no
// picture.
void ChatLineBody::Show(const PlayerText& text, const Rec<Stamp>& stamp, bool isStamp) const {
  stampImage->SetActive(isStamp);
  messageLabel->SetActive(!isStamp);
  // A line without words, which only a faulty answer brings, shows no empty balloon.
  messageBGSprite->SetActive(!isStamp && !text.Shown().empty());
  if (isStamp) {
    const float rate = Setting::GameSetting::IsStampSizeSmall() ? Setting::GameSetting::STAMP_SMALL_SIZE_RATE : 1.0f;
    const float height = std::floor(stampImage->Height() * rate);
    stampImage->SetSize(Vec2(std::floor(stampImage->Width() * rate), height));
    if (stamp) ImageDownloadManager::LoadTexture(CreateImageInfo(stamp), stampImage);
    // Set without waiting for the picture, because the row's height is read right after its Init
    // to grow the background.
    line->SetHeight(height + padding);
    return;
  }
  messageLabel->SetText(text);
  // A negative result counts as 0, so a short text leaves the balloon at its present height.
  const int extra = std::max(0, KsCommon::CalcAddTextHeight(messageLabel, messageLabel->Text(), 1));
  KsCommon::Grow(messageBGSprite, static_cast<float>(extra));
  // The line may grow to fit the balloon but never falls below the height it has.
  line->SetHeight(std::max(line->Height(), messageBGSprite->Height() + padding));
}

// A higher id gives a smaller number, and the zeros give all names one width, so sorting by name
// puts the newest first: id 5 ends in 802, id 6 in 801.
std::string Chat::RowName(std::int64_t key) { return Format("01_Chat_{0:000000000000000000000000}", LARGEST_ID - key); }

// Gives 0 when there are no settings or the value is negative. AfterSned therefore keeps at least
// DEFAULT_COUNT messages, whatever this returns.
int Chat::MaxTalkCount() {
  const Rec<GlobalSetting> settings = GlobalSetting::First();
  return std::clamp(settings ? settings->MaxTalkCount : 0, 0, MAX_LINES);
}

DEFINE_COMPONENT(ListGuildChatCtrl, ACTIONS(OnClickMemberInfoButton));

// The sender may be null: the row then has an empty name, no badge and no new thumbnail, but still
// shows its message.
void ListGuildChatCtrl::Init(const Rec<GuildMessage>& message) {
  guildMessage = message;
  const Rec<User> sender = message->User();
  timeLabel->SetText(message->TimeString());
  userNameLabel->SetText(sender ? sender->Label : PlayerText());

  // The row of the name lines the mark up before it.
  rookieBadge->SetActive(sender && sender->IsRookie);

  ChatLineBody{stampImage, messageLabel, messageBGSprite, heightWidget, PADDING_MESSAGE_HEIGHT}.Show(
      message->Text, message->IsStamp() ? message->Stamp() : nullptr, message->IsStamp());

  if (const Rec<Card> leader = sender ? sender->LeaderCard() : nullptr) {
    ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::FaceUp, userThumb);
  }
}

float ListGuildChatCtrl::GetHeight() const { return heightWidget->Height(); }

void ListGuildChatCtrl::OnClickMemberInfoButton() {
  const Rec<User> sender = guildMessage->User();
  // The player's own lines, lines of an unknown sender and those of a sender whose leader is an
  // NPC open no profile.
  if (!sender || IsMine(*guildMessage)) return;
  if (const Rec<Card> leader = sender->LeaderCard(); leader && leader->IsNpc()) return;
  PageManager::GoScene<ProfilePage>({.userId = sender->Id}, {.refreshType = REFRESH_TYPE::ForcePage});
}

DEFINE_COMPONENT(GuildChatCtrl, FIELDS(ListGuildChatCtrlMeTemplate, ListGuildChatCtrlOthersTemplate),
                 ACTIONS(OnClickShowMore, OnClickSendMessage, OnClickShowStamps));

void GuildChatCtrl::Start() {
  // The hook is added only where the input has none yet, so it is not doubled.
  if (messageInput && !messageInput->Object()->Get<UIInputCustomHook>()) {
    messageInput->Object()->AddComponent<UIInputCustomHook>();
  }
}

void GuildChatCtrl::Init(RecList<GuildMessage> messages, Ref<Label> badge, Ref<SceneObject> badgeObject,
                         std::vector<int> stampIds, std::optional<std::int64_t> unreadAfter) {
  countUnreadAfter = unreadAfter;
  // Stays as it is while the talk is open. The stored time will not do for this, as MarkRead moves
  // it forward as soon as the talk is seen.
  unreadBelowSince = unreadAfter.value_or(Setting::Guild::LastCheckedGuildMessageUnixTime());
  oldestShown.reset();
  guildMessages = std::move(messages);
  // The newest come first.
  guildMessages.resize(RowFeed::Shown(guildMessages.size(), Chat::MAX_LINES, "The guild chat"));
  badgeLabel = std::move(badge);
  badgeObj = std::move(badgeObject);
  guildStampIds = std::move(stampIds);
  // Has to be read before ShowList grows the background, since a cleared list goes back to this
  // height.
  chatBGSpriteHeight = chatBGSprite->Height();
  ShowList(0, DEFAULT_COUNT - 1, false);
  SetFooterActive(std::ssize(guildMessages) > DEFAULT_COUNT);
  stampButton->SetActive(StampGroup::ShowSelectStampButton());
}

void GuildChatCtrl::GrowBackground(float by) { KsCommon::Grow(chatBGSprite, by); }

// Makes rows for startIndex to lastIndex, both included. Without `clear` they join the rows
// already there, as when the footer's button brings the older ones; the unread counts go over the
// whole list either way.
void GuildChatCtrl::ShowList(int startIndex, int lastIndex, bool clear) {
  if (clear) {
    // Comes before the rows are destroyed, so that a filling still under way cannot add rows of
    // the old list to the new one.
    makingRows.Stop();
    for (const Ref<ListGuildChatCtrl>& row : listGuildChatCtrls) {
      if (row) row->Object()->Destroy();
    }
    listGuildChatCtrls.clear();
    chatBGSprite->SetHeight(chatBGSpriteHeight);
  }
  const int first = std::max(startIndex, 0);
  // One past the last row, cut to the list: with 12 messages a lastIndex of 19 gives 12, and a
  // lastIndex of -1 gives 0.
  const int end = std::min(lastIndex + 1, static_cast<int>(std::ssize(guildMessages)));
  // The time given to Init serves the first call only; the exchange empties it, and later calls
  // use the stored time.
  const std::int64_t lastRead =
      std::exchange(countUnreadAfter, std::nullopt).value_or(Setting::Guild::LastCheckedGuildMessageUnixTime());
  std::int64_t lastId = Setting::Home::LastCheckedUserTalkId();
  int unread = 0;
  // Of those, the lines below the rows shown, which the footer's button brings.
  int unreadBelow = 0;
  for (int at = 0; at < std::ssize(guildMessages); ++at) {
    const Rec<GuildMessage>& message = guildMessages[at];
    const std::int64_t created = DateTimeUtil::UnixTime(message->CreatedAt);
    if (!IsMine(*message)) {
      if (created > lastRead) ++unread;
      // The talk in view marks every line read, but one below the rows shown, never shown, has not been seen: the
      // footer counts it until it is, where a stamp sent took the count away with none of them read.
      if (at >= end && created > unreadBelowSince && (!oldestShown || created < *oldestShown)) ++unreadBelow;
    }
    lastId = std::max(lastId, message->Id);
  }
  // Comes after the count, which must compare with what earlier calls showed. A line that was
  // shown and then pushed below the rows by a new message is not older than oldestShown, so it is
  // not counted as unseen.
  for (int at = first; at < end; ++at) {
    const std::int64_t created = DateTimeUtil::UnixTime(guildMessages[at]->CreatedAt);
    oldestShown = oldestShown ? std::min(*oldestShown, created) : created;
  }
  Setting::Home::SetLastCheckedUserTalkId(lastId);
  // The tab's count takes in every line fetched, shown or not: the footer says how many of them wait below.
  if (first == 0) {
    // The footer may still be hidden here, since the callers run SetFooterActive after ShowList,
    // so inactive objects are searched too.
    if (const Ref<Button> more = moreButton->GetInChildren<Button>(Inactive::Include)) {
      more->SetText(unreadBelow > 0 ? Format(UNREAD_BELOW, unreadBelow) : SHOW_MORE);
    }
  }
  // The smaller of the two keeps the range valid: with first at 20 and end at 12 the list is
  // empty.
  const RecList<GuildMessage> shown(guildMessages.begin() + std::min(first, end), guildMessages.begin() + end);
  // Holds its own copy of the rows' messages, so the indices stay right even if AfterSned puts new
  // ones at the front of guildMessages.
  const auto makeRow = [this, shown](std::size_t index) {
    const Rec<GuildMessage>& message = shown[index];
    const Template& source = IsMine(*message) ? ListGuildChatCtrlMeTemplate : ListGuildChatCtrlOthersTemplate;
    const Ref<ListGuildChatCtrl> row = source.Instantiate<ListGuildChatCtrl>(chatTable->Object());
    row->Object()->SetName(Chat::RowName(message->Id));
    row->Init(message);
    listGuildChatCtrls.push_back(row);
    // Each row adds its own height, so the background fits the rows made so far.
    GrowBackground(row->GetHeight());
  };
  makingRows = RowFeed::Fill(this, shown.size(), Chat::MAX_LINES, "The guild chat", makeRow,
                             [this] { chatTable->Reposition(); });

  // Read are the messages of a talk in view, whose tab then counts none. A page that fills its talk behind another
  // tab leaves them unread: they went as read at the page's first showing, and the tab's count fell to the few that
  // came later, none of them read.
  const bool inView = Object()->ActiveInHierarchy();
  if (badgeLabel) badgeLabel->SetText(std::to_string(unread));
  if (badgeObj) badgeObj->SetActive(unread > 0 && !inView);
  if (noMessageTextUI) noMessageTextUI->SetActive(guildMessages.empty());
  if (inView) MarkRead();
}

void GuildChatCtrl::MarkRead() {
  if (!guildMessages.empty()) {
    const Rec<GuildMessage> newest = Seq::MaxBy(guildMessages, [](const auto& m) { return m->CreatedAt; });
    const std::int64_t newestTime = DateTimeUtil::UnixTime(newest->CreatedAt);
    // The stored time only moves forward: a list whose newest message is older than it changes
    // nothing.
    if (newestTime > Setting::Guild::LastCheckedGuildMessageUnixTime()) {
      Setting::Guild::SetLastCheckedGuildMessageUnixTime(newestTime);
    }
  }
  GuildLetter::ReadTalk();
}

void GuildChatCtrl::SetFooterActive(bool isActive) {
  // Without this return, a second call with the same value would add or take away the footer's
  // height again.
  if (moreButton->ActiveSelf() == isActive) return;
  GrowBackground(isActive ? FOOTER_HEIGHT : -FOOTER_HEIGHT);
  moreButton->SetActive(isActive);
  chatTable->Reposition();
}

void GuildChatCtrl::OnClickShowMore() {
  // Remembered so that AfterSned, when it rebuilds the rows, shows the long list again instead of
  // folding it back to DEFAULT_COUNT.
  showMaxMessages = true;
  ShowList(DEFAULT_COUNT, Chat::MaxTalkCount() - 1, false);
  SetFooterActive(false);
}

void GuildChatCtrl::OnClickSendMessage() {
  // Trimmed first, so a text of nothing but blanks brings the alert and is not sent.
  const std::string text = Trim(messageInput->Value().Typed());
  if (text.empty()) {
    KsDialogManager::ShowAlertDialog(Chat::EMPTY_TEXT);
    return;
  }
  // The first 0 stands where OnPostStamp passes a stamp's id; that method in turn sends an empty
  // text.
  MyGuildsApi::Message(text, 0, 0, Chat::MaxTalkCount(), Bind(this, &GuildChatCtrl::OnTextSent));
}

void GuildChatCtrl::OnTextSent(const Data& answer) {
  // The input is cleared on the answer and not on the tap, so the text stays in place while the
  // request is under way.
  messageInput->ClearSent();
  AfterSned(answer);
}

void GuildChatCtrl::OnClickShowStamps() {
  std::function<void(Rec<Stamp>)> onPost = Bind(this, &GuildChatCtrl::OnPostStamp);
  PopupManager::CreatePopup<StampPopup>({.onPost = std::move(onPost), .guildStampIds = guildStampIds});
}

void GuildChatCtrl::OnPostStamp(const Rec<Stamp>& stamp) {
  MyGuildsApi::Message("", stamp->Id, 0, Chat::MaxTalkCount(), Bind(this, &GuildChatCtrl::OnStampSent));
}

void GuildChatCtrl::OnStampSent(const Data& answer) {
  AfterSned(answer);
  scrollViewResetPosition();
}

// Takes in the messages of an answer. When it brings nothing new the rows stay as they are, but
// the view still goes back to its start and the talk is marked read.
void GuildChatCtrl::AfterSned(const Data& answer) {
  if (const RecList<GuildMessage> sent = AnswerOf<MyGuildsApi::GuildMessagesAnswer>(answer)->Messages; !sent.empty()) {
    int inserted = 0;
    for (const Rec<GuildMessage>& message : sent) {
      // An answer may repeat messages already held; these are skipped. Each new one goes to the
      // front, so an answer of A, then B, leaves B before A.
      if (Seq::Contains(guildMessages, message)) continue;
      guildMessages.insert(guildMessages.begin(), message);
      ++inserted;
    }
    // The talk shows no more than its newest lines, however many messages are sent while it stays open.
    const auto kept = static_cast<std::size_t>(std::max(Chat::MaxTalkCount(), DEFAULT_COUNT));
    if (guildMessages.size() > kept) guildMessages.resize(kept);
    // New messages at the front shift every index, so the rows are cleared and made again from 0.
    if (inserted > 0 && showMaxMessages) {
      ShowList(0, Chat::MaxTalkCount() - 1, true);
      SetFooterActive(false);
    } else if (inserted > 0) {
      ShowList(0, DEFAULT_COUNT - 1, true);
      SetFooterActive(std::ssize(guildMessages) > DEFAULT_COUNT);
    }
  }
  scrollViewResetPosition();
  GuildLetter::ReadTalk();
}

void GuildChatCtrl::scrollViewResetPosition() {
  if (scrollView) scrollView->ResetPosition();
}

}  // namespace olvane
