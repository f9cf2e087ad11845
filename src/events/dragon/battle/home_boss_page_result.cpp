#include "assets/resource_util.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/battle/home_boss_result.h"
#include "events/dragon/map/screens.h"
#include "model/dragon/dragon.h"
#include "model/dragon/user_dragon.h"
#include "model/units/beast.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/title/screens.h"

namespace olvane {

Ref<HomeBossResult> HomeBossPage::Result() const { return Object()->Get<HomeBossResult>(); }

bool HomeBossPage::IsResultCounted() const { return Result() && Result()->IsCounted(); }

std::string HomeBossPage::BattleDataText() const { return record.Text(param.token); }

std::optional<std::string> HomeBossPage::getEncryptBattleData() const { return record.Encrypted(param.token); }

Coroutine<bool> HomeBossPage::battleEndApiImpl() {
  if (TutorialManager::NowTutorial()) co_return true;
  // The result stays on the page, so a text that cannot be made yet is tried again after the dialog, as a failed send
  // is, with the settings of then.
  std::optional<std::string> text;
  while (true) {
    if (!text) text = getEncryptBattleData();
    const HomeBossResult::Sent sent = text ? co_await Result()->Send(*text) : HomeBossResult::Sent::Failed;
    if (sent == HomeBossResult::Sent::Counted) co_return true;
    if (sent == HomeBossResult::Sent::CountedBefore) {
      goMapPage(false);
      co_return false;
    }
    if (!co_await resendDialogImpl()) co_return false;
  }
}

Coroutine<bool> HomeBossPage::resendDialogImpl() {
  if (co_await Result()->AskToResend()) co_return true;
  // The dialog promises that going to the title leaves the result uncounted, so nothing more is sent.
  goTitlePage();
  co_return false;
}

void HomeBossPage::goTitlePage() { PageManager::GoScene<TitlePage>({}, {.refreshType = REFRESH_TYPE::ForcePage}); }

void HomeBossPage::goMapPage(bool defeated) {
  ScreenArgs<DragonBattleMapPage> args;
  if (defeated) {
    const Rec<Dragon> dragon = userDragon ? userDragon->Dragon() : nullptr;
    const Rec<Beast> beast = dragon ? dragon->Beast() : userDragonBeast;
    args.defeatedDragonName = beast ? beast->Label : std::string();
  }
  PageManager::GoScene<DragonBattleMapPage>(
      std::move(args), {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true, .addHistory = true});
}

void HomeBossPage::OpenResultPopup() {
  const Ref<HomeBossPage> self = this;
  Result()->OpenPopup(userDragon, DamageTaken(), record.totalMaxChain, [self] {
    if (self) self->goMapPage(false);
  });
}

}  // namespace olvane
