#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/rec.h"
#include "events/tournament/guild_tournament_animator_base_ctrl.h"
#include "model/tournament/tournament_enum.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Animator;
class Label;
class Params;
class Picture;
class Sprite;
class Table;
class TouchArea;
struct GuildTournamentBattle;

namespace TournamentBattle {

struct GuildInfo;
struct TopQualifyingData;
struct TournamentBattleInfos;
struct TournamentData;
class GuildTournamentBattleResultBattleCtrl;
class GuildTournamentBattleResultForecast;

using SharedData = std::shared_ptr<TournamentData>;

// The announcer presents the eight guilds that reached the bracket, once an event, on the main battle top.
class GuildTournamentBattleQualifyingResultCtrl : public GuildTournamentAnimatorBaseCtrl {
  COMPONENT(GuildTournamentBattleQualifyingResultCtrl, GuildTournamentAnimatorBaseCtrl);

 public:
  Routine Init(std::shared_ptr<TopQualifyingData> qualifying, SharedData data);

 private:
  void viewGuildInfo();
  Routine animatorCtrl();
  Routine randomRatingImpl(float timer);

  Wired<Animator> topMainAnimator{this, "topMainAnimator"};
  Wired<SceneObject> productionRoot{this, "qualifyingResultRoot"};
  WiredList<Label> nameLabels{this, "qrName"};
  WiredList<Label> rateLabels{this, "qrRate"};
  WiredList<Label> glowRateLabels{this, "qrGlowRate"};
  WiredList<SceneObject> badgeSprites{this, "qrBadge"};
  std::shared_ptr<TopQualifyingData> topQualifyingData;
  SharedData tournamentData;
};

// The bracket's main line on the main battle top: the eight guilds by qualifying place and how far each came.
class GuildTournamentBattleTournamentCtrl : public Component {
  COMPONENT(GuildTournamentBattleTournamentCtrl, Component);

 public:
  // One guild's line of the bracket, by qualifying place.
  struct GuildLine {
    std::int64_t guildId = 0;
    Ref<Label> nameLabel;
    Ref<SceneObject> winFrame;
    std::vector<Ref<SceneObject>> line;     // the pieces of its path, by level
    std::vector<Ref<SceneObject>> winLine;  // the same pieces highlighted
    Ref<SceneObject> myGuild;
  };

  void Init(const TournamentData& data);

 private:
  void collectGuildLines();
  void viewGuildInfo(const RecList<GuildInfo>& guilds);
  void viewTournamentLine(TournamentEnum::BATTLE_END_COUNT count);
  void StartTournament();
  void winTournamentLine(TournamentEnum::BATTLE_PHASE phase);
  void loseTournamentLine(TournamentEnum::BATTLE_PHASE phase);

  WiredList<SceneObject> phaseEffects{this, "phaseEffect"};
  WiredList<Label> nameLabels{this, "lineName"};
  WiredList<SceneObject> winFrames{this, "lineWinFrame"};
  WiredList<SceneObject> myGuilds{this, "lineMyGuild"};
  WiredList<SceneObject> linePieces{this, "linePiece"};        // four a line, by level
  WiredList<SceneObject> winLinePieces{this, "lineWinPiece"};  // four a line, by level
  std::vector<GuildLine> guildLines;
  RecList<TournamentBattleInfos> tournamentBattleInfos;
};

// The grid of odds: eight guilds by eight places, the predicted places marked and the places that results ruled out
// muted.
class GuildTournamentBattleOddsCtrl : public Component {
  COMPONENT(GuildTournamentBattleOddsCtrl, Component);

 public:
  void Init(SharedData data);
  void updateOdds();
  void UpdateOddsForecast();
  void updataOddsResult(TournamentEnum::BATTLE_PHASE phase);
  SharedData tournamentData;

 private:
  WiredList<Label> guildLabels{this, "oddsGuild"};
  WiredList<Label> oddsLabels{this, "oddsValue"};      // eight a row, by place
  WiredList<SceneObject> selecteds{this, "oddsMark"};  // eight a row, by place
};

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
  void Init(Params param, Ref<SceneObject> pageRoot, std::function<void(bool)> changeBG);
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
  void footerViewCtrl();
  Routine animatorCtrl();
  void forecastUpDate();
  Routine waitForecastCtrl();
  void updateForecastButton();
  void updateForecastResultView();
  void showTop4Tabs();

