/*
 * Gives sound effects typed names, so that a caller passes a member of an enum and not a file
 * name. Play calls such as PlayHomeSE and PlayGachaSE take one enum each, and the member's name
 * leads to its file: Hero_006a to se_hero_006a. Both the name and the place of a member count:
 * renaming one changes the file it stands for, and moving one changes the number by which a clip
 * may know it.
 */
#pragma once

#include "base/enum.h"

// The sound effects, by feature. A member's file is "se_" and its name in lower case. Clips may give a member by its
// number, so new ones go at the end.
namespace olvane {

// Played through PlayUiSE. Lower case applies to the whole name, so OK stands for se_ok and
// Grade_Up for se_grade_up.
NAMED_ENUM(UI_SE, OK, Cancel, Drive, Start, Select, LoginBonus, NewInfo, Potential, Seikai, Huseikai, Grade_Up,
           Grade_Down);

// Played through PlayIntroSE.
NAMED_ENUM(INTRO_SE, Intro, Intro_Bell_01, Intro_Bell_02, Intro_Bell_03, Intro_Bell_04);

// The order is not the order of the names: Boss_013 and those after it follow LevelUp and
// Battle_20. Put beside Boss_012, Boss_013 would push LevelUp from the 46th place to the 47th, and
// a clip that gives LevelUp by number would play something else.
NAMED_ENUM(HOME_SE, Item_001, Item_002, Item_003, Item_004, Item_005, Item_006, Item_007, Item_008, Item_009, Item_010,
           Hero_001, Hero_002, Hero_003, Hero_004, Hero_005, Hero_006a, Hero_006b, Hero_006c, Hero_007, Hero_008,
           Hero_010, Hero_011, Slime_001, Slime_002, Slime_003, Slime_004, Slime_005, Slime_006_1, Slime_006_2,
           Slime_006_3, Slime_006_4, Slime_006_5, Slime_006_6, Boss_001, Boss_002, Boss_003, Boss_004, Boss_005,
           Boss_006, Boss_007, Boss_008, Boss_009, Boss_010, Boss_011, Boss_012, LevelUp, Battle_20, Boss_013, Boss_014,
           Boss_015, Boss_015b);

// Kyoka_Dragon and Kyoka_Dragon_B are separate files, se_kyoka_dragon and se_kyoka_dragon_b.
NAMED_ENUM(POWERUP_SE, Kyoka_00, Kyoka_01, Kyoka_02, Kyoka_03, Kyoka_04, Kyoka_05, Kyoka_06, Kyoka_Dragon,
           Kyoka_Dragon_B, LimitBreak);

// The case of a name is lost in its file: Gacha_panel_Enter and Gacha_Panel_Exit lead to
// se_gacha_panel_enter and se_gacha_panel_exit. Two members that differ only in case would
// therefore share one file.
NAMED_ENUM(GACHA_SE, Gacha_01, Gacha_02, Gacha_Orb, Gacha_Egg, Gacha_Dozuzu, Gacha_Maou, Gacha_N_R, Gacha_SR, Gacha_UR,
           Gacha_Lot, Gacha_Lot2, Gacha_Egg2, Gacha_panel_Enter, Gacha_Panel_Exit, Gacha_Panel_GetNormal,
           Gacha_Panel_GetRare, Gacha_Panel_Select01, Gacha_Panel_Select02, Gacha_Panel_SelectStop, Gacha_Fukubiki_Ball,
           Gacha_Fukubiki_Dooropen, Gacha_Fukubiki_Kaiten_Lp, Gacha_Fukubiki_Maou_Open, Gacha_Fukubiki_Start,
           Gacha_Fukubiki_Ball_Fall, Gacha_Scratch_Scratchmask, Gacha_Darts_Cutin_Orange, Gacha_Darts_Cutin_Rainbow,
           Gacha_Darts_Hit_Normal, Gacha_Darts_Hit_Rainbow, Gacha_Darts_Rotate_Loop, Gacha_Stamp_Zoom,
           Gacha_Duel_Warning, Gacha_Duel_Eneapp_Ur, Gacha_Duel_Eneapp_Normal, Gacha_Duel_Assault, Gacha_Duel_Chase,
           Gacha_Duel_Cutin_Break, Gacha_Duel_Hit_Break, Gacha_Duel_Hit_Normal, Gacha_Duel_Magic, Gacha_Duel_Orb_Enter,
           Gacha_Duel_Start, Gacha_Duel_Ur_Destroy, Gacha_Collabo_Wo_Start, Gacha_Collabo_Wo_Kaiten_Lp,
           Gacha_Collabo_Wo_Mouth_Open, Gacha_Roulette_00, Gacha_Roulette_01, Gacha_Roulette_panel, Gacha_Maou_appear,
           Gacha_Maou_disappear, Gacha_Dozuzu_Old, Gacha_Magical_Ambient);

// PlaySE has no call that takes these; a clip can still reach such a file through
// PlaySEByFileName.
NAMED_ENUM(GUILD_BATTLE_EVENT_KING_SE, Fevnir_Env, Fevnir_Damage, Fevnir_Charge, Fevnir_Attack_A, Fevnir_Attack_B,
           Fevnir_Revive, Fevnir_Break, Fevnir_Wake, Fevnir_Physic, Fevnir_Magic, Fevnir_Gekiha, Fevnir_Hukkatsu,
           Fevnir_DoragonHit, Fevnir_OwnDamage);

// An enum apart from GUILD_BATTLE_EVENT_KING_SE, so members added to one leave the numbers of the
// other alone.
NAMED_ENUM(GUILD_BATTLE_EVENT_KING_SE_FOR_ATLAS, Atlas_Attack_A, Atlas_Attack_B, Atlas_Barrier, Atlas_Cutin_Info,
           Atlas_Meteo_App, Atlas_Meteo_Break, Atlas_Meteo_Loop, Atlas_Oowaza);

// Taken by PlaySEForEventScout, not by the plain PlaySE.
NAMED_ENUM(SCOUT_RUSH_EVENT_SE, ScoutRush_CriticalRush, ScoutRush_Damage_A, ScoutRush_Damage_B, ScoutRush_Env,
           ScoutRush_GateJump, ScoutRush_HeroDive, ScoutRush_HeroNotice, ScoutRush_ItemFlash, ScoutRush_ItemGet,
           ScoutRush_KomaHit_A, ScoutRush_KomaHit_B, ScoutRush_Lose, ScoutRush_SlimeBurst, ScoutRush_Win_A,
           ScoutRush_Win_B, ScoutRush_Worry);

// Three files, from se_eventraid_hit_critical to se_eventraid_hit_normal.
NAMED_ENUM(RAID_EVENT_SE, Eventraid_Hit_Critical, Eventraid_Hit_Full, Eventraid_Hit_Normal);

// Played through PlayRatingSE; RatingUP_end stands for se_ratingup_end.
NAMED_ENUM(RATING_SE, RatingUP_end, RatingUP_gold, RatingUP_normal, RatingUP_change);

// The last two members stand outside the alphabetical order of the others; sorting them in would
// renumber what follows them.
NAMED_ENUM(TOURNAMENT_SE, Eventtournamentbattle_font_1st, Eventtournamentbattle_font_2nd,
           Eventtournamentbattle_font_3rd, Eventtournamentbattle_font_move01, Eventtournamentbattle_font_move02,
           Eventtournamentbattle_font_move03, Eventtournamentbattle_font_move04, Eventtournamentbattle_font_move05,
           Eventtournamentbattle_font_move06, Eventtournamentbattle_font_move07, Eventtournamentbattle_font_movelight,
           Eventtournamentbattle_font_vs, Eventtournamentbattle_headerfooter_back, Eventtournamentbattle_miss,
           Eventtournamentbattle_number_count, Eventtournamentbattle_opening, Eventtournamentbattle_push_multiple,
           Eventtournamentbattle_push_single, Eventtournamentbattle_rt_number_switching_all,
           Eventtournamentbattle_rt_number_switching_single, Eventtournamentbattle_success,
           Eventtournamentbattle_sweep01, Eventtournamentbattle_sweep02, Eventtournamentbattle_sword_victory,
           Eventtournamentbattle_window_move01, Eventtournamentbattle_window_move02,
           Eventtournamentbattle_window_moveback01, Eventtournamentbattle_number_count_single,
           Eventtournamentbattle_number_decide);

// The enum's own spelling plays no part in the file names, which come from the members alone.
NAMED_ENUM(GUILD_REGION_BATTL_EVENT_SE, RegionBattle_FinalResult_Title, RegionBattle_Win_01, RegionBattle_Win_02,
           RegionBattle_Distribute_01);

// The families of the battle effects, which go by number.
NAMED_ENUM(GUILD_BATTLE_SE, Common, T3D, T2D);

}  // namespace olvane
