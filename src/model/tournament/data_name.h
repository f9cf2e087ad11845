/*
 * Gathers the constants that the tournament's code shares: sizes and limits, display formats, the
 * field names of the server's answers and the keys of the device's preferences. TournamentData and
 * TopQualifyingData read their answers by the DATA names, and PrefsKeyCtrl looks up shown results
 * by the preference keys. The strings are agreed with the server or with values already on
 * devices, so changing one here alone breaks the lookup.
 */
#pragma once

#include "base/color.h"

// The tournament's numbers, formats and keys.
namespace olvane::TournamentBattle::DataName {

inline constexpr int GUILD_COUNT = 8;
// TournamentData and TournamentBattleInfos divide by this to turn a count or a match number into a
// stage, so both depend on it.
inline constexpr int BATTLE_COUNT = 4;             // matches in a stage
inline constexpr int TOURNAMENT_DEFAULT_TAB = -1;  // no tab of the bracket to reopen
inline constexpr float WAIT_HEADER_FOOTER_TIME = 0.3f;
// OddsData::Text shows odds below this as they are and cuts larger ones to whole numbers, up to
// ODDS_FORMAT_MAX.
inline constexpr int ODDS_FORMAT_FLOOR = 100;
inline constexpr int ODDS_FORMAT_MAX = 999;
inline constexpr int GUILD_LABEL_MAX_SIZE_X = 240;
inline constexpr Color LOSE_COLOR = Color::Rgb(0x767676);
inline constexpr Color LOSE_ODDS_COLOR = Color::Rgb(0x7E7170);
inline constexpr auto FORMAT_RATING = "Rt {0}";
inline constexpr auto FORMAT_RANDOM_RATING = "{0}.{1}";

// In answers.
inline constexpr auto DATA_EVENT_CHANGED = "event_changed";
inline constexpr auto DATA_CURRENT_TOP8_GUILDS = "current_top8_guilds";
inline constexpr auto DATA_LAST_TOP8_GUILDS = "last_top8_guilds";
inline constexpr auto DATA_BET_GUILD_ID = "bet_guild_ids";
inline constexpr auto DATA_GET_ODDS = "get_odds";
inline constexpr auto DATA_ODDS = "odds";
inline constexpr auto DATA_GUILD_INFO = "guild_infos";
inline constexpr auto DATA_PREDICT_RESULT = "predict_results";
// Holds the list of matches, despite the general name.
inline constexpr auto DATA_BATTLE_INFO = "tournament";
inline constexpr auto DATA_MAX_REWARD = "max_reward";
// TopQualifyingGuildInfos::RankStatusBadge compares a guild's RankStatus with the first three of
// these; whatever else arrives counts as new.
inline constexpr auto DATA_RANK_UP = "up";
inline constexpr auto DATA_RANK_STAY = "stay";
inline constexpr auto DATA_RANK_DOWN = "down";
inline constexpr auto DATA_RANK_NEW = "new";

// In the device's preferences, which hold them in this spelling.
inline constexpr auto PREFS_KEY_REOPEN_TOUNAMENT_TAB = "prefs_kye_reopen_tounament_tab";
inline constexpr auto PREFS_KEY_TOURNAMENT_BET = "prefs_kye_tournament_Bet_ids";
inline constexpr auto PREFS_KEY_GUILD_BATTLE_DATE = "prefs_kye_tournament_date";
inline constexpr auto PREFS_KEY_GUILD_BATTLE_SCHEDULE_ID = "prefs_kye_tournament_schedule_id";
inline constexpr auto PREFS_KEY_TOURNAMENT_ID = "guild_battle_tournament_id";
// This key and the four below are read as the id of the event whose result was shown, not as a yes
// or no.
inline constexpr auto PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID = "prefs_kye_tournament_qualifying_result_id";
inline constexpr auto PREFS_KEY_TOURNAMENT_BATTLE_FIRST_RESULT_ID = "prefs_kye_tournament_battle_first_result_id";
inline constexpr auto PREFS_KEY_TOURNAMENT_BATTLE_SECOND_RESULT_ID = "prefs_kye_tournament_battle_second_result_id";
inline constexpr auto PREFS_KEY_TOURNAMENT_BATTLE_FINAL_RESULT_ID = "prefs_kye_tournament_battle_final_result_id";
inline constexpr auto PREFS_KEY_TOURNAMENT_FORECAST_RESULT_ID = "prefs_kye_tournament_forecast_result_id";

}  // namespace olvane::TournamentBattle::DataName
