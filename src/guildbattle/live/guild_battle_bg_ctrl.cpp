/*
 * Swaps the battle backdrop between its two looks, where any zone other than Noon gets the night
 * one, and takes the left header button to the guild page with a forced refresh.
 */
#include "guildbattle/live/guild_battle_bg_ctrl.h"

#include "guild/screens.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {

DEFINE_COMPONENT(GuildBattleBGCtrl);
DEFINE_COMPONENT(GuildBattleHeaderCtrl, ACTIONS(OnClickLeftButton, OnClickRightButton));

void GuildBattleBGCtrl::Replace(TimeZoneType zone) {
  const bool noon = zone == TimeZoneType::Noon;
  noonLook->SetActive(noon);
  nightLook->SetActive(!noon);
}

void GuildBattleHeaderCtrl::OnClickLeftButton() {
  PageManager::GoScene<GuildPage>({}, {.refreshType = REFRESH_TYPE::Force});
}

void GuildBattleHeaderCtrl::OnClickRightButton() { KsDialogManager::ShowDialog("TODO 敵騎士団情報を表示"); }

}  // namespace olvane
