#include "guildbattle/king/guild_battle_ap_heal_popup_for_event_king.h"

#include "engine/widgets/label.h"
#include "model/livebattle/guild_data_manager.h"

namespace olvane {

DEFINE_COMPONENT(GuildBattleApHealPopupForEventKing);

void GuildBattleApHealPopupForEventKing::OnRecovered(const Data& answer) {
  GuildBattleApHealPopup::OnRecovered(answer);
  // The healed AP cannot hold the recovery that has come due since the server counted it.
  if (const auto state = GuildDataManager::Instance()) state->RecoverApForEventKing(answer);
}

}  // namespace olvane
