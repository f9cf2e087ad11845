/*
 * Carries the player from the tap on the start to the tutorial or the home, as one chain of
 * awaited steps held in `startUp`. A player without a key is registered; one with a key, or with a
 * chosen id, has the data reloaded, the terms confirmed and the initial card assigned. Both
 * branches then open a session and download. A failed step ends the chain, and the title offers
 * the start again. Before asking for the next scene the chain calls `HandOver`, which keeps the
 * title closed after the chain itself has ended.
 */
#include <memory>

#include "assets/image_download_manager.h"
#include "common/notifications/notification_manager.h"
#include "engine/content/asset_bundle.h"
#include "engine/scene/clock.h"
#include "framework/ks_strings.h"
#include "home/screens.h"
#include "model/account/init_api.h"
#include "model/account/users_api.h"
#include "model/analytics/analytics_manager.h"
#include "model/core/answer.h"
#include "model/core/data_manager.h"
#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "net/user_key_util.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/account/privacy_policy_confirm_popup.h"
#include "startup/account/screens.h"
#include "startup/title/title_page.h"
#include "store/purchase/purchase_manager.h"

namespace olvane {
namespace {

constexpr float PAUSE_BEFORE_HOME = 0.4f;

}  // namespace

// The blocker is down for a frame between two steps, and a tap in that frame must not start a second chain; nor may
// one after the chain has handed the game to the tutorial or the home, which are still on their way.
void TitlePage::BeginStartUp(bool idSelected) {
  if (!IsStarting()) startUp = normalStartImpl(idSelected);
}

Routine TitlePage::normalStartImpl(bool idSelected) {
  // The mark is set after the clearing, so a game closed between the two clears again instead of
  // keeping the old bundles.
  if (!Setting::User::OldAssetsDeleted()) {
    AssetBundleCache::Clear();
    Setting::User::SetOldAssetsDeleted(true);
  }
  UserKeyUtil::SaveUserKeyInPrivatePathIfNeeded();
  // The condition covers both parts of the `||`: a chosen id takes the returning branch even when
  // no key is stored.
  co_await (idSelected || UserKeyUtil::ExistsUserKey() ? StartAsReturningPlayer(idSelected) : StartAsNewPlayer());
}

Routine TitlePage::StartAsNewPlayer() {
  AnalyticsManager::TrackEvent(KsConst::Attribution::LAUNCH, KsConst::Attribution::USER_ID, "0");
  if (!co_await userRegister()) co_return;
  // Called while this routine still runs. Once it has ended, the flag alone keeps a second start
  // out until the tutorial's page change begins.
  HandOver();
  TutorialManager::StartTutorial(isTutorialSkip);
}

Coroutine<bool> TitlePage::userRegister() {
  const Data answer = co_await UsersApi::TutorialStart2(UsersApi::OSType::And);
  // An answer with an error is not read at all; it becomes a missing key and shares the error
  // dialog with a malformed one.
  const std::optional<std::string> key =
      ApiCommon::HasError(answer) ? std::nullopt : AnswerOf<UsersApi::TutorialStartAnswer>(answer)->Key;
  if (!key || !UserKeyUtil::IsKey(*key)) {
    KsDialogManager::ShowAlertDialog(KsStrings::TITLE_CONNECTION_ERROR_MESSAGE);
    co_return false;
  }
  // Stored before the session and the download. If the download then fails, the next start finds
  // the key and goes on with this account instead of registering another.
  UserKeyUtil::SetUserKey(*key);
  co_await OpenSession();
  AnalyticsManager::UsageStartSession();
  AnalyticsManager::UsageTrackEvent(AnalyticsManager::TutorialStatus::BeforeDlStart);
  co_return co_await downloadInitialResources();
}

Routine TitlePage::StartAsReturningPlayer(bool idSelected) {
  const Data answer = co_await DataManager::Instance()->RequestReloadData();
  // The steps below use `User::Me()` without a check, so a reload that brought no player ends the
  // chain here.
  if (ApiCommon::HasError(answer) || !User::Me()) co_return;
  if (!co_await ConfirmTerms(answer)) co_return;
  if (!co_await AssignInitialCard()) co_return;
  co_await OpenSession();
  if (!co_await downloadInitialResources()) co_return;

  // A chosen id goes to the home even with its tutorial unfinished; others resume the tutorial
  // first.
  if (!idSelected && !User::Me()->IsTutorialFinished()) {
    HandOver();
    TutorialManager::StartTutorial(isTutorialSkip);
  } else {
    co_await EnterHome(AnswerOf<InitApi::ReloadAnswer>(answer)->JustKicked.value_or(false));
  }
}

// Takes the answer by value, so the coroutine owns its copy while it waits for the player.
Coroutine<bool> TitlePage::ConfirmTerms(Data answer) {
  const Rec<InitApi::ReloadAnswer> terms = AnswerOf<InitApi::ReloadAnswer>(answer);
  // An answer without `TosAgree` counts as agreed, and no popup is shown.
  if (terms->TosAgree.value_or(true)) co_return true;

  // Shared with the popup's callback, so the flag stays valid for whichever of the two lives
  // longer. It remains false unless `onAgreed` runs, which is how a popup that vanished is told
  // from an agreement.
  const auto agreed = std::make_shared<bool>(false);
  const Ref<SceneObject> popup = PopupManager::CreatePopup<PrivacyPolicyConfirmPopup>(
      {.message = terms->TosMsg.value_or(""), .version = terms->TosVersion.value_or(0), .onAgreed = [agreed] {
         *agreed = true;
       }});
  // Leaving to read the terms destroys the popup too, and so does whatever puts every popup away (a link, a change
  // of page). Neither is an agreement: the chain ends, and the next start asks again.
  co_await While([&] { return popup || PageManager::IsLoading(); });
  co_return *agreed;
}

// False only if the request fails. A finished tutorial, or a `TutorialUrOrb` already there, needs
// no request.
Coroutine<bool> TitlePage::AssignInitialCard() {
  if (User::Me()->IsTutorialFinished() || User::TutorialUrOrb()) co_return true;
  if (!ApiCommon::HasError(co_await UsersApi::TutorialAssignInitialCard())) co_return true;
  KsDialogManager::ShowAlertDialog(KsStrings::TITLE_CONNECTION_ERROR_MESSAGE);
  co_return false;
}

// Returns nothing, so the callers go on to the download whatever came of these two steps.
Routine TitlePage::OpenSession() {
  co_await InitApi::SessionReissue();
  const BlockHold block;
  co_await Ended(PurchaseManager::PreParePurchase());
}

Routine TitlePage::EnterHome(bool justKicked) {
  StartLocalNotifications();
  StartRegisterPushNotifications();

  {
    // Both holds end with this block, before the page change is asked for.
    const LoadingHold loading(LoadingType::LoadingSmall, true);
    const BlockHold block;
    // The pause before home passes while the thumbnails load.
    const double pauseEnds = Clock::Time() + PAUSE_BEFORE_HOME;
    co_await LoadThumbImages();
    ImageDownloadManager::DeleteBannerDirectroy();
    // Waits for the rest of the pause only: thumbnails that took 0.1 seconds leave 0.3 to wait,
    // and ones that took 0.9 leave none.
    co_await Until([&] { return Clock::Time() >= pauseEnds; });
  }

  AnalyticsManager::TrackEvent(KsConst::Attribution::LAUNCH);
  // Precedes `GoScene`, so there is no moment in which the title would offer a start again.
  HandOver();
  PageManager::GoScene<HomeQuestPage>({.fromTitle = {.IsGuildResign = justKicked}},
                                      {.refreshType = REFRESH_TYPE::Force});
  AnalyticsManager::UsageStartSession();
  AnalyticsManager::UsageTrackEventNotificationPermission();
}

// Loads the three groups one after another. Without a player it loads nothing, and the home is
// entered all the same.
Routine TitlePage::LoadThumbImages() {
  const Rec<User> me = User::Me();
  if (!me) co_return;
  const auto unitsOf = [](const auto& owned) {
    RecList<IUnit> units;
    for (const auto& one : owned) {
      // An owned record whose unit is not found is left out, so the loader gets no null entries.
      if (one->Unit()) units.push_back(one->Unit());
    }
    return units;
  };
  co_await ImageDownloadManager::LoadTextures(unitsOf(me->UserCards()), CARD_PING_TYPE::Combined);
  co_await ImageDownloadManager::LoadTextures(unitsOf(me->UserBeasts()), BEAST_PING_TYPE::Combined);
  co_await ImageDownloadManager::LoadTextures(Item::ItemsHasIcon(), ICON_PING_TYPE::Small);
}

// Called on the way to the home alone, so a player sent to the tutorial gets no notifications set
// up by this start.
void TitlePage::StartLocalNotifications() {
  NotificationManager::UpdateGuildBattleLocalNotifications();
  NotificationManager::UpdateDragonGuerrillaNotifications();
  NotificationManager::UpdateMonthlyPackNotifications();
}

void TitlePage::StartRegisterPushNotifications() { NotificationManager::RegisterDeviceForPushNotification(); }

}  // namespace olvane
