/*
 * Declares the controllers for the bracket phase of the tournament screen. The page creates the
 * top controller and gives its Init the fetched answers, a guild to open at, the object the screen
 * sits under and a callback that swaps the background. The top controller holds wired references
 * to child controllers for the bracket, the odds, the next match and the results, and keeps the
 * tournament data beside them. The next-match controller receives its data through an Init of its
 * own and stores both guilds of the pairing, so that Init has to run before its handlers have
 * anything to work with.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/wired.h"
#include "events/tournament/screens.h"
#include "events/tournament/tournament_helpers.h"
#include "model/tournament/tournament_enum.h"

namespace olvane {

// Animator, Label, Picture and Sprite appear here only as template arguments of the wired fields,
// so declaring them is enough. Code that calls their members has to include the full headers.
class Animator;
class Label;
class Params;
class Picture;
class Sprite;
struct GuildTournamentBattle;

namespace TournamentBattle {

struct GuildInfo;
struct TopQualifyingData;
class GuildTournamentBattleOddsCtrl;
class GuildTournamentBattleQualifyingResultCtrl;
class GuildTournamentBattleResultBattleCtrl;
class GuildTournamentBattleResultForecast;
class GuildTournamentBattleTournamentCtrl;

// The player's guild and its opponent in the coming match of the bracket.
class GuildTournamentBattleNextBattleCtrl : public Component {
  COMPONENT(GuildTournamentBattleNextBattleCtrl, Component);

 public:
  void Init(SharedData data);
  void OnClickGuildMemberInfo();
  void OnClickEnemyGuildInfo();

 private:
  void updateNextBattle();

  Wired<Label> battleInfoBattleCountLabel{this, "battleInfoBattleCountLabel"};
  Wired<Label> battleInfoBattleTimeLabel{this, "battleInfoBattleTimeLabel"};
  WiredList<Label> guildNameLabels{this, "nbGuildName"};
  WiredList<Picture> guildTextures{this, "nbGuildTexture"};
  WiredList<Label> guildMasterLabels{this, "nbGuildMaster"};
  WiredList<Label> guildRtLabels{this, "nbGuildRt"};
  WiredList<Label> guildMemberCountLabels{this, "nbGuildMemberCount"};
  Rec<GuildInfo> myGuild;
  Rec<GuildInfo> enemyGuild;
  SharedData tournamentData;
};

// The tournament's top from the end of the qualifying to the end of the event: the bracket or the odds, and below
// them the player's next match, the prediction or the results.
class GuildTournamentBattleTopMainBattleCtrl : public Component {
  COMPONENT(GuildTournamentBattleTopMainBattleCtrl, Component);

 public:
  // Given what the page asked the server, and the guild it opens at (0 for none).
  void Init(const TournamentAnswers& answers, std::int64_t openGuild, Ref<SceneObject> pageRoot,
            std::function<void(bool)> changeBG);
  void ActionSelectedRank(std::vector<std::int64_t> guildIds);
  void OnClickBattleInfo();
  void OnClickHelp();
  void OnClickRanking();
  void OnClickBattleRewardInfo();
  void OnClickChangeForecast();
  void OnClickShowOddsTop4();
  void OnClickShowOddsTop8();
  void OnClickShowTournament();
  void OnClickShowOdds();

 private:
  void headerViewUpdate();
  // The term that the header names.
  void ShowTerm();
  void footerViewCtrl();
  // A coroutine, like waitForecastCtrl: a caller that needs its steps finished must co_await it,
  // while the plain void updates are complete when they return.
  Routine animatorCtrl();
  void forecastUpDate();
  Routine waitForecastCtrl();
  void updateForecastButton();
  void updateForecastResultView();
  void ShowTop4Tabs();

  Wired<Label> tournamentBattleTarmLabel{this, "tournamentBattleTarmLabel"};
  Wired<SceneObject> notInBracketLabel{this, "notInBracketLabel"};
  Wired<SceneObject> eventChangedBage{this, "eventChangedBage"};
  Wired<SceneObject> objUIRoot{this, "objUIRoot"};
  Wired<SceneObject> tournamentUI{this, "tournamentUI"};
  Wired<SceneObject> tournamentEffecrUI{this, "tournamentEffecrUI"};
  Wired<SceneObject> forecastUI{this, "forecastUI"};
  Wired<SceneObject> forecastResultUI{this, "forecastResultUI"};
  WiredList<Sprite> forecastResultNumSprite{this, "forecastResultNumSprite"};
  Wired<SceneObject> forecastButton{this, "forecastButton"};
  Wired<Sprite> forecastButtonText{this, "forecastButtonText"};
  Wired<SceneObject> forecastHideButton{this, "forecastHideButton"};
  Wired<Sprite> forecastHideButtonText{this, "forecastHideButtonText"};
  Wired<Label> forecastHelpText{this, "forecastHelpText"};
  Wired<SceneObject> forecastYetText{this, "forecastYetText"};
  Wired<SceneObject> oddsButtonTop4On{this, "oddsButtonTop4On"};
  Wired<SceneObject> oddsButtonTop8On{this, "oddsButtonTop8On"};
  Wired<SceneObject> oddsButtonTop4Off{this, "oddsButtonTop4Off"};
  Wired<SceneObject> oddsButtonTop8Off{this, "oddsButtonTop8Off"};
  // Wired by the same key as the tournamentUI object above, so a rename of that key has to reach
  // both fields.
  Wired<GuildTournamentBattleTournamentCtrl> tournamentCtrl{this, "tournamentUI"};
  Wired<GuildTournamentBattleOddsCtrl> oddsCtrl{this, "oddsUI"};
  Wired<GuildTournamentBattleNextBattleCtrl> battleNextBattleCtrl{this, "nextBattleUI"};
  Wired<GuildTournamentBattleQualifyingResultCtrl> qualifyingResultCtrl{this, "qualifyingResultCtrl"};
  Wired<GuildTournamentBattleResultBattleCtrl> resultBattleCtrl{this, "resultBattleUI"};
  Wired<GuildTournamentBattleResultForecast> resultForecast{this, "resultForecastUI"};
  Wired<Animator> topMainAnimator{this, "topMainAnimator"};
  // Shares the key "oddsUI" with oddsCtrl, so the animator and the controller are looked up under
  // one name.
  Wired<Animator> oddsMainAnimator{this, "oddsUI"};
  Rec<GuildTournamentBattle> currentEvent;
  SharedData tournamentData;
  // Null until it is assigned. The qualifying answer is optional in what the page passes on,
  // because the page skips that request once the qualifying result has been played, so test the
  // pointer before use.
  std::shared_ptr<TopQualifyingData> topQualifyingData;
  // The page passes the very object under which it instantiated this screen.
  Ref<SceneObject> topPageRoot;
  // True asks the page for the main battle background, false for the forecast one. The page runs
  // the change as a coroutine with waits, so the new background is not there yet when the call
  // returns.
  std::function<void(bool)> changeBGAction;
  // The page turns a missing guild into 0 before it calls Init, so 0 must not be looked up as a
  // guild id.
  std::int64_t openGuildId = 0;
};

}  // namespace TournamentBattle
}  // namespace olvane
