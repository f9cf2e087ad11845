/*
 * Builds the battle page in a fixed order: bot check, reading the battle, result display, battle
 * screen. An unreadable battle ends the setup with a dialog that leads home.
 */
#include "events/raid/battle/raid_event_battle_page.h"

#include "engine/scene/world.h"
#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "events/raid/battle/raid_event_battle_result_ctrl.h"
#include "home/screens.h"
#include "model/account/bot_util.h"
#include "model/core/answer.h"
#include "model/raid/data_name.h"
#include "model/raid/raid_api.h"
#include "model/raid/raid_boss.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/touch/screens.h"

namespace olvane {
namespace {

constexpr double AFTER_BOT_CHECK_WAIT = 0.5;
constexpr char LOAD_FAILED[] = "通信エラーが発生しました。\nホームに戻ります。";

// The battle's answer as the screen reads it; null when it cannot be read.
Rec<Raid::BattleData> ReadableBattle(const Data& data) {
  // Three failures end alike in null: an answer that throws while being read, one without a
  // battle, and a battle whose boss is not known.
  try {
    const Rec<Raid::BattleData> battle = AnswerOf<RaidApi::BattleAnswer>(data)->Battle;
    return battle && RaidBoss::Find(battle->RaidBossId) ? battle : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

DEFINE_COMPONENT(RaidEventBattlePage, FIELDS(RaidEventBattleRoot, RaidEventBattleResult));

Coroutine<bool> RaidEventBattlePage::BeforeInit(ChangeParams param) {
  co_await NextFrame();
  co_return true;
}

Routine RaidEventBattlePage::Init(Params param) {
  if (BotUtil::IsBot()) co_await showBotCheckPopupImpl();
  const ScreenArgs<RaidEventBattlePage> args = ArgsOf<RaidEventBattlePage>(param);
  const Rec<Raid::BattleData> battle = ReadableBattle(args.battle);
  if (!battle) {
    // A battle that cannot be shown is not started: the player goes home.
    KsDialogManager::ShowDialog(LOAD_FAILED, [] {
      PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
    });
    co_return;
  }
  // Chosen once the battle is known; until then bgm() gives the normal track.
  bgmPass = battle && battle->IsRareBattle() ? BgmNames::RaidEventBattleRare : BgmNames::RaidEventBattleNormal;

  // Created before the battle screen, because InitLoad takes the finished result object as an
  // argument.
  const Ref<SceneObject> result = RaidEventBattleResult.Instantiate(rootResult);
  if (const auto resultCtrl = result->Get<RaidEventBattleResultCtrl>()) resultCtrl->SendBattleParam(args.rescue);

  battleCtrl = RaidEventBattleRoot.Instantiate<RaidEventBattleCtrl>(rootBattle);
  co_await battleCtrl->InitLoad(args, result);
  co_await NextFrame();
}

Routine RaidEventBattlePage::AfterInit(Params param) { co_await NextFrame(); }

Routine RaidEventBattlePage::showBotCheckPopupImpl() {
  // The transition and the touch blocks would otherwise cover the popup, which the player has to
  // answer.
  const Ref<TransitionEffect> transition = World::FindComponent<TransitionEffect>();
  if (transition) transition->Hide();
  BlockManager::HideAll();
  const Ref<SceneObject> popup = PopupManager::CreatePopup<BotCheckPopup>();
  // The reference turns false once the popup is destroyed, and that ends the wait.
  co_await While([popup] { return static_cast<bool>(popup); });
  if (BotUtil::IsBotJudgedAPISuccess()) {
    // Covers the screen again while the rest of the page is being built.
    if (transition) transition->Show();
    co_await Seconds(AFTER_BOT_CHECK_WAIT);
  }
}

}  // namespace olvane
