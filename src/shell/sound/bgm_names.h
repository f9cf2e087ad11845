/*
 * Maps the places and moments of the game to music file names without their extension, in the form
 * that AudioManager::PlayBGM takes. AudioManager exposes the struct as BGM, so screens can choose
 * a piece without spelling out its file.
 */
#pragma once

namespace olvane {

// The pieces of music. `None` is silence, and `Title` ships with the client.
struct BgmNames {
  static constexpr char None[] = "";
  // Changing a value changes which file is looked for, while callers that use the constant need no
  // edit.
  static constexpr char Title[] = "bgm_01";
  static constexpr char HomeNormal[] = "bgm_02";
  static constexpr char HomeFever[] = "bgm_03";
  static constexpr char BeastBattleNormal[] = "bgm_04";
  static constexpr char BeastBattleWin[] = "bgm_05";
  static constexpr char GuildBattleNormal[] = "bgm_06";
  static constexpr char GuildBattleHurry[] = "bgm_07";
  static constexpr char GachaTop[] = "bgm_08";
  // The numbers are not continuous: 09 is skipped here and 21 to 23 further down, so a number
  // can't be derived from a position in the list.
  static constexpr char GuildTop[] = "bgm_10";
  static constexpr char Others[] = "bgm_11";
  static constexpr char GachaResult[] = "bgm_12";
  static constexpr char GachaStart[] = "bgm_13";
  static constexpr char GuildBattleEventKingWeb[] = "bgm_14";
  static constexpr char GuildBattleEventKingPage[] = "bgm_15";
  static constexpr char ScoutRushEventHeroEnter[] = "bgm_16";
  static constexpr char ScoutRushEventEnemyEnter[] = "bgm_17";
  static constexpr char GachaDartsLoop[] = "bgm_18";
  static constexpr char HomeEvening[] = "bgm_19";
  static constexpr char HomeNight[] = "bgm_20";
  static constexpr char DragonBattleMapNoon[] = "bgm_24";
  static constexpr char DragonBattleMapEvening[] = "bgm_25";
  static constexpr char DragonBattleMapNight[] = "bgm_26";
  // A piece of its own, apart from bgm_15 of GuildBattleEventKingPage.
  static constexpr char GuildBattleEventKingPageForAtlas[] = "bgm_27";
  static constexpr char ScoutRushEventTicketFever[] = "bgm_28";
  static constexpr char RaidEventBattleNormal[] = "bgm_29";
  static constexpr char RaidEventBattleRare[] = "bgm_30";
  static constexpr char RaidEventHomeTimeFever[] = "bgm_31";
  static constexpr char RaidEventHomeRareBoss[] = "bgm_32";
  static constexpr char GuildRegionBattlePage[] = "bgm_33";
  static constexpr char GuildTournamentBetPage[] = "bgm_34";
  static constexpr char GuildTournamentBattlePage[] = "bgm_35";
};

}  // namespace olvane
