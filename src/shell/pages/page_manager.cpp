/*
 * Turns each request to move between screens into a `Change` and hands it to `Perform`, which runs
 * it within the scene when its scene name is empty and through a scene load otherwise. The
 * singleton holds the state that the static methods read: the page on screen, the one being
 * brought in, the current page name and the history. Page names are normalized before they are
 * stored or compared. `Back` and `ReloadPage` take their target and table from the history, while
 * the methods at the end find, reuse or build the page objects themselves.
 */
#include "shell/pages/page_manager.h"

#include <algorithm>
#include <array>

#include "engine/content/scenes.h"
#include "engine/content/template.h"
#include "framework/debug.h"
#include "gacha/screens.h"
#include "guild/screens.h"
#include "home/screens.h"
#include "shell/overlays/transition_effect.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/web/screens.h"
#include "startup/title/screens.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

// The footer's own pages, from which going back without a history leads home.
bool IsTopPage() {
  constexpr std::array topPages{ScreenOf<GachaPage>::PATH, ScreenOf<PowerupTopPage>::PATH, ScreenOf<GuildPage>::PATH};
  return std::ranges::any_of(topPages, [](auto page) { return PageManager::IsCurrentPage(page); });
}

// A page that is placed in its scene goes by its short name.
Ref<SceneObject> findPageObject(const std::string& pageName) {
  // `CreateNewPage` names its objects by the whole path, so that is tried first. Failing that,
  // "Prefab/Home/X" is sought as "X"; without a slash, `rfind` gives `npos`, which plus one wraps
  // to 0 and keeps the whole name.
  const Ref<SceneObject> created = World::Find(pageName);
  return created ? created : World::Find(pageName.substr(pageName.rfind('/') + 1));
}

}  // namespace

DEFINE_COMPONENT(PageManager);

Routine PageManager::Go(std::string_view pageName, Params param, PageOptions options) {
  if (IsCurrentPage(pageName)) {
    // Asking for the page already shown does nothing unless a refresh is asked for.
    if (options.refreshType == REFRESH_TYPE::None) return {};
    Debug::LogWarning("同じページに遷移します");
  }
  return Instance()->Perform(
      {"", Template::NormalizePath(pageName), std::make_shared<Params>(std::move(param)), options});
}

Routine PageManager::GoScene(std::string sceneName, std::string_view pageName, Params param, PageOptions options) {
  // The title starts with a clean history and is itself no target for `Back`.
  if (sceneName == ScreenOf<TitlePage>::SCENE) {
    options.clearHistory = true;
    options.addHistory = false;
  }
  // Within the active scene this becomes a plain page change. `ForcePage` takes this way too, so
  // that it rebuilds the page without loading the scene again.
  if (options.refreshType != REFRESH_TYPE::Force && Scenes::ActiveName() == sceneName) {
    return Go(pageName, param, options);
  }
  if (IsCurrentPage(pageName)) Debug::LogWarning("同じシーンに遷移します");
  return Instance()->Perform(
      {sceneName, Template::NormalizePath(pageName), std::make_shared<Params>(std::move(param)), options});
}

Routine PageManager::GoTitle() { return GoScene<TitlePage>({}, {.refreshType = REFRESH_TYPE::Force}); }

