/*
 * Decides from the init answer whether the battle page opens, then drives the page's controls
 * through two loops that AfterInit starts. Both loops read the battle from the shared
 * GuildDataManager and stop on one flag, `ended`, which a cancellation or the battle's end sets
 * before the page changes. StartControls collects and initialises the controls that the loops
 * walk, so until it has run they find an empty list.
 */
#include "guildbattle/live/live_battle_page.h"

#include "framework/debug.h"
#include "framework/web_page_urls.h"
#include "guildbattle/live/battle_page_ways.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"
#include "model/core/answer.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "net/api_common.h"
#include "net/local_setting.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
DEFINE_COMPONENT(LiveBattlePage);

LiveBattlePage::LiveBattlePage(const Rules& rules) : rules(rules) {}

Coroutine<bool> LiveBattlePage::TakeInitAnswer(Data answer, ChangeParams param, bool goToTitleOnError) {
  if (ApiCommon::HasError(answer)) {
    co_await BattlePageWays::AfterRefusedInit(param, goToTitleOnError);
    co_return false;
  }
  if (co_await LeavesBeforeBattle(answer, param)) co_return false;
  // An expired session returns false without leading to another page from here, unlike the
  // refusals around it.
  if (ApiCommon::IsSessionExpired(answer)) co_return false;
  // A battle that cannot be read opens no page, as a refusal does.
  Rec<GuildBattlesApi::InitAnswer> read;
  try {
    read = AnswerOf<GuildBattlesApi::InitAnswer>(answer);
  } catch (const DataError&) {
    read = nullptr;
  }
  if (!read) {
    co_await BattlePageWays::AfterRefusedInit(param, goToTitleOnError);
    co_return false;
  }
  // An answer that can be read but holds no battle is no refusal: it leads to the preparation
  // page, and goToTitleOnError plays no part.
  if (!read->GuildBattle) {
    co_await BattlePageWays::InsteadToPreparePage(param);
    co_return false;
  }
  // A battle that seats the player nowhere has no place for his HP, AP or blows: it is as unreadable as a refusal.
  if (!GuildDataManager::SeatsThePlayer(answer)) {
    Debug::LogWarning("The battle's answer seats the player nowhere");
    co_await BattlePageWays::AfterRefusedInit(param, goToTitleOnError);
    co_return false;
  }
  co_return true;
}

Coroutine<bool> LiveBattlePage::LeavesBeforeBattle(Data, ChangeParams) { co_return false; }

void LiveBattlePage::Start() { _Debug->SetActive(LocalSetting::GetIsShowBattleDebugButton()); }

void LiveBattlePage::StartControls() {
  ctrls = BattlePageWays::EnabledCtrls(Object());
  for (const Ref<GuildBattleCtrlBase>& ctrl : ctrls) {
    if (ctrl) ctrl->Init();
  }
}

Routine LiveBattlePage::AfterInit(Params param) {
  co_await Base::AfterInit(param);
  // In the tutorial neither loop starts and no join is tracked, so the controls get no periodic
  // update from this page.
  if (TutorialManager::NowTutorial()) co_return;
  TrackAnalysis();
  // Neither loop is awaited. Each waits at its own pace, so a presentation that holds back the
  // second does not slow the first.
  AlwaysUpdates();
  SyncUpdates();
}

void LiveBattlePage::TrackAnalysis() { BattlePageWays::TrackJoin(); }

void LiveBattlePage::AlwaysUpdate() {
  if (IsNeedCancelBattle()) CancelBattle();
}

Routine LiveBattlePage::AlwaysUpdates() {
  while (true) {
    AlwaysUpdate();
    // AlwaysUpdate may have cancelled the battle a moment ago, so the flag is read before any
    // control is touched.
    if (ended) co_return;
    for (const Ref<GuildBattleCtrlBase>& ctrl : ctrls) {
      if (ctrl) ctrl->AlwaysUpdate();
    }
    co_await Seconds(TICK_SECONDS);
  }
}

Routine LiveBattlePage::SyncUpdates() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  while (true) {
    // The end of the battle is tested before the hold on the displays, so a presentation does not
    // delay the exit.
    if (IsNeedExitBattle()) co_return ExitBattle();
    if (ended || !state) co_return;
    // A presentation holds the displays: look again in the next frame, so that the controls follow as it ends.
    if (!state->EnableUIUpdate()) {
      co_await NextFrame();
      continue;
    }
    for (const Ref<GuildBattleCtrlBase>& ctrl : ctrls) {
      // After such a break the next pass begins again at the first control, not at the one where
      // this pass stopped.
      if (rules.holdsWithinAPass && !state->EnableUIUpdate()) break;
      if (ctrl) ctrl->SyncUpdate();
    }
    co_await Seconds(TICK_SECONDS);
  }
}

bool LiveBattlePage::IsNeedCancelBattle() const {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  // Testing `ended` first keeps the page change from being requested again while the page is
  // already on its way out.
  return !ended && state && state->IsCanceled;
}

bool LiveBattlePage::IsNeedExitBattle() const {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  return !ended && state && state->GuildBattle && state->GuildBattle->IsBattleEnd();
}

void LiveBattlePage::CancelBattle() {
  ended = true;
  BattlePageWays::ToCancelPage();
}

void LiveBattlePage::ExitBattle() {
  ended = true;
  BattlePageWays::ToPreparePage(rules.titleOnPrepareError);
}

void LiveBattlePage::GoHome() {
  if (!TutorialManager::NowTutorial()) BattlePageWays::GoHome();
}

void LiveBattlePage::RequestPublish() { GuildBattlesApi::RequestPublish(); }

}  // namespace olvane
