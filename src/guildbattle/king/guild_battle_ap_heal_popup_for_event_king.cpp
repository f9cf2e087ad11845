#include "guildbattle/king/guild_battle_ap_heal_popup_for_event_king.h"

#include "engine/widgets/label.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {

DEFINE_COMPONENT(GuildBattleApHealPopupForEventKing,
                 ACTIONS(OnClickAp50Heal, OnClickAp80Heal, OnClickYell, OnClickGoHome, OnClickClose));

void GuildBattleApHealPopupForEventKing::Init(Params param) {
  popupCtrl = param.Get<Ref<PopupCtrlForGuildBattleEventKing>>(PARAM_POPUP_CTRL);
}

void GuildBattleApHealPopupForEventKing::ShowPair(bool daily, bool available) {
  (daily ? ap50HealButton : ap80HealButton)->SetActive(available);
  (daily ? ap50HealDisableButton : ap80HealDisableButton)->SetActive(!available);
}

void GuildBattleApHealPopupForEventKing::ShowInit() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  remainYellNumLabel->SetText(std::to_string(state->RemainCheers));
  popupCtrl->Gauges->SetParent(headerGaugeRoot);
  popupCtrl->Gauges->SetLocalPosition({0, 0, 0});
  const Rec<User> me = User::Me();
  // The day of the device's own calendar.
  const DateTime today = DateTime::Today();
  ShowPair(true, !me->LastRecoveredDailyApAt || me->LastRecoveredDailyApAt->ToLocalTime() < today);
  ShowPair(false, !me->LastRecoveredBattleApAt || *me->LastRecoveredBattleApAt < state->GuildBattle->StartAt);
}

void GuildBattleApHealPopupForEventKing::Recover(bool daily) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (state->ActionPoint == state->MaxActionPoint) {
    KsDialogManager::ShowDialog("APは現在MAXです。");
    return;
  }
  RecoverImpl(daily).HostOn(popupCtrl);
}

Routine GuildBattleApHealPopupForEventKing::RecoverImpl(bool daily) {
  const Data answer = co_await (daily ? GuildBattlesApi::RecoverApDaily() : GuildBattlesApi::RecoverApBattle());
  if (ApiCommon::HasError(answer)) co_return;
  if (const auto state = GuildDataManager::Instance()) {
    state->ActionPoint = User::Me()->Ap;
    // The healed AP cannot hold the recovery that has come due since the server counted it.
    state->RecoverApForEventKing(answer);
  }
  if (Alive()) ShowPair(daily, false);
}

void GuildBattleApHealPopupForEventKing::OnClickYell() { popupCtrl->ShowAllyMemberListPopup(); }

void GuildBattleApHealPopupForEventKing::OnClickGoHome() {
  if (TutorialManager::NowTutorial()) return;
  PageManager::GoScene("HomeQuest", "Page/HomeQuestPage", {}, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