Routine PageManager::GoHome() {
  return GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

Routine PageManager::Back(std::optional<Params> param, REFRESH_TYPE refreshType) {
  if (TutorialManager::NowTutorial() || !CanGoBack()) return {};
  const Ref<PageManager> self = Instance();
  const std::optional<std::size_t> index = self->getLastHistory();
  if (!index) return IsTopPage() ? GoHome() : GoTitle();

  const PageHistory target = self->pageHistories[*index];
  // Two entries can name the same page with different tables. Without a forced refresh, the object
  // on screen would be found and shown again without an `Init` for the older table.
  if (target.PageName == CurrentPageName()) refreshType = REFRESH_TYPE::Force;
  // The target becomes the last entry, and `Remember` adds none for a change that goes back. With
  // A, B (not a back target) and C on screen, the index is 0 and only A stays.
  self->pageHistories.resize(*index + 1);
  return self->Perform({.sceneName = target.SceneName == Scenes::ActiveName() ? "" : target.SceneName,
                        .pageName = target.PageName,
                        .param = std::make_shared<Params>(param.value_or(target.Param)),
                        .options = {.refreshType = refreshType},
                        .isBack = true});
}

Routine PageManager::ReloadPage(std::optional<Params> reloadParam) {
  const Ref<PageManager> self = Instance();
  if (self->pageHistories.empty()) return {};
  const PageHistory& current = self->pageHistories.back();
  // Marked as going back so that the reload adds no second entry for the same page.
  return self->Perform({.pageName = current.PageName,
                        .param = std::make_shared<Params>(reloadParam.value_or(current.Param)),
                        .options = {.refreshType = REFRESH_TYPE::ForcePage},
                        .isBack = true});
}

void PageManager::KeepParam(std::string_view key, Param value) {
  const Ref<PageManager> self = Instance();
  // While a page is brought in, the last entry is still the page before's, or a page that is on its way out: what is
  // kept then, as a web view tells of the page it opens on, would go to the page before.
  if (self->_NextBasePage) return;
  // `Back` shortens the history before its change runs, so the last entry may name another page
  // than the one on screen; then nothing is kept.
  if (!self->pageHistories.empty() && self->pageHistories.back().PageName == self->currentPageName) {
    self->pageHistories.back().Param.Set(key, std::move(value));
  }
}

// Matches the ways out that `Back` has: an earlier entry, else home from a top page, else the
// title.
bool PageManager::CanGoBack() {
  return Instance()->getLastHistory() || IsTopPage() || Scenes::ActiveName() == ScreenOf<WebViewPage>::TRANSFER_SCENE;
}

// The last entry is the page on screen.
std::optional<std::size_t> PageManager::getLastHistory() const {
  // The index is signed because an empty history starts it at -2 and a single entry at -1, which
  // both skip the loop; an unsigned one would wrap round.
  for (int i = std::ssize(pageHistories) - 2; i >= 0; --i) {
    if (pageHistories[i].IsAddHistory) return i;
  }
  return std::nullopt;
}

void PageManager::ClearHistory() {
  // Both counts go together, since `HistoryLength` adds them up.
  Instance()->pageHistories.clear();
  Instance()->forgottenHistories = 0;
}
std::size_t PageManager::HistoryHeld() { return Instance()->pageHistories.size(); }

bool PageManager::IsLoading() { return Instance()->isLoading; }

bool PageManager::IsGoingBack() { return Instance()->goingBack; }

const std::string& PageManager::CurrentPageName() { return Instance()->currentPageName; }

bool PageManager::IsCurrentPage(std::string_view pageName) {
  return CurrentPageName() == Template::NormalizePath(pageName);
}

Ref<BasePage> PageManager::GetCurrentPage() {
  const Ref<PageManager> self = Instance();
  return self->_NextBasePage ? self->_NextBasePage : self->_NowBasePage;
}

Ref<SceneObject> PageManager::GetCurrentPageObject() {
  const Ref<BasePage> page = GetCurrentPage();
  return page ? page->Object() : nullptr;
}

Ref<SceneObject> PageManager::PageUnderTaps() {
  const Ref<PageManager> self = InstanceOrNull();
  if (!self || self->isLoading || !self->_NowBasePage) return nullptr;
  return self->_NowBasePage->Object();
}

bool PageManager::HoldsTouchesOf(const SceneObject& object) {
  const Ref<PageManager> self = InstanceOrNull();
  if (!self || !self->isLoading) return false;
  // Climbs from the object itself through its parents, so a control at any depth of a page counts,
  // while one outside every page keeps its touches.
  for (const SceneObject* around = &object; around; around = around->ParentPointer()) {
    if (around->Get<BasePage>()) return true;
  }
  return false;
}

Ref<SceneObject> PageManager::RootPanel() {
  // Bound by reference, so that a lookup made while the kept one is empty is stored for later
  // calls.
  Ref<SceneObject>& panel = Instance()->rootPanel;
  if (!panel) panel = World::FindWithTag("RootPanel");
  return panel;
}

Ref<TransitionEffect> PageManager::GetTransitionEffect() {
  Ref<TransitionEffect>& effect = Instance()->transitionEffect;
  if (!effect) effect = World::FindComponent<TransitionEffect>();
  return effect;
}

Ref<SceneObject> PageManager::FindOrCreatePage(const std::string& pageName, REFRESH_TYPE refreshType) {
  const Ref<SceneObject> found = findPageObject(pageName);
  // Reuse keeps the page's state as it was left; any other refresh type destroys the old object
  // before a new one is built under the same name.
  if (found && refreshType == REFRESH_TYPE::None) return found;
  if (found) found->Destroy();
  return CreateNewPage(pageName);
}

Ref<SceneObject> PageManager::CreateNewPage(const std::string& pageName) {
  const Ref<SceneObject> page = Template::Load(pageName).Instantiate(RootPanel());
  // The page waits out of sight while its `Init` runs, until `ShowRoot` moves it to the origin.
  page->SetLocalPosition(OFF_SCREEN);
  page->SetLocalScale(1);
  page->SetName(pageName);
  return page;
}

}  // namespace olvane
