/*
 * Moves the battle's chat from the shared guild state into a table of rows, and sends the player's
 * own lines and stamps. Each tick takes at most one message, makes a row for it, fills it, drops
 * an old row when over the limit, and then fits the footer and the background to the result.
 * Sending adds no row itself: rows are made only from the messages that the state holds.
 */
#include "guildbattle/live/chat_log_ctrl.h"

#include <algorithm>
#include <limits>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/date_time_util.h"
#include "framework/time_texts.h"
#include "framework/transform_util.h"
#include "guild/stamp/screens.h"
#include "guildbattle/live/footer_ctrl.h"
#include "model/guild/guild_letter.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/guild/stamp.h"
#include "model/guild/stamp_group.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/masters/global_setting.h"
#include "model/preferences/setting.h"
#include "model/preferences/setting_home.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr float READ_SCROLL_Y = 85;
constexpr float FRAME_PAD = 15;
constexpr float BG_TOP = 100;
constexpr int SENT_SOUND = 16;
constexpr float ROW_MIN_HEIGHT = 100;
constexpr float ROW_PAD = 56;

// A line that was sent with "\\n" for its breaks, still as typed. In one pass, as another player's line may be long.
PlayerText WithLineBreaks(const PlayerText& line) { return PlayerText(Replace(line.Typed(), "\\n", "\n")); }

bool IsStamp(const GuildMessage& message) { return message.StampId && *message.StampId > 0; }

}  // namespace

DEFINE_COMPONENT(ChatLogCtrl, FIELDS(ChatContentTemplate), ACTIONS(ShowChat, SendChatMessage, OnClickShowStamps));

void ChatLogCtrl::Awake() { ChatLogBadge->SetActive(false); }

void ChatLogCtrl::Init() {
  // The button needs both the stamp group's consent and a popup template that can be found.
  stampButton->SetActive(StampGroup::ShowSelectStampButton() && Template::Find(ScreenOf<StampPopup>::PATH));
}

void ChatLogCtrl::AlwaysUpdate() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Ref<FooterCtrl> footer = Object()->Get<FooterCtrl>();
  // The newest message stands at the top of the open tab, so the tab never marks it as unread there.
  const bool chatShown = footer && footer->FooterStatus == FooterCtrl::FOOTER_STATUS::Chat;
  // Counted from the battle's first message, of which the state keeps only the newest.
  lastIndex = std::max(lastIndex, state->MessagesLetGo);
  // With 40 messages let go and an index of 35, the index jumps to 40, which is place 0 of those
  // kept. One message is taken per call, so a backlog appears over several ticks.
  if (lastIndex - state->MessagesLetGo < std::ssize(state->Messages)) {
    const Rec<GuildMessage> message = state->Messages[lastIndex - state->MessagesLetGo];
    // A message without a guild user gets no row, as filling one reads the sender; the index still
    // moves past it.
    if (message->GuildUser()) {
      const std::int64_t at = DateTimeUtil::UnixTime(message->CreatedAt);
      // Only a message later than the last noted time touches the badge. One with an equal or
      // earlier time still gets its row.
      if (at > state->LastMessageUnixTime) {
        state->UpdateLastMessageUnixTime(at);
        ChatLogBadge->SetActive(!chatShown);
      }
      ShowChatMessage(message);
    }
    ++lastIndex;
  }
  if (chatShown) ChatLogBadge->SetActive(false);
  if (chatShown && footer->ScrollY() > READ_SCROLL_Y) GuildLetter::ReadTalk();
}

void ChatLogCtrl::ShowChatMessage(const Rec<GuildMessage>& message) {
  // Moves forward only, so an older message shown later does not lower the mark.
  if (message->Id > Setting::Home::LastCheckedUserTalkId()) Setting::Home::SetLastCheckedUserTalkId(message->Id);
  const Ref<SceneObject> content = ChatContentTemplate.Instantiate(Table->Object());
  int height = 0;
  // The height stays 0 for a stamp, since the row then takes it from the stamp's own size.
  if (!IsStamp(*message)) {
    CalcMessageHeightLabel->SetText(WithLineBreaks(message->Text));
    height = static_cast<int>(CalcMessageHeightLabel->PrintedSize().y);
  }
  setContent(content, message, height);
  const int limit = GlobalSetting::instance()->MaxBattleTalkCount;
  // With a limit of 50, the 52nd child triggers a removal. The second to last child goes, and the
  // last one stays. Each call adds one row, so removing one is enough to hold the count.
  if (Table->Object()->ChildCount() > limit + 1) {
    const auto children = TransformExt::GetChildren(Table->Object(), true);
    const Ref<SceneObject> oldest = children[children.size() - 2];
    // Taken out of the table before it is destroyed, so that the repositioning below does not lay
    // it out.
    oldest->SetParent(Table->Object()->Parent());
    oldest->Destroy();
  }
  // Must come before the stretch, which reads where the last child stands.
  Table->Reposition();
  if (const auto footer = Object()->Get<FooterCtrl>()) footer->UpdateHeight();
  Stretch();
}

