/*
 * Collects the errands of the feature files into one list, and holds steps that their rows share.
 * AddErrands stores one function per file while the program starts; the first AllErrands calls
 * them all and keeps the result. The steps wait on the shell's state, so that later taps meet a
 * settled page.
 */
#include "tests/support/bad_answer_rows.h"

#include <algorithm>
#include <map>
#include <string>

#include "shell/links/page_link_util.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "units/display/thumb_ctrl.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/grid_unit_item_ctrl.h"

namespace olvane {
namespace {

// Filled while the program starts, read only after.
std::map<std::string, std::vector<Errand> (*)()>& Registered() {
  // Made at the first call, so files can register in whatever order they are initialized.
  static std::map<std::string, std::vector<Errand> (*)()> registered;
  return registered;
}

}  // namespace

bool AddErrands(const char* file, std::vector<Errand> (*rows)()) { return Registered().emplace(file, rows).second; }

const std::vector<Errand>& AllErrands() {
  // The map sorts by file name, so the order of registration does not matter; a file registered
  // after this first call would be missed.
  static const std::vector<Errand> all = [] {
    std::vector<Errand> errands;
    for (const auto& [file, rows] : Registered()) std::ranges::move(rows(), std::back_inserter(errands));
    return errands;
  }();
  return all;
}

std::vector<std::pair<Mishap, const char*>> AfterEveryMishap(const char* text, const std::vector<Mishap>& mishaps) {
  std::vector<std::pair<Mishap, const char*>> logs;
  for (const Mishap mishap : mishaps) logs.emplace_back(mishap, text);
  return logs;
}

Player& WaitTillIdle(Player& p) {
  const auto isBusy = [] {
    return BlockManager::IsBlock() || KsLoadingManager::IsShowing() || PageManager::IsLoading();
  };
  // At most 120 waits of 0.5, 60 in all; then it goes on even if still busy.
  for (int waits = 0; waits < 120 && isBusy(); ++waits) p.Wait(0.5f);
  return p.Wait(1);
}

Player& OnPage(Player& p, const char* page) {
  return p.WaitFor([page] { return PageManager::IsCurrentPage(page) && !PageManager::IsLoading(); }).Wait(0.5f);
}

Player& Pick(Player& p, std::int64_t unitId) {
  // Searches afresh at each call, as a turned page can hold other units; null while no cell shows
  // this one.
  const auto cell = [&] {
    Ref<SceneObject> found;
    const auto page = PageManager::GetCurrentPageObject()->Get<BaseGridPage>();
    if (!page) return found;
    for (const auto& each : page->GridCtrl()->UnitItemCtrlList()) {
      const auto thumb = each ? each->Object()->GetInChildren<ThumbCtrl>() : nullptr;
      if (thumb && thumb->UserUnit() && thumb->UserUnit()->Id == unitId) found = each->Object();
    }
    return found;
  };
  p.WaitFor([] { return PageManager::GetCurrentPageObject()->Get<BaseGridPage>() && !PageManager::IsLoading(); });
  p.Wait(0.5f);
  // Turns at most 10 times, stopping early once the cell can be tapped or the arrow cannot.
  for (int turn = 0; turn < 10 && !(cell() && p.CanTap(cell())) && p.CanTap("rightArrow"); ++turn) {
    p.Tap("rightArrow").Wait(1);
  }
  p.WaitFor([&] { return cell() != nullptr; });
  return p.Tap(cell());
}

void OpenLink(const std::string& key) { PageLinkUtil::Open(AcceptedPageLink(key)); }

Player& FromMenu(Player& p, const char* entry) { return p.Tap("menuButton").Tap(entry).Wait(1); }

void DropSpareDragons(TestServer& server) {
  for (const int id : {7, 8, 13, 14, 15, 16, 17}) server["user_beasts"].Erase(id);
}

}  // namespace olvane
