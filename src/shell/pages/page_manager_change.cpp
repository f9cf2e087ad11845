#include "assets/image_download_manager.h"
#include "engine/content/scenes.h"
#include "engine/content/template.h"
#include "engine/render/entry_pictures.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "framework/singleton_ui_root.h"
#include "home/screens.h"
#include "net/api_request.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/web/web_view_manager.h"
#include "startup/title/screens.h"

namespace olvane {
namespace {

// Not a way into a screen: the empty scene that a change of scene stops over in, so that the one left lets go of its
// resources before the next loads; it shows no page.
constexpr char STOP_OVER_SCENE[] = "ConfirmResourcesUnload";

// For the length of one change: a tap over the footer is kept for it only when the screen left showed it.
struct FooterTapsKept {
  FooterTapsKept() { BlockManager::KeepFooterTaps(CommonFooterCtrl::InSight()); }
  ~FooterTapsKept() { BlockManager::KeepFooterTaps(true); }
  FooterTapsKept(const FooterTapsKept&) = delete;
  FooterTapsKept& operator=(const FooterTapsKept&) = delete;
};

}  // namespace

// However a change ends, the player can act afterwards.
Routine PageManager::Perform(Change change) {
  change.number = ++changesStarted;
  goingBack = change.isBack;
  const FooterTapsKept footerTaps;
  isLoading = true;
  CommonFooterCtrl::SetBackButtonDisabled();
  WebViewManager::HideCurrentPageWebView();
  BlockManager::ForgetKeptTap();
  BlockManager::Show();

  const Coroutine<bool> steps = change.sceneName.empty() ? ChangePage(change) : ChangeScene(change);
  co_await steps.Wait();
  const std::exception_ptr error = steps.Exception();
  if (error) {
    Log::Error("Cannot open " + change.pageName + ": " + ErrorText(error));
    if (GetTransitionEffect()->IsShowing()) co_await GetTransitionEffect()->Hide();
    BlockManager::HideAll();
  } else if (steps.Value()) {
    co_return;
  }
  if (change.number != changesStarted) co_return;
  Settle();
  // Whoever awaits the change goes on; the player is told meanwhile.
  if (error) LeadOnAfterFailure(change);
}

// A page that could not be opened (its answer could not be read, or it broke on the way) is told as a failed
// connection is. Once the page on screen has been let go of, none is left to stay on: the player goes home, or to the
// title when it was the home that could not be opened.
Routine PageManager::LeadOnAfterFailure(Change change) {
  if (pageLeftBy != change.number) {
    co_await Ended(KsDialogManager::ShowAlertDialog(CONNECTION_ERROR_TEXT));
    co_return;
  }
  co_await Ended(KsDialogManager::ShowAlertDialog(KsStrings::CONNECTION_ERROR_GO_HOME));
  if (changesStarted != change.number) co_return;
  if (change.pageName == Template::NormalizePath(ScreenOf<HomeQuestPage>::PATH)) {
    co_await Ended(GoTitle());
  } else {
    co_await Ended(GoHome());
  }
}

Coroutine<bool> PageManager::ChangePage(Change change) {
  const REFRESH_TYPE refreshType = World::Find(change.pageName) ? change.options.refreshType : REFRESH_TYPE::Force;
  const bool rebuilds = refreshType != REFRESH_TYPE::None;
  if (rebuilds && !co_await IsAdmitted(change)) {
    // The change that the page has started holds the blocker until it has opened its own page.
    if (IsHandedOn(change)) {
      BlockManager::Hide();
    } else {
      BlockManager::HideAll();
    }
    if (_NowBasePage && _NowBasePage->IsWebViewPage()) RunAfterInit(_NowBasePage, *change.param);
    co_return false;
  }
  LeavePage(change.number);

  const bool freesMemory = rebuilds && HistoryLength() > 0 && HistoryLength() % SAFE_PAGE_COUNT == 0;
  if (freesMemory) ImageDownloadManager::ClearAllTextureCache();
  if (!rebuilds) {
    _NextBasePage = FindOrCreatePage(change.pageName, refreshType)->Get<BasePage>();
  } else if (!co_await BuildNextPage(change, refreshType)) {
    co_return false;
  }
  const Ref<BasePage> next = _NextBasePage;
  CommonFooterCtrl::CheckStayPage(change.pageName, *change.param);
  Remember(change);

  ShowNextPage(next);
  co_await PutAwayPreviousPage(change.isBack);
  if (freesMemory) DestroyHiddenPages();
  currentPageName = change.pageName;
  BlockManager::Hide();
  afterGo(next, *change.param);
  co_await NextFrame();
  co_return true;
}

Coroutine<bool> PageManager::ChangeScene(Change change) {
  if (!Scenes::Exists(change.sceneName)) throw std::invalid_argument("there is no scene " + change.sceneName);
  Template::Load(change.pageName);
  BasePage::ForgetPrepared(*change.param);
  Debug::Log("start change scene >> " + change.sceneName);
  const Ref<TransitionEffect> transition = GetTransitionEffect();
  if (change.options.useTransition && !transition->IsShowing()) co_await transition->Show();

  if (!co_await IsAdmitted(change)) {
    // The change that the page has started owns the transition.
    if (BasePage::Redirected(*change.param)) {
      BlockManager::Hide();
    } else {
      co_await transition->Hide();
      if (IsHandedOn(change)) {
        BlockManager::Hide();
      } else {
        BlockManager::HideAll();
      }
    }
    co_return false;
  }
  LeavePage(change.number);
  co_await LoadScene(change.sceneName);
  SingletonUIRoot::Instance()->TopLetterBoxDispChange(change.sceneName != ScreenOf<TitlePage>::SCENE);
  SingletonUIRoot::Instance()->BottomLetterBoxDispChange(change.sceneName != ScreenOf<TitlePage>::SCENE);

  if (!co_await BuildNextPage(change, REFRESH_TYPE::None)) co_return false;
  const Ref<BasePage> next = _NextBasePage;
  CommonFooterCtrl::CheckStayPage(change.pageName, *change.param);
  ShowNextPage(next);
  if (_NowBasePage) _NowBasePage->HideRoot();
  if (change.options.useTransition) co_await transition->Hide();

  currentPageName = change.pageName;
  Remember(change);
  BlockManager::HideAll();
  afterGo(next, *change.param);
  Debug::Log("finished change scene >> " + change.sceneName);
  co_return true;
}

// Whether a page that refused the change has started another in its place, by saying so or by starting one: a way
// that it took (the header's into the king's battle) may have started a change or not.
bool PageManager::IsHandedOn(const Change& change) const {
  return BasePage::Redirected(*change.param) || changesStarted != change.number;
}

Coroutine<bool> PageManager::IsAdmitted(Change change) {
  const Coroutine<bool> answer = Template::Load(change.pageName).Get<BasePage>()->BeforeInit(change.param);
  co_await Ended(answer);
  co_return answer.Value();
}

// False when another change has taken the page away meanwhile, as one to the title does after an expired session.
Coroutine<bool> PageManager::BuildNextPage(Change change, REFRESH_TYPE refreshType) {
  const Ref<BasePage> next = FindOrCreatePage(change.pageName, refreshType)->Get<BasePage>();
  _NextBasePage = next;
  const Routine init = next->Init(*change.param);
  co_await Ended(init);
  // A page whose start broke off is not put on screen half made.
  if (const std::exception_ptr error = init.Error(); error && next) {
    if (next == _NextBasePage) _NextBasePage = nullptr;
    if (next != _NowBasePage) next->Object()->Destroy();
    std::rethrow_exception(error);
  }
  if (next) co_await Ended(next->CreateBG());
  if (next && next == _NextBasePage) co_return true;

  if (next && next != _NowBasePage) next->Object()->Destroy();
  BlockManager::Hide();
  co_return false;
}

// The empty scene in between lets go of the old one's pictures before the new one loads its own.
Routine PageManager::LoadScene(std::string sceneName) {
  co_await Scenes::Load(STOP_OVER_SCENE);
  ImageDownloadManager::ClearAllTextureCache();
  AudioManager::ClearSECache();
  co_await Scenes::Load(sceneName);
}

// The frames of the entrance wait for the page's pictures from here on, once it has been built: the time that the
// change spent asking, building or loading its scene, behind the blocker or the doors, is none of the wait's.
void PageManager::ShowNextPage(const Ref<BasePage>& next) {
  next->ShowRoot();
  EntryPictures::Begin();
}

void PageManager::LeavePage(int changeNumber) {
  pageLeftBy = changeNumber;
  PopupManager::DestroyAllPopup();
  if (_NowBasePage) _NowBasePage->StartExit();
}

Routine PageManager::PutAwayPreviousPage(bool isBack) {
  const Ref<BasePage> previous = _NowBasePage;
  if (!previous || previous == _NextBasePage) co_return;
  if (isBack) {
    previous->Object()->Destroy();
    _NowBasePage = nullptr;
    co_return;
  }
  co_await NextFrame();
  if (previous && !previous->IsWebViewPage()) previous->HideRoot();
}

void PageManager::DestroyHiddenPages() {
  for (const Ref<SceneObject>& child : RootPanel()->Children()) {
    const Ref<BasePage> page = child->Get<BasePage>();
    if (page && page != _NextBasePage) child->Destroy();
  }
}

void PageManager::Remember(const Change& change) {
  if (change.options.clearHistory) {
    pageHistories.clear();
    forgottenHistories = 0;
  }
  if (change.isBack) return;
  // What the page fetched for its own making is its alone: an entry is made again from its table when it is come back
  // to, and one that kept it held a whole answer (a battle's, some 130 KB) for each way to the page the history holds.
  Params kept = *change.param;
  BasePage::ForgetPrepared(kept);
  // However the player came home (an event's end often sends them there with a clean slate), a page opened from the
  // home leads back to it.
  const bool isBackTarget =
      change.options.addHistory || Template::NormalizePath(change.pageName) == ScreenOf<HomeQuestPage>::PATH;
  // A page that builds itself again without a history entry takes the place of its own: as a second entry, it was
  // where `Back` led from it, and a page that rebuilds itself whenever it is come back to could never be left.
  if (!change.options.addHistory && !pageHistories.empty() && pageHistories.back().SceneName == Scenes::ActiveName() &&
      pageHistories.back().PageName == change.pageName) {
    pageHistories.back().Param = std::move(kept);
    return;
  }
  pageHistories.push_back({Scenes::ActiveName(), change.pageName, std::move(kept), isBackTarget});
  if (Template::NormalizePath(change.pageName) == ScreenOf<HomeQuestPage>::PATH) {
    forgottenHistories += pageHistories.size() - 1;
    pageHistories.erase(pageHistories.begin(), pageHistories.end() - 1);
  }
}

// A change ends with the page it built and its own table. While it waited on its way out, a change begun after it
// may have loaded a scene over its page, or begun to bring in a page of its own, which that change ends with.
void PageManager::afterGo(Ref<BasePage> page, const Params& param) {
  CommonFooterCtrl::SetBackButtonEnabled();
  if (page) {
    if (_NextBasePage == page) _NextBasePage = nullptr;
    _NowBasePage = page;
    page->StartBGM();
    RunAfterInit(page, param);
  }
  Debug::Log("finished change page >> " + currentPageName);
  isLoading = false;
  EntryPictures::End();
  WebViewManager::ShowCurrentPageWebView();
}

// After a change that did not come about.
void PageManager::Settle() {
  isLoading = false;
  EntryPictures::End();
  _NextBasePage = nullptr;
  CommonFooterCtrl::SetBackButtonEnabled();
  WebViewManager::ShowCurrentPageWebView();
}

Routine PageManager::RunAfterInit(Ref<BasePage> page, Params param) {
  co_await Ended(page->AfterInit(param));
  if (page) page->SetAfterInitFinished();
}

}  // namespace olvane
