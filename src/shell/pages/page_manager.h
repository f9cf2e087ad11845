#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/ks_singleton_component.h"
#include "shell/pages/base_page.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class TransitionEffect;

enum class REFRESH_TYPE {
  // A hidden page of that name is shown again as it is.
  None,
  // The page is rebuilt.
  ForcePage,
  // The page is rebuilt, and `GoScene` loads even the active scene.
  Force,
};

struct PageOptions {
  REFRESH_TYPE refreshType = REFRESH_TYPE::None;
  bool clearHistory = false;
  // Whether `Back` may return to the page.
  bool addHistory = true;
  // Of a change of scene.
  bool useTransition = true;
};

// The only road between screens. A page of ours is named by its class, `Go<ProfilePage>(…)`, through its `ScreenOf`
// (screen_of.h); a path, with or without "Prefab/", is for what comes from outside, such as a link. Each change gives
// the routine that performs it, or an empty one when nothing happens.
class PageManager : public KsSingletonComponent<PageManager> {
  COMPONENT(PageManager, KsSingletonComponent);

 public:
  static constexpr int SAFE_PAGE_COUNT = 5;
  static constexpr Vec3 OFF_SCREEN{720, 0, 0};

  static Routine Go(std::string_view pageName, Params param = {}, PageOptions options = {});
  static Routine GoScene(std::string sceneName, std::string_view pageName, Params param = {}, PageOptions options = {});
  // In the active scene.
  template <class Page>
  static Routine Go(ScreenArgs<Page> param = {}, PageOptions options = {}) {
    return Go(ScreenOf<Page>::PATH, ScreenParams<Page>(std::move(param)), options);
  }
  // In the page's own scene.
  template <class Page>
  static Routine GoScene(ScreenArgs<Page> param = {}, PageOptions options = {}) {
    return GoScene(ScreenOf<Page>::SCENE, ScreenOf<Page>::PATH, ScreenParams<Page>(std::move(param)), options);
  }
  static Routine GoTitle();
  static Routine GoHome();
  // Without `param`, these give the page the table that it was opened with.
  static Routine Back(std::optional<Params> param = {}, REFRESH_TYPE refreshType = REFRESH_TYPE::None);
  static Routine ReloadPage(std::optional<Params> reloadParam = {});

  // Puts a parameter into what `Back` and `ReloadPage` give the page on screen again, such as where it has got to;
  // nothing while another page is being brought in.
  static void KeepParam(std::string_view key, Param value);
  // And gives the page on screen other `Args` there, such as with a notice shown once taken out. Only a page of that
  // class takes them: what comes late, from a page already left, would give the next page another screen's `Args`.
  template <class Page>
  static void KeepArgs(typename ScreenOf<Page>::Args args) {
    if (!GetCurrentPage().template As<Page>()) return;
    KeepParam(screen_of_detail::ARGS, Param(std::move(args)));
  }

  static bool CanGoBack();
  static void ClearHistory();
  // The entries that the history holds now, each a page that a way back may lead to, and each holding its table.
  static std::size_t HistoryHeld();
  static bool IsLoading();
  // Whether the change under way, or the last one, goes back.
  static bool IsGoingBack();

  // Of the last completed change, in its "Prefab/…" form; empty before the first.
  static const std::string& CurrentPageName();
  static bool IsCurrentPage(std::string_view pageName);
  template <class Page>
  static bool IsCurrentPage() {
    return IsCurrentPage(ScreenOf<Page>::PATH);
  }
  // The page being brought in while a change has one, else the page on screen. Null for none.
  static Ref<BasePage> GetCurrentPage();
  static Ref<SceneObject> GetCurrentPageObject();
  // The page that a tap made now is aimed at: the one on screen, none while a change is under way.
  static Ref<SceneObject> PageUnderTaps();
  // Whether the object lies in a page while a change is under way: a page's controls act only once it has opened.
  // The page being brought in may stand in sight before its `Init` has run (a scene's own page does from the scene's
  // load), and the one being left is on its way out, whatever holds the touch blocker meanwhile.
  static bool HoldsTouchesOf(const SceneObject& object);

  static Ref<SceneObject> RootPanel();
  static Ref<TransitionEffect> GetTransitionEffect();
  static Ref<SceneObject> FindOrCreatePage(const std::string& pageName, REFRESH_TYPE refreshType);
  static Ref<SceneObject> CreateNewPage(const std::string& pageName);

 private:
  struct PageHistory {
    std::string SceneName;
    std::string PageName;
    Params Param;
    bool IsAddHistory = true;
  };

  struct Change {
    // Empty for a change within the scene.
    std::string sceneName;
    std::string pageName;
    // Shared by the change's steps, each of which is a routine of its own.
    ChangeParams param;
    PageOptions options;
    bool isBack = false;
    int number = 0;
  };

  Routine Perform(Change change);
  Routine LeadOnAfterFailure(Change change);
  Coroutine<bool> ChangePage(Change change);
  Coroutine<bool> ChangeScene(Change change);
  Coroutine<bool> IsAdmitted(Change change);
  bool IsHandedOn(const Change& change) const;
  Coroutine<bool> BuildNextPage(Change change, REFRESH_TYPE refreshType);
  Routine LoadScene(std::string sceneName);
  Routine PutAwayPreviousPage(bool isBack);
  Routine RunAfterInit(Ref<BasePage> page, Params param);
  void ShowNextPage(const Ref<BasePage>& next);
  void LeavePage(int changeNumber);
  void DestroyHiddenPages();
  void Remember(const Change& change);
  void afterGo(Ref<BasePage> page, const Params& param);
  void Settle();
  std::optional<std::size_t> getLastHistory() const;
  // The history's length, the entries let go of counted too: every `SAFE_PAGE_COUNT` of it, memory is freed.
  std::size_t HistoryLength() const { return forgottenHistories + pageHistories.size(); }

  std::string currentPageName;
  Ref<SceneObject> rootPanel;
  Ref<TransitionEffect> transitionEffect;
  Ref<BasePage> _NextBasePage;
  Ref<BasePage> _NowBasePage;
  std::vector<PageHistory> pageHistories;
  // The entries before the last home page's, let go of as it comes: the home takes no way back, so that no way back
  // from a later page leads past it, and each trip to a battle and home again kept two.
  std::size_t forgottenHistories = 0;
  int changesStarted = 0;
  bool goingBack = false;
  // The change that last let go of the page on screen.
  int pageLeftBy = 0;
  bool isLoading = false;
};

}  // namespace olvane
