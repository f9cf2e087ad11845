#pragma once

#include "guildbattle/live/guild_battle_ap_heal_popup.h"

namespace olvane {

// The king battle's two AP heals, once a day and once a battle, with the cheers left, the way to the members to cheer
// them instead, and the way home: the guild battle's popup, where a heal also settles the recovery that has come due
// since the server counted it.
class GuildBattleApHealPopupForEventKing : public GuildBattleApHealPopup {
  COMPONENT(GuildBattleApHealPopupForEventKing, GuildBattleApHealPopup);

 protected:
  void OnRecovered(const Data& answer) override;
};

}  // namespace olvane
