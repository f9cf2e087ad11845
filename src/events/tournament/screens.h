#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "net/data.h"
#include "shell/pages/screen_of.h"

namespace olvane {

namespace TournamentBattle {
struct GuildInfo;
struct OddsData;
struct TournamentBattleInfos;
struct TournamentData;

class GuildTournamentBattleGuildDetailPopup;
class GuildTournamentBattlePage;
class GuildTournamentBattleTournamentPopup;
class GuildTournamentMatchDetailPopup;

// What the tournament's page asked the server for as it opened.
struct TournamentAnswers {
  // The bracket's answer, once the qualifying is over.
  Data data;
  // The qualifying's answer, when it was asked for.
  std::optional<Data> qualifying;
  // The qualifying is still on: the page shows its ranking.
  bool term = false;
};
}  // namespace TournamentBattle

template <>
struct ScreenOf<TournamentBattle::GuildTournamentBattleGuildDetailPopup> {
  static constexpr char PATH[] = "Prefab/EventTournamentBattle/EventTournamentBattle_Popup_GuildDetail";
  struct Args {
    Rec<TournamentBattle::GuildInfo> guild;
    // The guild's odds, for a guild that the prediction shows.
    std::optional<RecList<TournamentBattle::OddsData>> odds;
  };
};

template <>
struct ScreenOf<TournamentBattle::GuildTournamentBattlePage> {
  static constexpr char PATH[] = "Prefab/Page/EventTournamentBattlePage";
  static constexpr char SCENE[] = "GuildTournamentBattle";
  struct Args {
    // The guild whose results the page opens at.
    std::optional<std::int64_t> openGuild;
    // Opens at the tournament's final result.
    bool openResult = false;
    // What an earlier opening asked, which a rebuild after a production hands back so that it asks nothing again.
    std::optional<TournamentBattle::TournamentAnswers> answers;
  };
};

template <>
struct ScreenOf<TournamentBattle::GuildTournamentBattleTournamentPopup> {
  static constexpr char PATH[] = "Prefab/EventTournamentBattle/EventTournamentBattle_Popup_TournamentTable";
  struct Args {
    std::shared_ptr<TournamentBattle::TournamentData> data;
  };
};

template <>
struct ScreenOf<TournamentBattle::GuildTournamentMatchDetailPopup> {
  static constexpr char PATH[] = "Prefab/EventTournamentBattle/EventTournamentBattle_Popup_MatchDetail";
  struct Args {
    Rec<TournamentBattle::TournamentBattleInfos> match;
    // The two guilds of the match.
    RecList<TournamentBattle::GuildInfo> guilds;
  };
};

}  // namespace olvane
