/*
 * Shows the result of the tutorial battle and takes the player on to the choice of a guild. Init
 * fills in the names and pictures. OnUserRegister then downloads the resources, reports the
 * tutorial as finished and changes the scene. A failed download or report brings the prompt back,
 * so the player can start the same path again.
 */
#include "startup/tutorial/tutorial_result_page.h"

#include <optional>

#include "assets/image_download_manager.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "guild/tutorial/screens.h"
#include "model/account/users_api.h"
#include "model/analytics/analytics_manager.h"
#include "model/owned/user_card.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/download/download_progress_ctrl.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

using TutorialStatus = AnalyticsManager::TutorialStatus;

Routine GoToGuildChoice() {
  return PageManager::GoScene<TutorialGuildPage>(
      {.changeScene = true}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = false, .addHistory = true});
}

}  // namespace

DEFINE_COMPONENT(TutorialResultPage, ACTIONS(OnUserRegister));

Routine TutorialResultPage::Init(Params param) {
  const Rec<User> me = User::Me();
  PlayerLabel->SetText(me->Label);
  // Without an orb the page still opens, and its picture is left as it was; the same holds for the
  // best card below.
  if (const Rec<UserCard> orb = User::TutorialUrOrb()) {
    co_await ImageDownloadManager::LoadTexture(orb->Card(), CARD_PING_TYPE::Face512, PlayerCardTexture);
  }
  if (const Rec<Card> best = Card::Find(TutorialManager::MVP_BACK_CARD_ID)) {
    BackCardLabel->SetText(best->Label);
    co_await ImageDownloadManager::LoadTexture(best, CARD_PING_TYPE::Face512, BackCardTexture);
  }
}

Routine TutorialResultPage::OnUserRegister() {
  HidePrompt();
  // Kept in an optional so that the hold can be dropped as soon as the download ends, before the
  // coroutine itself does.
  std::optional<BlockHold> block(std::in_place);
  AudioManager::CancelDownloading();
  co_await NextFrame();

  const Coroutine<bool> download = downloadProgressCtrl->DownloadResources(false, false);
  // True only if the download had already ended with success when the call returned. That logs
  // AfterDlAlreadyFinished alone; a download that takes time logs AfterDlStart and, on success,
  // AfterDlFinished. One that fails at once also counts as started.
  const bool wasComplete = !download.IsRunning() && download.Value();
  AnalyticsManager::UsageTrackEvent(wasComplete ? TutorialStatus::AfterDlAlreadyFinished
                                                : TutorialStatus::AfterDlStart);
  const bool downloaded = co_await download;
  block.reset();
  if (!downloaded) co_return ShowPrompt();
  if (!wasComplete) AnalyticsManager::UsageTrackEvent(TutorialStatus::AfterDlFinished);

  // A player who is already in a guild skips the finishing request and goes straight on.
  if (User::Me()->IsGuildJoined()) co_return co_await GoToGuildChoice();
  if (ApiCommon::HasError(co_await UsersApi::FinishTutorial2())) co_return ShowPrompt();
  co_await GoToGuildChoice();
}

void TutorialResultPage::ShowPrompt() { Prompt->SetActive(true); }

void TutorialResultPage::HidePrompt() { Prompt->SetActive(false); }

}  // namespace olvane
