/*
 * Runs the title scene itself: its art and labels, the buttons it offers, and the dialogs for
 * account transfer, cache clearing and the storage permission. `Update` decides anew each frame,
 * from `IsStarting`, whether the prompt and the transfer and cache buttons are shown. The start
 * chain ends before the page change it asked for has begun, so `HandOver` raises a flag that keeps
 * the title closed in between. `FollowHandOver`, polled from `Update`, drops that flag once the
 * change is over or has failed to come.
 */
#include "startup/title/title_page.h"

#include "engine/content/asset_bundle.h"
#include "engine/controls/input.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "framework/singleton_ui_root.h"
#include "framework/web_page_urls.h"
#include "model/analytics/analytics_manager.h"
#include "model/campaigns/collabo.h"
#include "model/core/data_manager.h"
#include "model/core/model_loader.h"
#include "net/api_common.h"
#include "net/app_version.h"
#include "net/user_key_util.h"
#include "shell/application/application_manager.h"
#include "shell/application/application_util.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/download/download_progress_ctrl.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/web/screens.h"
#include "startup/permissions/android_runtime_permission_requester.h"

namespace olvane {
namespace {

using Requester = AndroidRuntimePermissionRequester;
constexpr auto STORAGE = Requester::Permission::WRITE_EXTERNAL_STRAGE;
// The tutorial takes a second or two to begin its first page change; the home begins its own at once.
constexpr double HAND_OVER_SECONDS = 10;

}  // namespace

DEFINE_COMPONENT(TitlePage,
                 ACTIONS(NormalStart, OnClickTransfer, OnClickClearCache, OnClickAppInfo, SelectUrl, ShowInputUrl,
                         ShowInputSuffixUrl, ShowInputUserId, SubmitInputUrl, SubmitInputSuffixUrl, SubmitInputUserId,
                         OnClickDebugLoginButton, SelectUserIdAndStart, ForceTutorialStart, OnClickTutorialSkipStart,
                         DeleteKeyChain));

std::string TitlePage::bgm() const { return AudioManager::BGM::Title; }

float TitlePage::BgTextureHeight() const { return bgTexture->Object()->Size().y; }

void TitlePage::Awake() {
  AnalyticsManager::Init();
  AnalyticsManager::TrackUrlScheme();
  ShowUrlPatterns();
}

void TitlePage::Start() {
  if (ApplicationUtil::IsLongHeightScreen()) FitTallScreen();
  StartBGM();
  Collabo::SchemeSave();
  versionLabel->SetText("ver. " + ApplicationUtil::GetAppVersion());
  ShowDevelopmentControls();
  // Shows the button just to a player who has been asked and has not granted. Before the first
  // question it stays hidden, since `AskForStorageOnce` puts that question during the start.
  infoButtonObj->SetActive(Requester::IsPermissionAlreadyRequested(STORAGE) &&
                           !Requester::IsPermissionGranted(STORAGE));
  Debug::Log("finished showing the title >> TitlePage");
}

// TAP TO START and the title's buttons stood through the download and the seconds after it, in which the tutorial or
// the home was made ready, and the blocker took the taps that they asked for.
void TitlePage::Update() {
  // Comes before `IsStarting` is read, so a hand-over that ends in this frame brings the buttons
  // back in this frame.
  FollowHandOver();
  const bool offered = !IsStarting();
  for (const Ref<SceneObject>& control :
       {Ref<SceneObject>(prompt), Ref<SceneObject>(transferButtonObj), Ref<SceneObject>(cacheClearButtonObj)}) {
    control->SetActive(offered);
  }
}

// The three spans overlap: `HandOver` is called while `startUp` still runs, and its flag holds
// until loading has been seen. `BeginStartUp` relies on the same test to refuse a second start.
bool TitlePage::IsStarting() const { return startUp.IsRunning() || handedOver || PageManager::IsLoading(); }

void TitlePage::HandOver() {
  handedOver = true;
  handOverLoads = false;
  handedOverAt = Clock::Time();
}

void TitlePage::FollowHandOver() {
  if (!handedOver) return;
  // Loading must be seen once before its end counts. Handed over at 100 with no load, the flag
  // drops once the clock passes 110; with a load from 102 to 130, it drops at the first update
  // after 130.
  if (PageManager::IsLoading()) {
    handOverLoads = true;
  } else if (handOverLoads || Clock::Time() - handedOverAt > HAND_OVER_SECONDS) {
    handedOver = false;
  }
}

// Must run once for each title, because the shifts below add to the current positions and a second
// run would move the controls again.
void TitlePage::FitTallScreen() {
  // Taken before the loop, which resizes the very texture that `BgTextureHeight` measures. A root
  // height of 1500 over a texture height of 1000 gives 1.5, and a picture at y -200 then goes to
  // -300, so the figures keep their places on the background.
  const float scale = ApplicationUtil::HeightForUiRoot() / BgTextureHeight();
  for (const Ref<SceneObject>& art :
       {bgTexture->Object(), Ref<SceneObject>(heroSprite), Ref<SceneObject>(dragonSprite)}) {
    art->SetSize(art->Size() * scale);
    art->SetLocalPosition(art->LocalPosition() * scale);
  }

  const float excess = ApplicationUtil::HalfExcessHeightRemoveOutSafeArea();
  const auto lift = [](const Ref<SceneObject>& object, float by) { object->SetLocalY(object->LocalPosition().y + by); };
  // The bottom controls and the version label move opposite ways: an excess of 60 parts them by
  // 120.
  lift(copyrightObj, -excess);
  lift(transferButtonObj, -excess);
  lift(cacheClearButtonObj, -excess);
  lift(infoButtonObj, -excess);
  lift(versionLabel->Object(), excess);
  SingletonUIRoot::Instance()->TopLetterBoxDispChange(false);
  SingletonUIRoot::Instance()->BottomLetterBoxDispChange(false);
}

Routine TitlePage::transfer() {
  const Ref<DataManager> data = DataManager::Instance();
  // Without a user key there is no player to reload, so the master data alone is fetched before
  // the transfer page opens.
  const Data answer = co_await (UserKeyUtil::ExistsUserKey() ? data->RequestReloadData() : data->RequestMasterData());
  if (ApiCommon::HasError(answer)) co_return;
  PageManager::GoScene(ScreenOf<WebViewPage>::TRANSFER_SCENE, ScreenOf<WebViewPage>::PATH,
                       ScreenParams<WebViewPage>({.url = KsConst::WEB_PAGE_URL_TRANSFER(), .hideHeader = true}),
                       {.refreshType = REFRESH_TYPE::Force});
}

void TitlePage::OnClickClearCache() {
  // The tap itself clears nothing; the work is handed to the dialog as its callback.
  KsDialogManager::ShowAlertDialog(KsStrings::APPLICATION_CACHE_CLEAR, Bind(this, &TitlePage::clearCache), {});
}

void TitlePage::clearCache() {
  ModelLoader::ClearVersions();
  AssetBundleCache::Clear();
  ApplicationManager::DeleteAllResources();
  KsDialogManager::ShowDialog(KsStrings::APPLICATION_CACHE_CLEAR_SUCCESSED);
}

void TitlePage::OnClickAppInfo() {
  KsDialogManager::ShowAlertDialog(KsStrings::APPLICATION_INFO_SETTING,
                                   Bind(this, &TitlePage::RequestStoragePermission), {});
}

void TitlePage::RequestStoragePermission() {
  // The component sits on the title's own object, so this and the download step share one
  // requester.
  Object()->GetOrAdd<Requester>()->ShowPermissionPopup(STORAGE, Bind(this, [this](Requester::Result result) {
                                                         // Results other than `Granted` leave the button up
                                                         // for another try. A refusal for good does not call
                                                         // this at all, and the button stays as it was.
                                                         infoButtonObj->SetActive(result != Requester::Result::Granted);
                                                       }));
}

}  // namespace olvane
