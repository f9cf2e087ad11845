/*
 * Declares the views that present a guild tournament once matches are decided: animated result
 * shows, still result pages, the bracket popup and the detail of one match. Each class is entered
 * through Init, which takes either the shared TournamentData or a Params value. The animated shows
 * derive from GuildTournamentAnimatorBaseCtrl, have an Init that is a Routine and hold their own
 * pointer to the data. In the bracket popup a tab click passes through a small update method to
 * showTab, the common end of all four tabs.
 */
#pragma once

#include <memory>
#include <vector>

#include "base/rec.h"
#include "events/tournament/guild_tournament_animator_base_ctrl.h"
#include "model/tournament/tournament_enum.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Names alone are enough here, even for Params, which Init takes by value: a declaration may use
// an incomplete type. A source file that defines or calls such an Init, or touches the members of
// these types, has to include the full definitions.
class Animator;
class Button;
class Label;
class Params;
class Picture;
class Sprite;
class TabCtrl;

namespace TournamentBattle {

// Held below through shared_ptr, Rec and RecList, so this header need not pull in the model and
// changes to these structs do not reach everything that includes it.
struct GuildInfo;
struct TournamentBattleInfos;
struct TournamentData;

// The announcer's production of a finished stage of the bracket: winners move on a line, losers are masked.
class GuildTournamentBattleBattleResultCtrl : public GuildTournamentAnimatorBaseCtrl {
  COMPONENT(GuildTournamentBattleBattleResultCtrl, GuildTournamentAnimatorBaseCtrl);

 public:
  // The pointer is taken by value, so a coroutine body keeps its own share of the data in its
  // frame and the data outlives a caller that lets go during a wait.
  Routine Init(std::shared_ptr<TournamentData> data, bool isFirst);
  void winTournamentLine(TournamentEnum::BATTLE_PHASE phase);
  void loseTournamentLine(TournamentEnum::BATTLE_PHASE phase, bool isSecondMask, bool isWinFrameHaid);
  void PlayWinTournamentSecondLine();
  // Public way to the private viewGuildInfo; it adds no step of its own, so a change there is a
  // change here as well.
  void viewUpdate() { viewGuildInfo(); }
  void viewUpdateLine(TournamentEnum::BATTLE_END_COUNT count, bool isSecondMask);

 private:
  void viewGuildInfo();
  Routine firstAnimatorCtrl();
  Routine secondAnimatorCtrl();
  Routine closingSpeeches();

  Wired<Animator> battleResultAnimator{this, "battleResultAnimator"};
  // The string is a key separate from the member's name: nameLabels is keyed "brName" here and
  // "fcName" in the forecast view. Renaming the member leaves the key as it is, and changing the
  // key is a change of binding.
  WiredList<Label> nameLabels{this, "brName"};
  WiredList<Sprite> preSprites{this, "brPre"};
  WiredList<SceneObject> lines{this, "brLine"};  // two a row, by stage
  WiredList<SceneObject> winFrames{this, "brWinFrame"};
  WiredList<SceneObject> victoryIcons{this, "brVictory"};
  WiredList<SceneObject> loseMasks{this, "brLoseMask"};
  WiredList<SceneObject> loseMaskSeconds{this, "brLoseMaskSecond"};
  std::vector<std::int64_t> guildIds;
  // A share of the data, not a copy: changes made through another holder are seen here too, and
  // the data lives at least as long as this component holds it.
  std::shared_ptr<TournamentData> tournamentData;
};

// The production of the final places, once after the final.
class GuildTournamentBattleBattleFinalResultCtrl : public GuildTournamentAnimatorBaseCtrl {
  COMPONENT(GuildTournamentBattleBattleFinalResultCtrl, GuildTournamentAnimatorBaseCtrl);

 public:
  Routine Init(std::shared_ptr<TournamentData> data);

