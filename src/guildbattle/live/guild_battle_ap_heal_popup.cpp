/*
 * Offers a daily and a once-a-battle AP recovery and has the server carry out the one chosen. Init
 * must have stored the hub before ShowInit, which borrows its gauges and works out from the
 * player's record which recoveries are still open. A tap goes to Recover, which stops at full AP
 * and asks first if part would be lost; RecoverImpl then sends the request.
 */
#include "guildbattle/live/guild_battle_ap_heal_popup.h"

#include "base/format.h"
#include "engine/widgets/label.h"
#include "framework/text_operations.h"
#include "guildbattle/live/guild_battle_popup_hub.h"
#include "guildbattle/live/screens.h"
#include "home/screens.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {

namespace {

constexpr char PAST_THE_CEILING[] = "APの上限は{1}のため、\nAP{0}回復のうち{2}は回復されません。\n回復しますか？";

}  // namespace

DEFINE_COMPONENT(GuildBattleApHealPopup,
                 ACTIONS(OnClickAp50Heal, OnClickAp80Heal, OnClickYell, OnClickGoHome, OnClickClose));

void GuildBattleApHealPopup::Init(Params param) { popupCtrl = ArgsOf<GuildBattleApHealPopup>(param).hub; }

void GuildBattleApHealPopup::ShowPair(bool daily, bool available) {
  (daily ? ap50HealButton : ap80HealButton)->SetActive(available);
  (daily ? ap50HealDisableButton : ap80HealDisableButton)->SetActive(!available);
}

void GuildBattleApHealPopup::ShowInit() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  remainYellNumLabel->SetText(Extentions::ToCommaString(state->RemainCheers));
  popupCtrl->Gauges->SetParent(headerGaugeRoot);
  popupCtrl->Gauges->SetLocalPosition({0, 0, 0});
  const Rec<User> me = User::Me();
  // The day of the device's own calendar.
  const DateTime today = DateTime::Today();
  // Open if unused so far or last used before today's local midnight: a use at 23:50 yesterday
  // leaves it open, one at 00:10 today does not.
  ShowPair(true, !me->LastRecoveredDailyApAt || me->LastRecoveredDailyApAt->ToLocalTime() < today);
  // Counted from the start of this battle, so a use at exactly StartAt already belongs to it.
  ShowPair(false, !me->LastRecoveredBattleApAt || *me->LastRecoveredBattleApAt < state->GuildBattle->StartAt);
}

void GuildBattleApHealPopup::Recover(bool daily) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (state->ActionPoint == state->MaxActionPoint) {
    KsDialogManager::ShowDialog("APは現在MAXです。");
    return;
  }
  // Each recovery is had once, and what it would give past the ceiling is lost: the player hears so before he spends
  // it, and may keep it for later.
  const int amount = daily ? DAILY_RECOVERY_AP : BATTLE_RECOVERY_AP;
  // At 120 of 150 AP the daily 50 gives 120 + 50 - 150 = 20 lost, so the player is asked; at 100
  // it gives 0 and the request goes straight out.
  const int lost = state->ActionPoint + amount - state->MaxActionPoint;
  if (lost > 0) {
    KsDialogManager::ShowDialog(Format(PAST_THE_CEILING, amount, state->MaxActionPoint, lost),
                                Bind(this, [this, daily] { RecoverImpl(daily).HostOn(popupCtrl); }), {});
    return;
  }
  RecoverImpl(daily).HostOn(popupCtrl);
}

Routine GuildBattleApHealPopup::RecoverImpl(bool daily) {
  const Data answer = co_await (daily ? GuildBattlesApi::RecoverApDaily() : GuildBattlesApi::RecoverApBattle());
  // A failed answer changes neither the AP nor the buttons, so the recovery can be tried again.
  if (ApiCommon::HasError(answer)) co_return;
  OnRecovered(answer);
  // The popup may be gone when the answer comes, because the hub hosts this routine; the buttons
  // are touched only if it still lives.
  if (Alive()) ShowPair(daily, false);
}

void GuildBattleApHealPopup::OnRecovered(const Data&) {
  if (const auto state = GuildDataManager::Instance()) state->TakePlayersAp();
}

void GuildBattleApHealPopup::OnClickYell() { popupCtrl->ShowAllyMemberListPopup(); }

void GuildBattleApHealPopup::OnClickGoHome() {
  if (TutorialManager::NowTutorial()) return;
  PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
