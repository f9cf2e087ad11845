/*
 * Slides a frame into view, runs the newest unseen guild message through it and slides it out
 * again. Messages come in with the first answer and with each later sync, and both go through
 * MarqueeMessage, which keeps one waiting message and starts the player if it is idle. A message
 * that arrives during play is picked up by the running loop.
 */
#include "home/hud/home_marquee_ctrl.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/animation/tweener.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "model/core/answer.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_user.h"
#include "model/guild/stamp.h"
#include "model/preferences/setting_home.h"

namespace olvane {
namespace {

constexpr Vec3 FRAME_IN{0, 0, 0};
constexpr Vec3 FRAME_OUT{0, 80, 0};
constexpr Vec3 messageFristPosition{400, 10, 0};
constexpr Vec3 messageStopPosition{-354, 10, 0};
constexpr Vec3 messageOutFramePosition{-1100, 10, 0};
constexpr float IN_FRAME_WAIT_TIME = 0.4f;
constexpr float MOVE_IN_TIME = 0.4f;
constexpr float MESSAGE_WAIT_TIME = 3;
constexpr float OUT_MESSAGE_TIME = 5;
// Seconds for each unit of the text's width, so that a short message makes room sooner.
constexpr float MOVE_OUT_TIME_RATE = 0.0072f;
constexpr int MAX_MARQUEE_LENGTH = 25;
constexpr char MESSAGE_FORMAT[] = "[fff55b]{0}[-][ffffff]：{1}[-]";

std::string TickerText(const GuildMessage& message) {
  // The sender may have left the guild since.
  const Rec<GuildUser> sender = message.GuildUser();
  const PlayerText name = sender ? sender->Label : PlayerText();
  // A missing stamp id and an id of 0 both mean a text message.
  if (message.StampId.value_or(0) == 0)
    return Format(MESSAGE_FORMAT, name, MarqueeLine(message.Text, MAX_MARQUEE_LENGTH));
  const Rec<Stamp> stamp = Stamp::Find(message.StampId);
  return stamp ? Format(MESSAGE_FORMAT, name, stamp->Label) : "";
}

}  // namespace

DEFINE_COMPONENT(HomeMarqueeCtrl);

Routine HomeMarqueeCtrl::AfterInit(Rec<HomeApi::InitAnswer> home) {
  MarqueeMessage(home->LatestGuildMessage);
  co_await NextFrame();
}

void HomeMarqueeCtrl::PostSync(const Data& data) {
  MarqueeMessage(AnswerOf<HomeApi::GetItemsAnswer>(data)->LatestGuildMessage);
}

void HomeMarqueeCtrl::MarqueeMessage(const RecList<GuildMessage>& messages) {
  for (const Rec<GuildMessage>& message : messages) {
    // The saved id rises with each message taken, so a message is not taken twice. Of 5, 6 and 7
    // arriving together only 7 is shown, as each replaces the one waiting while the frame slides
    // in.
    if (message->Id <= Setting::Home::LastCheckedUserTalkId()) continue;
    Setting::Home::SetLastCheckedUserTalkId(message->Id);
    nextMessage = message;
    if (!isPlayMarquee) playMarqueeImpl();
  }
}

Routine HomeMarqueeCtrl::playMarqueeImpl() {
  isPlayMarquee = true;
  TweenPosition::Begin(marquee, IN_FRAME_WAIT_TIME, FRAME_IN);
  co_await Seconds(IN_FRAME_WAIT_TIME);

  const Ref<SceneObject> text = messageText->Object();
  while (nextMessage) {
    updateMessageText();
    text->SetLocalPosition(messageFristPosition);
    TweenPosition::Begin(text, MOVE_IN_TIME, messageStopPosition);
    co_await Seconds(MESSAGE_WAIT_TIME);
    TweenPosition::Begin(text, OUT_MESSAGE_TIME, messageOutFramePosition);
    // The text leaves over 5 seconds, but the next one need not wait that long: a width of 300
    // gives 300 * 0.0072 = 2.16 seconds. From a width of about 694 on, the full 5 seconds apply.
    co_await Seconds(std::min(messageText->Width() * MOVE_OUT_TIME_RATE, OUT_MESSAGE_TIME));
  }
  // No wait lies between the loop's last test and this line, so a message cannot arrive unnoticed
  // in between.
  isPlayMarquee = false;
  TweenPosition::Begin(marquee, IN_FRAME_WAIT_TIME, FRAME_OUT);
}

// Taking the message empties the slot, which is what lets the loop in playMarqueeImpl end.
void HomeMarqueeCtrl::updateMessageText() { messageText->SetText(TickerText(*std::exchange(nextMessage, nullptr))); }

}  // namespace olvane