 private:
  Wired<Animator> battleFinalResultAnimator{this, "battleFinalResultAnimator"};
  WiredList<Label> rankingNames{this, "frName"};
  WiredList<Label> rankingRates{this, "frRate"};
  WiredList<Label> topNames{this, "frTopName"};
  WiredList<Label> topLeaders{this, "frTopLeader"};
  std::shared_ptr<TournamentData> tournamentData;
};

// How the player's prediction fared: each guild judged right or wrong, and the reward counted up.
class GuildTournamentBattleForecastResultCtrl : public GuildTournamentAnimatorBaseCtrl {
  COMPONENT(GuildTournamentBattleForecastResultCtrl, GuildTournamentAnimatorBaseCtrl);

 public:
  // Public and constexpr, so it can be read without an instance and used in constant expressions.
  static constexpr float WAIT_GET_REWAED_COUNT_TIME = 1.0f;
  Routine Init(std::shared_ptr<TournamentData> data);
  void PlayForecastGuildResultView(int entry);
  void PlayForecastGetReardResult();

 private:
  void viewGuildInfo();
  void winTournamentLine(TournamentEnum::BATTLE_PHASE phase);
  Routine animatorCtrl();

  Wired<Animator> forecastResultAnimator{this, "forecastResultAnimator"};
  WiredList<Label> nameLabels{this, "fcName"};
  WiredList<Sprite> preSprites{this, "fcPre"};
  WiredList<Sprite> forecastRankSprites{this, "fcBalloon"};
  WiredList<Label> finalPlaceLabels{this, "fcFinal"};
  WiredList<SceneObject> lines{this, "fcLine"};  // three a guild
  WiredList<SceneObject> correctUis{this, "fcCorrect"};
  WiredList<SceneObject> inCorrectUis{this, "fcInCorrect"};
  // A list of animators, apart from the single forecastResultAnimator above, so guilds can be
  // judged one at a time; PlayForecastGuildResultView takes the entry to play.
  WiredList<Animator> judgeAnimators{this, "fcJudge"};
  Wired<Label> rewardCountLabel{this, "rewardCountLabel"};
  Wired<SceneObject> correctEffect{this, "correctEffect"};
  Wired<SceneObject> inCorrectEffect{this, "inCorrectEffect"};
  std::vector<std::int64_t> guildIds;
  std::shared_ptr<TournamentData> tournamentData;
};

// The final places after the event, with the way to the bracket and to each guild's view.
class EventTournamentBattleFinalResult : public Component {
  COMPONENT(EventTournamentBattleFinalResult, Component);

 public:
  void Init(Params param);
  void OnClickOpenTournament();
  void OnClickHelp();
  void OnClickRanking();
  // Takes the guild's id rather than its position in the lists, so the call does not depend on the
  // order in which the rows are shown.
  void OnClickOpenGuildResult(std::int64_t guildId);
  void OnClickOpenMyInfo();

 private:
  WiredList<SceneObject> openButtons{this, "rankOpenButton"};
  WiredList<Label> guildLabels{this, "rankGuildLabel"};
  WiredList<Label> rateLabels{this, "rankRateLabel"};
  Wired<Label> tournamentBattleTarmLabel{this, "finalTarmLabel"};
  Wired<SceneObject> eventChangedBage{this, "finalEventChangedBage"};
  std::shared_ptr<TournamentData> tournamentData;
};

// The four brackets: the main one and those for fifth, seventh and third place, each match with its battle points.
class GuildTournamentBattleTournamentPopup : public BasePopup {
  COMPONENT(GuildTournamentBattleTournamentPopup, BasePopup);

 public:
  // One value for each of the four tabs. They reach showTab from the updateUI methods below, and a
  // new bracket needs a value here, a click handler, an update method and a line list.
  NESTED_ENUM(LINE_UI, LINE_MAIN, LINE_5TH, LINE_7TH, LINE_3RD);
  // One guild's line of a bracket.
  struct GuildLine {
    // Stays 0 until a guild is assigned, so a line can exist before its guild is known.
    std::int64_t guildId = 0;
    Ref<Label> nameLabel;
    Ref<Sprite> preSprite;  // the qualifying-place icon, on the placement brackets only
    std::vector<Ref<SceneObject>> line;
    // Kept apart from `line`, so the winner's path can be switched piece by piece without touching
    // the plain one.
    std::vector<Ref<SceneObject>> winLine;
    Ref<Button> guildInfoButton;
    Ref<SceneObject> myGuild;
  };
  // The battle-points button of one match, by its number.
  struct BPButtons {
    // Starts at 0 like guildId above; the number ties the button to a match, whatever the button's
    // position in the list.
    std::int64_t battleId = 0;
    Ref<Button> bpButton;
  };