void ChatLogCtrl::setContent(const Ref<SceneObject>& content, const Rec<GuildMessage>& message, int textHeight) {
  // Subtracting the id makes newer messages sort first by name: id 8 ends in 5799, id 7 in 5800.
  // The zeros give all names 24 digits, so their text order matches their number order.
  content->SetName(Format("{0:000000000000000000000000}", std::numeric_limits<std::int64_t>::max() - message->Id));
  const bool mine = message->UserId == User::Me()->Id;
  const Ref<SceneObject> bubble = content->Find(mine ? "CommentPlayer" : "CommentOther");
  content->Find(mine ? "CommentOther" : "CommentPlayer")->SetActive(false);
  bubble->SetActive(true);
  const Rec<GuildUser> sender = message->GuildUser();
  if (sender->LeaderCard()) {
    ImageDownloadManager::LoadTexture(sender->LeaderCard(), CARD_PING_TYPE::FaceUp,
                                      bubble->Find("Face")->Get<Picture>());
  }
  bubble->FindById("Name")->Get<Label>()->SetText(sender->Label);
  bubble->FindById("Rookie")->SetActive(sender->IsRookie);  // before the name, in its row
  bubble->Find("Time")->Get<Label>()->SetText(Extentions::MomentText(message->CreatedAt.ToLocalTime(), "H:mm"));
  const Ref<SceneObject> stamp = bubble->Find("Stamp");
  if (IsStamp(*message)) {
    bubble->Find("Frame")->SetActive(false);
    bubble->Find("Comment")->SetActive(false);
    if (message->Stamp()) ImageDownloadManager::LoadTexture(message->Stamp(), stamp->Get<Picture>());
    const float rate = Setting::GameSetting::IsStampSizeSmall() ? Setting::GameSetting::STAMP_SMALL_SIZE_RATE : 1;
    // Scaled before the height is read, so that the row fits the size shown.
    stamp->SetSize(stamp->Size() * rate);
    // A stamp 140 high gives 125 here, and a row of 125 + 56 = 181.
    textHeight = static_cast<int>(stamp->Size().y) - static_cast<int>(FRAME_PAD);
  } else {
    stamp->SetActive(false);
    bubble->Find("Comment")->Get<Label>()->SetText(WithLineBreaks(message->Text));
    // Text 30 high gets a frame of 45, and its row is raised from 86 to the minimum of 100.
    bubble->Find("Frame")->Get<Sprite>()->SetHeight(static_cast<float>(textHeight) + FRAME_PAD);
  }
  // The table measures the message by its root.
  content->SetHeight(std::max(ROW_MIN_HEIGHT, static_cast<float>(textHeight) + ROW_PAD));
}

void ChatLogCtrl::Stretch() {
  const auto children = TransformExt::GetChildren(Table->Object(), true);
  if (children.empty()) return;
  // A last child at y -400 asks for a background of 500; the minimum height applies when the rows
  // need less.
  const float wanted = BG_TOP - static_cast<float>(static_cast<int>(children.back()->LocalPosition().y));
  BG->SetHeight(std::max(wanted, MIN_FRAME_HIGHT));
}

void ChatLogCtrl::ShowChat() { chatInput->Focus(); }

void ChatLogCtrl::OnClickShowStamps() {
  const std::function<void(Rec<Stamp>)> onPost = Bind(this, [this](Rec<Stamp> stamp) { OnPostStamp(stamp); });
  PopupManager::CreatePopup<StampPopup>(
      {.onPost = onPost, .guildStampIds = GuildDataManager::Instance()->GuildStampIds});
}

Routine ChatLogCtrl::sendMessageImpl(Rec<Stamp> stamp) {
  const std::int64_t stampId = stamp ? stamp->Id : 0;
  // A stamp goes out with empty text, so a line still being typed is neither sent nor cleared with
  // it.
  const std::string text = stampId < 1 ? chatInput->Value().Typed() : "";
  if (text.empty() && stampId == 0) co_return;
  const Data answer = co_await MyGuildsApi::Message(text, stampId, std::nullopt, std::nullopt);
  // On an error the typed line stays in the input, and no sound plays.
  if (ApiCommon::CarriesErrors(answer)) co_return;
  // The component may be gone once the request returns, so the input is touched only while it is
  // alive.
  if (stampId == 0 && Alive()) chatInput->ClearSent();
  AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, SENT_SOUND);
}

}  // namespace olvane
