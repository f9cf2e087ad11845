#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "events/tournament/tournament_helpers.h"
#include "model/tournament/tournament_enum.h"

namespace olvane {

class Label;

namespace TournamentBattle {

// The grid of odds: eight guilds by eight places, the predicted places marked and the places that results ruled out
// muted.
class GuildTournamentBattleOddsCtrl : public Component {
  COMPONENT(GuildTournamentBattleOddsCtrl, Component);

 public:
  void Init(SharedData data);
  void updateOdds();
  void UpdateOddsForecast();
  void UpdateOddsResult(TournamentEnum::BATTLE_PHASE phase);
  SharedData tournamentData;

 private:
  WiredList<Label> guildLabels{this, "oddsGuild"};
  WiredList<Label> oddsLabels{this, "oddsValue"};      // eight a row, by place
  WiredList<SceneObject> selecteds{this, "oddsMark"};  // eight a row, by place
};

}  // namespace TournamentBattle
}  // namespace olvane