  void Init(Params param) override;
  // The four handlers follow one path: a click on the fifth-place tab runs OnClickBattle5th, then
  // updateUI5th, then showTab(LINE_UI::LINE_5TH).
  void OnClickBattleMain() { updateUIMain(); }
  void OnClickBattle5th() { updateUI5th(); }
  void OnClickBattle7th() { updateUI7th(); }
  void OnClickBattle3rd() { updateUI3rd(); }

 private:
  // Const and returning by value: it builds a list for the given root and leaves the popup's
  // members alone, so the caller decides which of the four lists receives it.
  std::vector<GuildLine> collect(const char* root) const;
  void collectBpButtons();
  void updateGuildInfo();
  void updateMainGuildInfo();
  // Takes the list and the phase as arguments, so one method can serve several placement brackets.
  // The list is a non-const reference, and the lines are changed in place.
  void updateSubGuildInfo(std::vector<GuildLine>& lines, TournamentEnum::BATTLE_PHASE phase);
  // withPre decides on the qualifying-place icon, which the main bracket does not have; a call for
  // a main line therefore has no preSprite to rely on.
  void fillLine(GuildLine& line, const Rec<GuildInfo>& guild, bool withPre);
  void updateTournamentLine();
  void winTournamentLine(std::vector<GuildLine>& lines, TournamentEnum::BATTLE_PHASE phase, int level);
  void loseTournamentLine(std::vector<GuildLine>& lines, TournamentEnum::BATTLE_PHASE phase, int level);
  // A round's winners' lines drawn up to `level`, and its losers greyed.
  void drawRound(std::vector<GuildLine>& lines, TournamentEnum::BATTLE_PHASE phase, int level);
  void updateBpButtonInfo();
  void updateButtonDefault();
  void updateUIMain() { showTab(LINE_UI::LINE_MAIN); }
  void updateUI5th() { showTab(LINE_UI::LINE_5TH); }
  void updateUI7th() { showTab(LINE_UI::LINE_7TH); }
  void updateUI3rd() { showTab(LINE_UI::LINE_3RD); }
  // Common end of the updateUI methods. Anything that must happen on every change of tab belongs
  // here rather than in one of the handlers.
  void showTab(LINE_UI tab);
  void GoGuild(std::int64_t guildId);
  void openBpResult(const Rec<TournamentBattleInfos>& match);

  Wired<SceneObject> trophyEffect{this, "trophyEffect"};
  Wired<TabCtrl> tabCtrl{this, "tabCtrl"};
  // One list per bracket, in the order of LINE_UI: main, fifth, seventh, third. They are separate
  // vectors, so the drawing methods are handed the list they work on.
  std::vector<GuildLine> guildLinesMain, guildLines5th, guildLines7th, guildLines3th;
  WiredList<SceneObject> offButton{this, "offButton"};
  std::vector<BPButtons> bpButtons;
  RecList<TournamentBattleInfos> tournamentBattleInfos;
  std::shared_ptr<TournamentData> tournamentData;
  // Typed as BATTLE_END_COUNT despite its name, while the drawing methods take a BATTLE_PHASE; the
  // two cannot be passed for each other without a conversion. The empty braces start it at the
  // zero value.
  TournamentEnum::BATTLE_END_COUNT currentBattlePhase{};
  LINE_UI currentTab = LINE_UI::LINE_MAIN;
};

// Both sides of one decided match, with their battle points and the winner.
class GuildTournamentMatchDetailPopup : public BasePopup {
  COMPONENT(GuildTournamentMatchDetailPopup, BasePopup);

 public:
  void Init(Params param) override;
  // Static because the name follows from the phase alone, so it can be had without opening a
  // popup.
  static std::string getBattleSpriteName(TournamentEnum::BATTLE_PHASE phase);

