/*
 * Names the animator states of the tournament's scenes, grouped by the screen that they belong to.
 * A name must match its animator's state letter for letter, so spellings such as "Idel" have to
 * change on both sides or not at all. Many states come as a pair, one that plays through and one
 * whose name has "Loop" in it. The constants are plain character pointers, so == between two of
 * them compares addresses; wrap one in std::string_view to compare the text.
 */
#pragma once

// The states of the tournament's animators.
namespace olvane::TournamentBattle::AnimationStateKey {

// These two belong to the "Qualifying_Result" set. The MAIN_QUALIFYING_RESULT constants below name
// a different set, "MainBattle_QualifyingResult", and cannot stand in for them.
inline constexpr auto QYALIFYING_RESULT_02_MAIN = "EventTournamentBattle_Qualifying_Result_02_Main";
inline constexpr auto QYALIFYING_RESULT_03_END = "EventTournamentBattle_Qualifying_Result_03_End";
// The numbers in the strings are steps, not places: TOP8 is change 01 and TOP4 is change 02.
inline constexpr auto MAIN_BATTLE_TABLE_CHANGE_TOP8 = "EventTournamentBattle_MainBattle_TableChange_01";
inline constexpr auto MAIN_BATTLE_TABLE_CHANGE_TOP4 = "EventTournamentBattle_MainBattle_TableChange_02";
inline constexpr auto MAIN_BATTLE_TABLE_CHANGE_IDEL = "Idel";
// This one and the next share the constant prefix of the three above, but their strings start from
// "TournamentTable" instead of "MainBattle_TableChange".
inline constexpr auto MAIN_BATTLE_TABLE_CHANGE_ODDS = "EventTournamentBattle_TournamentTable_01";
inline constexpr auto MAIN_BATTLE_TABLE_CHANGE_TOURNAMENT = "EventTournamentBattle_TournamentTable_02";
inline constexpr auto MAIN_QUALIFYING_RESULT_01 = "EventTournamentBattle_MainBattle_QualifyingResult_01_Start";
inline constexpr auto MAIN_QUALIFYING_RESULT_02 = "EventTournamentBattle_MainBattle_QualifyingResult_02_Main";
inline constexpr auto MAIN_QUALIFYING_RESULT_03 = "EventTournamentBattle_MainBattle_QualifyingResult_03_RankingMove";
// Step 04 has no looping partner here, unlike steps 01 to 03.
inline constexpr auto MAIN_QUALIFYING_RESULT_04 = "EventTournamentBattle_MainBattle_QualifyingResult_04_Common";
inline constexpr auto MAIN_QUALIFYING_RESULT_01_LOOP = "EventTournamentBattle_MainBattle_QualifyingResult_01_StartLoop";
inline constexpr auto MAIN_QUALIFYING_RESULT_02_LOOP = "EventTournamentBattle_MainBattle_QualifyingResult_02_MainLoop";
inline constexpr auto MAIN_QUALIFYING_RESULT_03_LOOP =
    "EventTournamentBattle_MainBattle_QualifyingResult_03_RankingMoveLoop";
// FIRST and SECOND in the constants stand for Phase01 and Phase02 in the strings. The place of
// "Loop" varies: step 01 has it before the phase, "StartLoop_Phase01", and step 02 after it,
// "Phase01Loop". A loop's name therefore cannot be built by appending "Loop" to the other one.
inline constexpr auto MAIN_BATTLE_RESULT_FIRST_01 = "EventTournamentBattle_Production_Result_01_Start_Phase01";
inline constexpr auto MAIN_BATTLE_RESULT_FIRST_01_LOOP = "EventTournamentBattle_Production_Result_01_StartLoop_Phase01";
inline constexpr auto MAIN_BATTLE_RESULT_FIRST_02 = "EventTournamentBattle_Production_Result_02_WinningGuild_Phase01";
inline constexpr auto MAIN_BATTLE_RESULT_FIRST_02_LOOP =
    "EventTournamentBattle_Production_Result_02_WinningGuild_Phase01Loop";
inline constexpr auto MAIN_BATTLE_RESULT_SECOND_01 = "EventTournamentBattle_Production_Result_01_Start_Phase02";
inline constexpr auto MAIN_BATTLE_RESULT_SECOND_01_LOOP =
    "EventTournamentBattle_Production_Result_01_StartLoop_Phase02";
inline constexpr auto MAIN_BATTLE_RESULT_SECOND_02 = "EventTournamentBattle_Production_Result_02_WinningGuild_Phase02";
inline constexpr auto MAIN_BATTLE_RESULT_SECOND_02_LOOP =
    "EventTournamentBattle_Production_Result_02_WinningGuild_Phase02Loop";
// The final and forecast results have no phase in their strings, and so no SECOND set, although
// their constants say FIRST. Here the looping name is the plain one with "Loop" at its end.
inline constexpr auto MAIN_FINAL_RESULT_FIRST_01 = "EventTournamentBattle_Production_FinalResult_01_Start";
inline constexpr auto MAIN_FINAL_RESULT_FIRST_01_LOOP = "EventTournamentBattle_Production_FinalResult_01_StartLoop";
inline constexpr auto MAIN_FINAL_RESULT_FIRST_02 = "EventTournamentBattle_Production_FinalResult_02_ResultMove";
inline constexpr auto MAIN_FINAL_RESULT_FIRST_02_LOOP =
    "EventTournamentBattle_Production_FinalResult_02_ResultMoveLoop";
inline constexpr auto MAIN_FINAL_RESULT_FIRST_03 = "EventTournamentBattle_Production_FinalResult_03_LastResult";
inline constexpr auto MAIN_FINAL_RESULT_FIRST_03_LOOP =
    "EventTournamentBattle_Production_FinalResult_03_LastResultLoop";
inline constexpr auto MAIN_FORECAST_RESULT_FIRST_01 = "EventTournamentBattle_Production_ForecastResult_01_Start";
inline constexpr auto MAIN_FORECAST_RESULT_FIRST_01_LOOP =
    "EventTournamentBattle_Production_ForecastResult_01_StartLoop";
inline constexpr auto MAIN_FORECAST_RESULT_FIRST_02 = "EventTournamentBattle_Production_ForecastResult_02_Result";
inline constexpr auto MAIN_FORECAST_RESULT_FIRST_02_LOOP =
    "EventTournamentBattle_Production_ForecastResult_02_ResultLoop";
inline constexpr auto MAIN_FORECAST_RESULT_FIRST_03 = "EventTournamentBattle_Production_ForecastResult_03_NoGetItem";
inline constexpr auto MAIN_FORECAST_RESULT_FIRST_03_LOOP =
    "EventTournamentBattle_Production_ForecastResult_03_NoGetItemLoop";
// The verdict on a prediction. The wrong one is spelled "InCorrect", with a capital C in the
// middle.
inline constexpr auto MAIN_FORECAST_RESULT_JUDGE_TRUE = "EventTournamentBattle_Production_ForecastResultJudge_Correct";
inline constexpr auto MAIN_FORECAST_RESULT_JUDGE_FALSE =
    "EventTournamentBattle_Production_ForecastResultJudge_InCorrect";

// A row of the prediction that trades its guild with another.
inline constexpr auto RANK_SELECT = "EventTournamentBattle_RankSelect_Change";

}  // namespace olvane::TournamentBattle::AnimationStateKey
