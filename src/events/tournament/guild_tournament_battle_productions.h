/*
 * Declares three announcer productions of the tournament: a finished round of the bracket, the
 * final places, and how the player's prediction fared. Each is a component whose Init stores the
 * shared TournamentData, fills the wired widgets from it and then runs as a Routine through its
 * clips and clicks to the end. The other public methods read that stored data, so Init has to come
 * first. Two of the productions keep guildIds in step with their name labels and use its index to
 * find a guild's line pieces and marks.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "events/tournament/guild_tournament_animator_base_ctrl.h"
#include "model/tournament/tournament_enum.h"

namespace olvane {

class Animator;
class Label;
class Picture;
class Sprite;

namespace TournamentBattle {

struct TournamentData;

// The announcer's production of a finished stage of the bracket: winners move on a line, losers are masked.
class GuildTournamentBattleBattleResultCtrl : public GuildTournamentAnimatorBaseCtrl {
  COMPONENT(GuildTournamentBattleBattleResultCtrl, GuildTournamentAnimatorBaseCtrl);

 public:
  // With isFirst the first round's result is announced; without it the first round is drawn as
  // already settled and the second is announced.
  Routine Init(std::shared_ptr<TournamentData> data, bool isFirst);
  void winTournamentLine(TournamentEnum::BATTLE_PHASE phase);
  // isSecondMask lays the second mask over a loser as well, and isWinFrameHaid takes away the
  // frame left from an earlier win.
  void loseTournamentLine(TournamentEnum::BATTLE_PHASE phase, bool isSecondMask, bool isWinFrameHaid);
  void PlayWinTournamentSecondLine();
  void viewUpdate() { viewGuildInfo(); }
  void viewUpdateLine(TournamentEnum::BATTLE_END_COUNT count, bool isSecondMask);

 private:
  void viewGuildInfo();
  Routine firstAnimatorCtrl();
  Routine secondAnimatorCtrl();
  Routine ClosingSpeeches();

  Wired<Animator> battleResultAnimator{this, "battleResultAnimator"};
  WiredList<Label> nameLabels{this, "brName"};
  WiredList<Sprite> preSprites{this, "brPre"};
  WiredList<SceneObject> lines{this, "brLine"};  // two a row, by stage
  WiredList<SceneObject> winFrames{this, "brWinFrame"};
  WiredList<SceneObject> victoryIcons{this, "brVictory"};
  WiredList<SceneObject> loseMasks{this, "brLoseMask"};
  WiredList<SceneObject> loseMaskSeconds{this, "brLoseMaskSecond"};
  // Index k holds the guild of qualifying place k + 1, or 0 where that place has no guild.
  std::vector<std::int64_t> guildIds;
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
  // Seconds the reward takes to count up from 0.
  static constexpr float WAIT_GET_REWAED_COUNT_TIME = 1.0f;
  Routine Init(std::shared_ptr<TournamentData> data);
  // entry is the qualifying place counted from 0; one outside the judged rows just switches both
  // effects off.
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
  WiredList<Animator> judgeAnimators{this, "fcJudge"};
  Wired<Label> rewardCountLabel{this, "rewardCountLabel"};
  Wired<Picture> rewardIcon{this, "rewardIcon"};
  Wired<Label> rewardNameLabel{this, "rewardNameLabel"};
  Wired<SceneObject> correctEffect{this, "correctEffect"};
  Wired<SceneObject> inCorrectEffect{this, "inCorrectEffect"};
  std::vector<std::int64_t> guildIds;
  std::shared_ptr<TournamentData> tournamentData;
};

}  // namespace TournamentBattle
}  // namespace olvane