 private:
  // Groups the widgets of one side, so that showSide is written once for both. It holds
  // references, not copies: a Side must not outlive what it was built from, and it cannot be
  // reassigned from one side to the other.
  struct Side {
    const Ref<SceneObject>& my;
    const Ref<Label>& name;
    const Ref<Label>& bp;
    const Ref<Sprite>& rank;
    const Ref<Sprite>& winLose;
  };
  // The battle points come as a separate argument because they belong to the match, while the
  // record describes the guild.
  void showSide(const Side& side, const Rec<GuildInfo>& guild, std::int64_t battlePoints);

  Wired<Sprite> battleNameSprite{this, "battleNameSprite"};
  Wired<SceneObject> guildSideAMy{this, "guildSideAMy"};
  Wired<Label> guildSideANameLabel{this, "guildSideANameLabel"};
  Wired<Label> guildSideABpLabel{this, "guildSideABpLabel"};
  Wired<Sprite> guildSideARankSprite{this, "guildSideARankSprite"};
  Wired<Sprite> guildSideAWinLoseSprite{this, "guildSideAWinLoseSprite"};
  Wired<SceneObject> guildSideBMy{this, "guildSideBMy"};
  Wired<Label> guildSideBNameLabel{this, "guildSideBNameLabel"};
  Wired<Label> guildSideBBpLabel{this, "guildSideBBpLabel"};
  Wired<Sprite> guildSideBRankSprite{this, "guildSideBRankSprite"};
  Wired<Sprite> guildSideBWinLoseSprite{this, "guildSideBWinLoseSprite"};
  Rec<TournamentBattleInfos> tournamentBattleInfo;
  RecList<GuildInfo> tournamentGuildInfos;
};

// One guild's final place, its medal and figures, after the final.
class GuildTournamentBattleResultBattleCtrl : public Component {
  COMPONENT(GuildTournamentBattleResultBattleCtrl, Component);

 public:
  // Unlike the animated shows, this class has no member for the tournament data; what its later
  // methods need has to be in showGuild and showGuildRank.
  void Init(std::shared_ptr<TournamentData> data, std::int64_t guildId);
  void OnClickMemberList();
  void OnClickLastResult();

 private:
  void showTitle();
  Wired<Label> myGuildNameLabel{this, "rbGuildName"};
  Wired<Label> myGuildRtLabel{this, "rbGuildRt"};
  Wired<Label> myGuildTotalBpLabel{this, "rbGuildTotalBp"};
  Wired<Picture> myGuildTexture{this, "rbGuildTexture"};
  Wired<Label> myGuildMasterNameLabel{this, "rbGuildMaster"};
  Wired<Label> myGuildMemberCountLabel{this, "rbGuildMemberCount"};
  Wired<SceneObject> titleRoot{this, "rbTitleRoot"};
  Wired<SceneObject> myGuildUI{this, "rbMyGuildUI"};
  Wired<SceneObject> anotherGuildUI{this, "rbAnotherGuildUI"};
  Rec<GuildInfo> showGuild;
  int showGuildRank = 0;
};

// The player's prediction after the final: each guild's predicted place, marked where it was right.
class GuildTournamentBattleResultForecast : public Component {
  COMPONENT(GuildTournamentBattleResultForecast, Component);

 public:
  // No data pointer is kept in this class either, so whatever has to be shown from the data must
  // be put into the widgets during this call.
  void Init(std::shared_ptr<TournamentData> data);
  void OnClickLastResult();

 private:
  Wired<Picture> rewardIcon{this, "rfRewardIcon"};
  Wired<Label> rewardCountLabel{this, "rfRewardCount"};
  Wired<Label> helpText{this, "rfHelpText"};
  WiredList<SceneObject> forecastSelectUI{this, "rfSelect"};
  WiredList<SceneObject> forecastResultUI{this, "rfRight"};
  WiredList<Sprite> forecastResultNumSprite{this, "rfBalloon"};
};

}  // namespace TournamentBattle
}  // namespace olvane
