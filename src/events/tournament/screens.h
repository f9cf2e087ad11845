#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

namespace TournamentBattle {
class GuildTournamentBattleGuildDetailPopup;
class GuildTournamentBattlePage;
class GuildTournamentBattleTournamentPopup;
class GuildTournamentMatchDetailPopup;
}  // namespace TournamentBattle

template <>
struct ScreenOf<TournamentBattle::GuildTournamentBattleGuildDetailPopup> {
  static constexpr char PATH[] = "Prefab/EventTournamentBattle/EventTournamentBattle_Popup_GuildDetail";
};

template <>
struct ScreenOf<TournamentBattle::GuildTournamentBattlePage> {
  static constexpr char PATH[] = "Prefab/Page/EventTournamentBattlePage";
  static constexpr char SCENE[] = "GuildTournamentBattle";
};

template <>
struct ScreenOf<TournamentBattle::GuildTournamentBattleTournamentPopup> {
  static constexpr char PATH[] = "Prefab/EventTournamentBattle/EventTournamentBattle_Popup_TournamentTable";
};

template <>
struct ScreenOf<TournamentBattle::GuildTournamentMatchDetailPopup> {
  static constexpr char PATH[] = "Prefab/EventTournamentBattle/EventTournamentBattle_Popup_MatchDetail";
};

}  // namespace olvane
