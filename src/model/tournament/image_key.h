/*
 * Names the sprites that code picks from the tournament's atlas. The first group holds incomplete
 * names that need a place number at the end, while the second holds whole names. Both must match
 * the atlas exactly, odd spellings included.
 */
#pragma once

// The sprites of the tournament's atlas that code chooses among.
namespace olvane::TournamentBattle::ImageKey {

// Prefixes, to which a place from 1 to 8 is appended.
inline constexpr auto PRE_ICON_SPRITE_NAME = "TournamentTable_Icon_Pre_0";
// The 0 is already in the prefix, so place 3 gives "TournamentProduction_Result_Pre_03". A
// two-digit place would give a name with three digits.
inline constexpr auto RESULT_PRE_ICON_SPRITE_NAME = "TournamentProduction_Result_Pre_0";
inline constexpr auto FORECAST_RESULT_NUM_SPRITE_NAME = "MainBattle_ForecastResult_Balloon_0";
inline constexpr auto FORECAST_SELECT_NUM_SPRITE_NAME = "RankSelect_Icon_Balloon_0";
inline constexpr auto PRODUCTION_FORECAST_RESULT_PRE_SPRITE_NAME = "TournamentProduction_ForecastResult_Pre_0";
inline constexpr auto PRODUCTION_FORECAST_RESULT_NUM_SPRITE_NAME = "TournamentProduction_ForecastResult_Icon_Balloon_0";

// From here on the names are complete, and nothing is appended.
inline constexpr auto FORECAST_CHANGE_SPRITE_NAME = "Label_Change";
inline constexpr auto FORECAST_SPRITE_NAME = "Label_Forecast";
inline constexpr auto FORECAST_CHANGE_GRAY_SPRITE_NAME = "Label_Change_gray";
inline constexpr auto FORECAST_SPRITE_GRAY_NAME = "Label_Forecast_gray";
inline constexpr auto BP_WIN_SPRITE_NAME = "Bp_Win";
inline constexpr auto BP_LOSE_SPRITE_NAME = "Bp_Lose";
inline constexpr auto BATTLE_FIRST_SPRITE_NAME = "TournamentTablePopup_Title_MainBattle_01";
inline constexpr auto BATTLE_SECOND_SPRITE_NAME = "TournamentTablePopup_Title_MainBattle_02";
// This is the title "MainBattle_03". BATTLE_3RD_SPRITE_NAME below is a separate title, "3th", so
// the two are not interchangeable.
inline constexpr auto BATTLE_THIRD_ICON_SPRITE_NAME = "TournamentTablePopup_Title_MainBattle_03";
inline constexpr auto BATTLE_7TH_SPRITE_NAME = "TournamentTablePopup_Title_7th";
inline constexpr auto BATTLE_3RD_SPRITE_NAME = "TournamentTablePopup_Title_3th";
inline constexpr auto BATTLE_5TH1_SPRITE_NAME = "TournamentTablePopup_Title_5th_01";
inline constexpr auto BATTLE_5TH2__SPRITE_NAME = "TournamentTablePopup_Title_5th_02";

}  // namespace olvane::TournamentBattle::ImageKey
