#include "model/tournament/prefs_key_ctrl.h"

#include "model/preferences/prefs_x.h"
#include "model/tournament/data_name.h"
#include "model/tournament/guild_tournament_battle.h"

namespace olvane::TournamentBattle {

using namespace DataName;

namespace {

// A key holds the id of the event whose result was shown, so a new event needs no clearing.
bool Played(std::string_view key) {
  const auto event = GuildTournamentBattle::OpenEvent();
  return event && PrefsX::GetLong(key) == event->Id;
}

}  // namespace

bool PrefsKeyCtrl::PlayedQualifyingResurt() { return Played(PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID); }
bool PrefsKeyCtrl::PlayedFirstResurt() { return Played(PREFS_KEY_TOURNAMENT_BATTLE_FIRST_RESULT_ID); }
bool PrefsKeyCtrl::PlayedSecondResurt() { return Played(PREFS_KEY_TOURNAMENT_BATTLE_SECOND_RESULT_ID); }
bool PrefsKeyCtrl::PlayedFinalResurt() { return Played(PREFS_KEY_TOURNAMENT_BATTLE_FINAL_RESULT_ID); }
bool PrefsKeyCtrl::PlayedForcastResurt() { return Played(PREFS_KEY_TOURNAMENT_FORECAST_RESULT_ID); }

}  // namespace olvane::TournamentBattle