  Wired<Label> tournamentBattleTarmLabel{this, "tournamentBattleTarmLabel"};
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
  Wired<GuildTournamentBattleTournamentCtrl> tournamentCtrl{this, "tournamentUI"};
  Wired<GuildTournamentBattleOddsCtrl> oddsCtrl{this, "oddsUI"};
  Wired<GuildTournamentBattleNextBattleCtrl> battleNextBattleCtrl{this, "nextBattleUI"};
  Wired<GuildTournamentBattleQualifyingResultCtrl> qualifyingResultCtrl{this, "qualifyingResultCtrl"};
  Wired<GuildTournamentBattleResultBattleCtrl> resultBattleCtrl{this, "resultBattleUI"};
  Wired<GuildTournamentBattleResultForecast> resultForecast{this, "resultForecastUI"};
  Wired<Animator> topMainAnimator{this, "topMainAnimator"};
  Wired<Animator> oddsMainAnimator{this, "oddsUI"};
  Rec<GuildTournamentBattle> currentEvent;
  SharedData tournamentData;
  std::shared_ptr<TopQualifyingData> topQualifyingData;
  Ref<SceneObject> topPageRoot;
  std::function<void(bool)> changeBGAction;
  std::int64_t openGuildId = 0;
};

// The player's prediction: eight rows, one a place, between which two taps swap the guilds, with the odds of each
// guild for its place and the reward that they add up to.
class GuildTournamentBattleRankSelect : public Component {
  COMPONENT(GuildTournamentBattleRankSelect, Component);

 public:
  static constexpr float WAIT_SELECT_ANIMATOR_TIME = 0.1f;

  void Init(SharedData data, Rec<GuildTournamentBattle> event, std::function<void(std::vector<std::int64_t>)> back);
  void OnSelectGuild(std::int64_t guildId);
  void OnPress(std::int64_t guildId);
  void OnPressRelease();
  void OnSelectEnd();
  void OnClose();
  void OnCloseChange();

 private:
  void Update() override;
  void updateGuildInfos();
  void updateGuildInfo(int place, std::int64_t guildId);
  void updateReward();
  Routine changeGuild(std::int64_t a, std::int64_t b);
  void openGuildInfo(std::optional<std::int64_t> guildId);
  bool chakeEventTarm();
  int rowOf(std::int64_t guildId) const;
  std::vector<std::int64_t> rowGuildIds() const;

  WiredList<Label> guildNames{this, "rowGuildName"};
  WiredList<Label> oddsLabels{this, "rowOdds"};
  WiredList<Sprite> preSprites{this, "rowPre"};
  WiredList<TouchArea> touchAreas{this, "rowTouch"};
  WiredList<SceneObject> selectingUIs{this, "rowSelecting"};
  WiredList<Animator> selectAnimators{this, "rowAnimator"};
  Wired<Label> oddsRewardLabel{this, "oddsRewardLabel"};
  Wired<Picture> oddsRewardItemIcon{this, "oddsRewardItemIcon"};
  Wired<SceneObject> btnDecide{this, "btnDecide"};
  Wired<SceneObject> btnDecideDisable{this, "btnDecideDisable"};
  std::vector<float> oddsNums = std::vector<float>(8);
  std::vector<std::int64_t> guildIds = std::vector<std::int64_t>(8);
  Callback<void(std::vector<std::int64_t>)> backAction{this};
  std::optional<std::int64_t> selectGuildId;
  std::optional<std::int64_t> pressGuildId;
  std::optional<DateTime> pressTime;
  std::string oddsText;
  std::vector<std::int64_t> defaultGuildIds;
  SharedData tournamentData;
  Rec<GuildTournamentBattle> currentEvent;
};

// One bracket guild: its figures, its odds for each place when the prediction asks, and its members.
class GuildTournamentBattleGuildDetailPopup : public BasePopup {
  COMPONENT(GuildTournamentBattleGuildDetailPopup, BasePopup);

 public:
  static constexpr float MY_GUILD_MEMBER_ADD_Y = 470.0f;
  void Init(Params param) override;

 private:
  Wired<Label> guildNameLabel{this, "guildNameLabel"};
  Wired<Label> guildQualifyingRankLabel{this, "guildQualifyingRankLabel"};
  Wired<Label> guildRtLabel{this, "guildRtLabel"};
  Wired<Label> guildEventRankLabel{this, "guildEventRankLabel"};
  Wired<Label> guildSumBpLabel{this, "guildSumBpLabel"};
  Wired<Label> uildMemberCountLabel{this, "uildMemberCountLabel"};
  Wired<SceneObject> guildInfoUI{this, "guildInfoUI"};
  WiredList<Label> oddsLabels{this, "detailOdds"};
  Wired<SceneObject> memberUI{this, "memberUI"};
  Wired<Sprite> memberPanel{this, "memberPanel"};
  Wired<SceneObject> memberScroll{this, "memberScroll"};
  Wired<Table> table{this, "table"};
};

}  // namespace TournamentBattle
}  // namespace olvane
