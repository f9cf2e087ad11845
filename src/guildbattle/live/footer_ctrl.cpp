/*
 * Switches the battle footer between its log and its chat, and keeps the frame tall enough for the
 * list on show. Both tab actions go through Show, which sets FooterStatus first because
 * CurrentTable reads it to pick the table that is repositioned and measured. Init shows the log,
 * then starts a loop that compares the scroll offset with a threshold to show or hide the button
 * back to the top.
 */
#include "guildbattle/live/footer_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/sprite.h"
#include "guildbattle/live/battle_log_ctrl.h"
#include "guildbattle/live/chat_log_ctrl.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr float FRAME_TOP = 300;

}  // namespace

DEFINE_COMPONENT(FooterCtrl, ACTIONS(EnableBattleLog, EnableChat, OnClickScrollTopButton));

void FooterCtrl::Init() {
  EnableBattleLog();
  // Set after the first tab is shown, so the opening choice makes no click sound while later
  // switches do.
  inited = true;
  ScrollTopButton();
}

Ref<Table> FooterCtrl::CurrentTable() const {
  return FooterStatus == FOOTER_STATUS::Chat ? ChatLogTable : BattleLogTable;
}

void FooterCtrl::Show(bool chat) {
  FooterStatus = chat ? FOOTER_STATUS::Chat : FOOTER_STATUS::BattleLog;
  ChatRoot->SetActive(chat);
  BattleLogRoot->SetActive(!chat);
  CurrentTable()->Reposition();
  Frame->Object()->SetLocalScale({chat ? -1.0f : 1.0f, 1, 1});
  if (inited) AudioManager::PlayUiSE(UI_SE::OK);
  TextTalkOn->SetActive(chat);
  TextTalkOff->SetActive(!chat);
  TextLogOn->SetActive(!chat);
  TextLogOff->SetActive(chat);
  UpdateHeight();
}

void FooterCtrl::EnableBattleLog() { Show(false); }

void FooterCtrl::EnableChat() {
  Show(true);
  if (const auto chat = Object()->Get<ChatLogCtrl>()) chat->Stretch();
  if (const auto log = Object()->Get<BattleLogCtrl>()) log->Init();
}

void FooterCtrl::UpdateHeight() {
  const Ref<Table> table = CurrentTable();
  if (table->Object()->ChildCount() == 0) return;
  const auto rows = table->Object()->Children();
  const Ref<SceneObject> last = rows.back();
  // Rows lie at falling y: a last row at -450.7 is cut to -450 and asks for 300 + 450 = 750. The
  // frame is only raised here, so a shorter list leaves it as it was.
  const float wanted = FRAME_TOP - static_cast<float>(static_cast<int>(last->LocalPosition().y));
  if (Frame->Height() < wanted) Frame->SetHeight(wanted);
}

Routine FooterCtrl::ScrollTopButton() {
  while (true) {
    const float y = ScrollY();
    if (y > SCROLL_TOP_BUTTTON_DISPLAY_THRESHOLD_HEIGHT && !scrollTopButtonObj->ActiveSelf()) {
      scrollTopButtonObj->SetActive(true);
      scrollTopButtonAnimator->Play(KEY_BUTTON_ANIM_START);
    } else if (y <= SCROLL_TOP_BUTTTON_DISPLAY_THRESHOLD_HEIGHT && scrollTopButtonObj->ActiveSelf()) {
      scrollTopButtonAnimator->Play(KEY_BUTTON_ANIM_END);
      // The object stays active for this wait, since hiding it at once would cut the closing
      // animation off.
      co_await Seconds(WAIT_TIME_BUTTON_ANIM_END);
      scrollTopButtonObj->SetActive(false);
    }
    co_await NextFrame();
  }
}

float FooterCtrl::ScrollY() const { return scrollRootUIScrollView->Position().y; }

void FooterCtrl::OnClickScrollTopButton() {
  scrollTopButtonObj->SetActive(false);
  scrollRootUIScrollView->ResetPosition();
}

}  // namespace olvane
