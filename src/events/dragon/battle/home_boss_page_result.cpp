#include "assets/resource_util.h"
#include "engine/content/template.h"
#include "engine/controls/button.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/map/screens.h"
#include "events/dragon/result/dragon_battle_result_flow_popup.h"
#include "model/core/answer.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_api.h"
#include "model/dragon/user_dragon.h"
#include "model/units/beast.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/title/screens.h"

namespace olvane {
namespace {

// clang-format off
constexpr char RESEND_MESSAGE[] = "通信中にエラーが発生しました。\n通信環境の良い所で再度お試しください。\n\n[ff9daf]◆タイトルへ戻るとMPは消費しますがプレイ結果は反映されません。[-]";
// clang-format on
constexpr char RETRY_BUTTON[] = "DragonBattle/Button/RetryButton";
constexpr char TITLE_BUTTON[] = "DragonBattle/Button/GoTitleButton";
constexpr float RESEND_WAIT = 1;
constexpr char PARAM_DEFEATED_DRAGON_NAME[] = "defeatedDragonName";

}  // namespace

std::string HomeBossPage::BattleDataText() const { return record.Text(param.token); }

std::optional<std::string> HomeBossPage::getEncryptBattleData() const { return record.Encrypted(param.token); }

Coroutine<bool> HomeBossPage::battleEndApiImpl() {
  if (TutorialManager::NowTutorial()) co_return true;
  // The result stays on the page, so a text that cannot be made yet is tried again after the dialog, as a failed send
  // is, with the settings of then.
  std::optional<std::string> text;
  while (true) {
    if (!text) text = getEncryptBattleData();
    if (!text) {
      if (!co_await resendDialogImpl()) co_return false;
      continue;
    }
    const Data answer = co_await DragonBattleApi::AttackDragon(*text);
    Rec<DragonBattleApi::AttackAnswer> read;
    try {
      read = AnswerOf<DragonBattleApi::AttackAnswer>(answer);
    } catch (const DataError&) {
      read = nullptr;
    }
    if (read && read->Processed) {
      goMapPage(false);
      co_return false;
    }
    // An answer that cannot be read is taken as lost: sent again, the result is found counted.
    if (read && !ApiCommon::HasError(answer)) {
      attackAnswer = read;
      break;
    }
    if (!co_await resendDialogImpl()) co_return false;
  }
  autoUpCounts = static_cast<float>(attackAnswer->UpCount);
  co_return true;
}

Coroutine<bool> HomeBossPage::resendDialogImpl() {
  const Ref<SceneObject> retry = Template::Load(RETRY_BUTTON).Instantiate();
  const Ref<SceneObject> title = Template::Load(TITLE_BUTTON).Instantiate();
  bool toTitle = false;
  co_await KsDialogManager::ShowCustomBtnDialog(RESEND_MESSAGE, retry, title, nullptr, [&toTitle] { toTitle = true; });
  // The dialog promises that going to the title leaves the result uncounted, so nothing more is sent.
  if (toTitle) {
    goTitlePage();
    co_return false;
  }
  co_await Seconds(RESEND_WAIT);
  co_return true;
}

void HomeBossPage::goTitlePage() { PageManager::GoScene<TitlePage>({}, {.refreshType = REFRESH_TYPE::ForcePage}); }

void HomeBossPage::goMapPage(bool defeated) {
  Params table;
  if (defeated) {
    const Rec<Dragon> dragon = userDragon ? userDragon->Dragon() : nullptr;
    const Rec<Beast> beast = dragon ? dragon->Beast() : userDragonBeast;
    table.Set(PARAM_DEFEATED_DRAGON_NAME, beast ? beast->Label : std::string());
  }
  PageManager::GoScene<DragonBattleMapPage>(
      table, {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true, .addHistory = true});
}

void HomeBossPage::openResultPopup() {
  const DragonBattle::DragonBattleResultFlowPopup::Param result{.OldDragon = userDragon,
                                                                .OldDragonBattle = oldDragonBattle,
                                                                .OldMission = oldMission,
                                                                .Result = attackAnswer,
                                                                .TotalDamage = DamageTaken(),
                                                                .MaxChain = record.totalMaxChain};
  const Ref<HomeBossPage> self = this;
  PopupManager::CreatePopup<DragonBattle::DragonBattleResultFlowPopup>({{"param", result}, {"up_count", autoUpCounts}},
                                                                       [self] {
                                                                         if (self) self->goMapPage(false);
                                                                       });
}

}  // namespace olvane
